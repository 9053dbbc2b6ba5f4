/*
 * Holds what a request needs to go out again (type, address, parameters, return key) beside what
 * its reply left behind (status, data, two records). The setters only store values, and nothing
 * here checks them. notifyReplied() passes the object itself to the listeners, who read the
 * results through the getters. reSend() works purely from the stored fields, so these must be
 * filled in before it is called.
 */
#include "YVQSignalObject.h"

#include "YVQDataEngine.h"
#include "YVQDtoPage.h"
#include "YVQDtoRtn.h"

#include <QNetworkReply>
#include <QUrl>

// Both records are created here and live as long as this object, so the getters have a record to
// return even before a reply. The reply data starts as a string variant, not an invalid one.
YVQSignalObject::YVQSignalObject(QNetworkReply *reply)
    : QObject(nullptr)
    , m_reply(reply)
    , m_rtn(new YVQDtoRtn)
    , m_page(new YVQDtoPage)
    , m_replyData(QString(""))
{}

// Pointers handed out by getRtn() and getPage() dangle from here on; the network reply is not
// deleted.
YVQSignalObject::~YVQSignalObject()
{
    delete m_page;
    delete m_rtn;
}

void YVQSignalObject::setNetworkReply(QNetworkReply *reply)
{
    m_reply = reply;
}

QNetworkReply *YVQSignalObject::getNetworkReply() const
{
    return m_reply;
}

void YVQSignalObject::notifyReplied()
{
    emit notify(this);
}

// Rewrites the one record in place, so a pointer taken earlier from getRtn() shows the new values.
void YVQSignalObject::setRtn(QString status, QString errorCode, QString message, QString recordCount)
{
    m_rtn->setRecordCnt(recordCount);
    m_rtn->setStatus(status);
    m_rtn->setErrorCode(errorCode);
    m_rtn->setMessage(message);
}

void YVQSignalObject::setPage(QString pageCnt, QString curPage, QString pageSize, QString totalCnt)
{
    m_page->setPageCnt(pageCnt);
    m_page->setCurPage(curPage);
    m_page->setPageSize(pageSize);
    m_page->setTotalCnt(totalCnt);
}

YVQDtoRtn *YVQSignalObject::getRtn() const
{
    return m_rtn;
}

YVQDtoPage *YVQSignalObject::getPage() const
{
    return m_page;
}

int YVQSignalObject::setReturnObjectString(const QString &key)
{
    m_returnObjectString = key;
    return 0;
}

QString YVQSignalObject::getReturnObjectString() const
{
    return m_returnObjectString;
}

int YVQSignalObject::setReplyData(const QVariant &data)
{
    m_replyData = data;
    return 0;
}

QVariant YVQSignalObject::getReplyData() const
{
    return m_replyData;
}

void YVQSignalObject::setReplyStatus(int status)
{
    m_replyStatus = status;
}

int YVQSignalObject::getReplyStatus() const
{
    return m_replyStatus;
}

void YVQSignalObject::setRetryAfter(int seconds)
{
    m_retryAfter = seconds;
}

int YVQSignalObject::retryAfter() const
{
    return m_retryAfter;
}

void YVQSignalObject::setRequestType(YVQDeRequestType type)
{
    m_requestType = type;
}

YVQDeRequestType YVQSignalObject::getRequestType() const
{
    return m_requestType;
}

void YVQSignalObject::setRequestTypePost()
{
    m_requestType = YVQDeRequestPost;
}

// Stores the same value as setRequestTypePost(), so reSend() takes the send() branch.
void YVQSignalObject::setRequestTypeNormal()
{
    m_requestType = YVQDeRequestPost;
}

void YVQSignalObject::setRequestTypeGet()
{
    m_requestType = YVQDeRequestGet;
}

void YVQSignalObject::setRequestTypeDownload()
{
    m_requestType = YVQDeRequestDownload;
}

void YVQSignalObject::setRequestTypeUpload()
{
    m_requestType = YVQDeRequestUpload;
}

void YVQSignalObject::setUrl(const QString &url)
{
    m_url = url;
}

QString YVQSignalObject::getUrl() const
{
    return m_url;
}

void YVQSignalObject::setParamsMap(const QMap<QString, QString> &params)
{
    m_params = params;
}

QMap<QString, QString> *YVQSignalObject::getParamsMap()
{
    return &m_params;
}

void YVQSignalObject::reSend()
{
    YVQDataEngine *engine = YVQDataEngine::getYVQDataEngine();
    switch (m_requestType) {
    // Both types share one call; the engine is handed this object, whose getRequestType() still
    // tells them apart.
    case YVQDeRequestPost:
    case YVQDeRequestGet:
        engine->send(this, m_url, m_returnObjectString, m_params);
        break;
    case YVQDeRequestDownload:
        engine->download(this, QUrl(m_url));
        break;
    case YVQDeRequestUpload: {
        // The path travels as an argument of its own, so it is taken out of the map before the
        // remaining parameters are copied.
        const QString fileKey = QLatin1String(UploadFileKey);
        const QString filePath = m_params.take(fileKey);
        const QMap<QString, QString> params = m_params;
        if (!engine->upload(this, m_url, m_returnObjectString, filePath, params))
            m_params.insert(fileKey, filePath); // nothing went out: keep the request as it was
        break;
    }
    // A stored number outside the four known types sends nothing.
    default:
        break;
    }
}
