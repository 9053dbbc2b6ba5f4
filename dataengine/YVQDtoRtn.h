/*
 * Keeps the status, error code, messages and record count of a request as text, exposed as
 * properties so that the base class can fill them from a map by name. Code can also set them
 * directly through the setters, with no reply to parse.
 */
#ifndef YVQDTORTN_H
#define YVQDTORTN_H

#include "YVQDtoObject.h"

// The outcome of one request: filled from the reply envelope's "rtn" member or from a network
// error.
class YVQDATAENGINE_EXPORT YVQDtoRtn : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString status READ status WRITE setStatus)
    Q_PROPERTY(QString errorCode READ errorCode WRITE setErrorCode)
    Q_PROPERTY(QString message READ message WRITE setMessage)
    Q_PROPERTY(QString detailedMessage READ detailedMessage WRITE setDetailedMessage)
    Q_PROPERTY(QString recordCount READ recordCount WRITE setRecordCnt)
public:
    explicit YVQDtoRtn(QObject *parent = nullptr);
    ~YVQDtoRtn() override;

    YVQDtoObject *getInstance() override;

    QString status() const { return m_status; }
    void setStatus(const QString &value) { m_status = value; }
    QString errorCode() const { return m_errorCode; }
    void setErrorCode(const QString &value) { m_errorCode = value; }
    QString message() const { return m_message; }
    void setMessage(const QString &value) { m_message = value; }
    QString detailedMessage() const { return m_detailedMessage; }
    void setDetailedMessage(const QString &value) { m_detailedMessage = value; }
    QString recordCount() const { return m_recordCount; }
    // The setter's name differs from the property's, which does no harm: the WRITE clause ties
    // them together, and lookups by name use recordCount. Renaming this method means changing that
    // clause too.
    void setRecordCnt(QString value) { m_recordCount = value; }

private:
    QString m_status;
    QString m_errorCode;
    QString m_message;
    QString m_detailedMessage;
    QString m_recordCount;
};

#endif
