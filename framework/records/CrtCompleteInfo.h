/*
 * Declares a record of one certificate with its owner, country, status, organisations and dates,
 * as plain values behind accessors. Each field is also a Qt property with the same name as its
 * parameter, so generic code can fill or read a record through QObject::setProperty and property
 * without knowing the class. The C++ and the by-name route share the same members and may be mixed
 * freely. Renaming a property therefore affects string lookups that the compiler can't check.
 */
#ifndef CRTCOMPLETEINFO_H
#define CRTCOMPLETEINFO_H

#include <YVQDtoObject.h>

#include <QDate>
#include <QString>

// One certificate that is out of date, as the home page lists it.
// Kept private to the framework library (no export), so the record library's class of the
// same name never stands in for it.
class CrtCompleteInfo : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString crtNo READ getCrtNo WRITE setCrtNo)
    Q_PROPERTY(QString crtOwnerNo READ getCrtOwnerNo WRITE setCrtOwnerNo)
    Q_PROPERTY(QString crtOwnerName READ getCrtOwnerName WRITE setCrtOwnerName)
    Q_PROPERTY(QString countryCode READ getCountryCode WRITE setCountryCode)
    Q_PROPERTY(QString countryName READ getCountryName WRITE setCountryName)
    Q_PROPERTY(QString attachCode READ getAttachCode WRITE setAttachCode)
    Q_PROPERTY(QString attachName READ getAttachName WRITE setAttachName)
    Q_PROPERTY(QString crtStatusNo READ getCrtStatusNo WRITE setCrtStatusNo)
    Q_PROPERTY(QString crtStatusName READ getCrtStatusName WRITE setCrtStatusName)
    Q_PROPERTY(QString crtWarrantOrgNo READ getCrtWarrantOrgNo WRITE setCrtWarrantOrgNo)
    Q_PROPERTY(QString crtWarrantOrgName READ getCrtWarrantOrgName WRITE setCrtWarrantOrgName)
    Q_PROPERTY(QString crtProvideOrgNo READ getCrtProvideOrgNo WRITE setCrtProvideOrgNo)
    Q_PROPERTY(QString crtProvideOrgName READ getCrtProvideOrgName WRITE setCrtProvideOrgName)
    Q_PROPERTY(QString stdNo READ getStdNo WRITE setStdNo)
    Q_PROPERTY(QString stdName READ getStdName WRITE setStdName)
    Q_PROPERTY(QString stdNameEn READ getStdNameEn WRITE setStdNameEn)
    Q_PROPERTY(QString crtCd READ getCrtCd WRITE setCrtCd)
    Q_PROPERTY(QString crtName READ getCrtName WRITE setCrtName)
    Q_PROPERTY(QString crtNameEn READ getCrtNameEn WRITE setCrtNameEn)
    Q_PROPERTY(QString crtCharge READ getCrtCharge WRITE setCrtCharge)
    Q_PROPERTY(QString crtKeepPlace READ getCrtKeepPlace WRITE setCrtKeepPlace)
    Q_PROPERTY(QDate crtLastInspDate READ getCrtLastInspDate WRITE setCrtLastInspDate)
    Q_PROPERTY(QDate crtInvalidateDate READ getCrtInvalidateDate WRITE setCrtInvalidateDate)
    Q_PROPERTY(QString crtMemo READ getCrtMemo WRITE setCrtMemo)
public:
    // Hands the parent to the base class. Called without one, it gives the free-standing blank
    // record that getInstance returns.
    explicit CrtCompleteInfo(QObject *parent = nullptr);
    // Twenty-one texts stand before the two dates and one after them. A text left out early in the
    // call shifts a QDate into a QString place and is rejected, whereas two texts exchanged are
    // accepted silently.
    CrtCompleteInfo(QString crtNo, QString crtOwnerNo, QString crtOwnerName, QString countryCode,
                    QString countryName, QString attachCode, QString attachName, QString crtStatusNo,
                    QString crtStatusName, QString crtWarrantOrgNo, QString crtWarrantOrgName,
                    QString crtProvideOrgNo, QString crtProvideOrgName, QString stdNo, QString stdName,
                    QString stdNameEn, QString crtCd, QString crtName, QString crtNameEn, QString crtCharge,
                    QString crtKeepPlace, QDate crtLastInspDate, QDate crtInvalidateDate, QString crtMemo);
    // Declared as an override, so deleting through a base pointer runs this destructor too. The
    // record holds no pointers of its own to clean up.
    ~CrtCompleteInfo() override;

    // Overwrites the whole record, which makes it suitable for reusing an object: no value of the
    // previous certificate survives, even where the new argument is empty or null.
    void setCrtCompleteInfo(QString crtNo, QString crtOwnerNo, QString crtOwnerName, QString countryCode,
                            QString countryName, QString attachCode, QString attachName, QString crtStatusNo,
                            QString crtStatusName, QString crtWarrantOrgNo, QString crtWarrantOrgName,
                            QString crtProvideOrgNo, QString crtProvideOrgName, QString stdNo,
                            QString stdName, QString stdNameEn, QString crtCd, QString crtName,
                            QString crtNameEn, QString crtCharge, QString crtKeepPlace, QDate crtLastInspDate,
                            QDate crtInvalidateDate, QString crtMemo);
    // Returns the base type, so a caller that needs the typed accessors has to cast, for example
    // with qobject_cast, which Q_OBJECT makes possible.
    YVQDtoObject *getInstance() override;

    QString getCrtNo() const { return m_crtNo; }
    void setCrtNo(const QString &value) { m_crtNo = value; }
    QString getCrtOwnerNo() const { return m_crtOwnerNo; }
    void setCrtOwnerNo(const QString &value) { m_crtOwnerNo = value; }
    QString getCrtOwnerName() const { return m_crtOwnerName; }
    void setCrtOwnerName(const QString &value) { m_crtOwnerName = value; }
    // Code and name of the country are two independent fields; setting the code doesn't look up
    // the name. The attach pair below works the same way.
    QString getCountryCode() const { return m_countryCode; }
    void setCountryCode(const QString &value) { m_countryCode = value; }
    QString getCountryName() const { return m_countryName; }
    void setCountryName(const QString &value) { m_countryName = value; }
    QString getAttachCode() const { return m_attachCode; }
    void setAttachCode(const QString &value) { m_attachCode = value; }
    QString getAttachName() const { return m_attachName; }
    void setAttachName(const QString &value) { m_attachName = value; }
    // The status is whatever was last stored. It isn't recalculated when crtInvalidateDate
    // changes, so the two can disagree unless the caller updates both.
    QString getCrtStatusNo() const { return m_crtStatusNo; }
    void setCrtStatusNo(const QString &value) { m_crtStatusNo = value; }
    QString getCrtStatusName() const { return m_crtStatusName; }
    void setCrtStatusName(const QString &value) { m_crtStatusName = value; }
    QString getCrtWarrantOrgNo() const { return m_crtWarrantOrgNo; }
    void setCrtWarrantOrgNo(const QString &value) { m_crtWarrantOrgNo = value; }
    QString getCrtWarrantOrgName() const { return m_crtWarrantOrgName; }
    void setCrtWarrantOrgName(const QString &value) { m_crtWarrantOrgName = value; }
    QString getCrtProvideOrgNo() const { return m_crtProvideOrgNo; }
    void setCrtProvideOrgNo(const QString &value) { m_crtProvideOrgNo = value; }
    QString getCrtProvideOrgName() const { return m_crtProvideOrgName; }
    void setCrtProvideOrgName(const QString &value) { m_crtProvideOrgName = value; }
    QString getStdNo() const { return m_stdNo; }
    void setStdNo(const QString &value) { m_stdNo = value; }
    QString getStdName() const { return m_stdName; }
    void setStdName(const QString &value) { m_stdName = value; }
    QString getStdNameEn() const { return m_stdNameEn; }
    void setStdNameEn(const QString &value) { m_stdNameEn = value; }
    // This is a separate field from crtNo, with its own property. Take care which of the two is
    // meant when looking up a certificate, since both are QString.
    QString getCrtCd() const { return m_crtCd; }
    void setCrtCd(const QString &value) { m_crtCd = value; }
    QString getCrtName() const { return m_crtName; }
    void setCrtName(const QString &value) { m_crtName = value; }
    QString getCrtNameEn() const { return m_crtNameEn; }
    void setCrtNameEn(const QString &value) { m_crtNameEn = value; }
    QString getCrtCharge() const { return m_crtCharge; }
    void setCrtCharge(const QString &value) { m_crtCharge = value; }
    QString getCrtKeepPlace() const { return m_crtKeepPlace; }
    void setCrtKeepPlace(const QString &value) { m_crtKeepPlace = value; }
    // Returned by value; a null date means that none was stored. A null QDate compares as earlier
    // than a valid one, so test isValid() before a check such as "date < today", or records
    // without a date would count as past.
    QDate getCrtLastInspDate() const { return m_crtLastInspDate; }
    void setCrtLastInspDate(const QDate &value) { m_crtLastInspDate = value; }
    QDate getCrtInvalidateDate() const { return m_crtInvalidateDate; }
    void setCrtInvalidateDate(const QDate &value) { m_crtInvalidateDate = value; }
    QString getCrtMemo() const { return m_crtMemo; }
    // Accepts text of any length, including line breaks, and doesn't trim it, so a display with a
    // single row has to shorten it itself.
    void setCrtMemo(const QString &value) { m_crtMemo = value; }

private:
    // Kept in the order of the bulk setter's parameters, so the two lists can be compared side by
    // side when a field is added.
    QString m_crtNo;
    QString m_crtOwnerNo;
    QString m_crtOwnerName;
    QString m_countryCode;
    QString m_countryName;
    QString m_attachCode;
    QString m_attachName;
    QString m_crtStatusNo;
    QString m_crtStatusName;
    QString m_crtWarrantOrgNo;
    QString m_crtWarrantOrgName;
    QString m_crtProvideOrgNo;
    QString m_crtProvideOrgName;
    QString m_stdNo;
    QString m_stdName;
    QString m_stdNameEn;
    QString m_crtCd;
    QString m_crtName;
    QString m_crtNameEn;
    QString m_crtCharge;
    QString m_crtKeepPlace;
    // The dates are QDate values without a time of day or time zone, so comparing them works on
    // whole days.
    QDate m_crtLastInspDate;
    QDate m_crtInvalidateDate;
    QString m_crtMemo;
};

#endif
