#ifndef YVQSIGNALOBJECT_H
#define YVQSIGNALOBJECT_H

#include "yvqdataengine_global.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class QNetworkReply;
class YVQDtoRtn;
class YVQDtoPage;

// How a signal object's request goes out (and is sent again by reSend). The fixed underlying type
// keeps any int a caller stores a valid value, so reSend can refuse the ones it does not know.
enum YVQDeRequestType : int {
    YVQDeRequestPost = 0,
    YVQDeRequestGet = 1,
    YVQDeRequestDownload = 2,
    YVQDeRequestUpload = 3
};

// One request to the application server together with what its reply delivers. Taken from
// YVQDataEngine::getSignalObject, handed to send/download/upload, read when notify arrives and
// given back with YVQDataEngine::releaseSignalObject.
class YVQDATAENGINE_EXPORT YVQSignalObject : public QObject
{
    Q_OBJECT
public:
    // Reply status values. 1001 marks every failed reply: a network or TLS error (its code and
    // texts in the return record), an unreadable envelope, an HTTP status other than 200, a failed
    // download. 1002 is set by callers on a request that YVQDataEngine::resendAll should send again.
    enum { StatusSuccess = 0, StatusFailure = 1001, StatusResend = 1002 };

    explicit YVQSignalObject(QNetworkReply *reply = nullptr);
    ~YVQSignalObject() override;

    void setNetworkReply(QNetworkReply *reply);
    QNetworkReply *getNetworkReply() const;

    // Emits notify(this).
    void notifyReplied();

    void setRtn(QString status, QString errorCode, QString message, QString recordCount);
    void setPage(QString pageCnt, QString curPage, QString pageSize, QString totalCnt);
    YVQDtoRtn *getRtn() const;
    YVQDtoPage *getPage() const;

    int setReturnObjectString(const QString &key);
    QString getReturnObjectString() const;
    int setReplyData(const QVariant &data);
    QVariant getReplyData() const;
    void setReplyStatus(int status);
    int getReplyStatus() const;
    // The seconds after which a server that refused the last request for the moment (busy, 503
    // or 429 with Retry-After) asks to be asked again; -1 when it named none.
    void setRetryAfter(int seconds);
    int retryAfter() const;

    void setRequestType(YVQDeRequestType type);
    YVQDeRequestType getRequestType() const;
    void setRequestTypePost();
    void setRequestTypeNormal();
    void setRequestTypeGet();
    void setRequestTypeDownload();
    void setRequestTypeUpload();

    void setUrl(const QString &url);
    QString getUrl() const;
    // An upload keeps its file path among the stored parameters under this key, so that reSend
    // can send the same file again.
    static constexpr char UploadFileKey[] = "__filename__";
    void setParamsMap(const QMap<QString, QString> &params);
    // The stored parameters themselves, so callers can change them in place.
    QMap<QString, QString> *getParamsMap();

    // Sends the request again through the data engine, in the way it first went out.
    void reSend();

signals:
    void notify(YVQSignalObject *object);

private:
    QPointer<QNetworkReply> m_reply; // null once the reply is deleted
    QString m_url;
    QMap<QString, QString> m_params;
    YVQDtoRtn *m_rtn = nullptr;
    YVQDtoPage *m_page = nullptr;
    QVariant m_replyData;
    QString m_returnObjectString;
    int m_replyStatus = 0;
    int m_retryAfter = -1;
    YVQDeRequestType m_requestType = YVQDeRequestPost;
};

#endif
