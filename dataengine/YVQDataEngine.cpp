#include "YVQDataEngine.h"

#include "YVQAside.h"

#include "YVQDownloadReply.h"
#include "YVQDtoPage.h"
#include "YVQDtoRtn.h"
#include "YVQHttpAccess.h"
#include "YVQHttpReply.h"
#include "YVQInstallRoot.h"
#include "YVQJson.h"
#include "YVQSignalObject.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QTemporaryFile>
#include <QTimer>

#include <memory>
#include <optional>

namespace {

const QByteArray kBoundary = QByteArrayLiteral("---------------------------7da1be3530afc");

// Texts of the network errors the user is most likely to meet.
struct NetworkErrorText
{
    int code;
    const char *message;
    const char *detail;
};

const NetworkErrorText kNetworkErrors[] = {
    {1, QT_TRANSLATE_NOOP("YVQDataEngine", "Connection Refused"),
     QT_TRANSLATE_NOOP("YVQDataEngine",
                       "the remote server refused the connection (the server is not accepting requests)")},
    {2, QT_TRANSLATE_NOOP("YVQDataEngine", "Remote Host Closed"),
     QT_TRANSLATE_NOOP("YVQDataEngine",
                       "the remote server closed the connection prematurely, before the entire "
                       "reply was received and processed")},
    {3, QT_TRANSLATE_NOOP("YVQDataEngine", "Host Not Found"),
     QT_TRANSLATE_NOOP("YVQDataEngine", "the remote host name was not found (invalid hostname)")},
    {4, QT_TRANSLATE_NOOP("YVQDataEngine", "Timeout"),
     QT_TRANSLATE_NOOP("YVQDataEngine", "the connection to the remote server timed out")},
    {5, QT_TRANSLATE_NOOP("YVQDataEngine", "Operation Canceled"),
     QT_TRANSLATE_NOOP("YVQDataEngine",
                       "the operation was canceled via calls to abort() or close() before it was finished.")},
    {6, QT_TRANSLATE_NOOP("YVQDataEngine", "Ssl Handshake Failed"),
     QT_TRANSLATE_NOOP("YVQDataEngine", "the SSL/TLS handshake failed and the encrypted channel could not be "
                                        "established. The sslErrors() signal should have been emitted.")},
    {99, QT_TRANSLATE_NOOP("YVQDataEngine", "Unknown Network"),
     QT_TRANSLATE_NOOP("YVQDataEngine", "an unknown network-related error was detected")},
    {101, QT_TRANSLATE_NOOP("YVQDataEngine", "Proxy Connection Refused"),
     QT_TRANSLATE_NOOP("YVQDataEngine",
                       "the connection to the proxy server was refused (the proxy server is not "
                       "accepting requests)")},
    {102, QT_TRANSLATE_NOOP("YVQDataEngine", "Proxy Connection Closed"),
     QT_TRANSLATE_NOOP("YVQDataEngine",
                       "the proxy server closed the connection prematurely, before the entire "
                       "reply was received and processed")},
    {103, QT_TRANSLATE_NOOP("YVQDataEngine", "Proxy Not Found"),
     QT_TRANSLATE_NOOP("YVQDataEngine", "the proxy host name was not found (invalid proxy hostname)")},
    {104, QT_TRANSLATE_NOOP("YVQDataEngine", "Proxy Timeout"),
     QT_TRANSLATE_NOOP(
         "YVQDataEngine",
         "the connection to the proxy timed out or the proxy did not reply in time to the request sent")},
    {105, QT_TRANSLATE_NOOP("YVQDataEngine", "Proxy Authentication Required"),
     QT_TRANSLATE_NOOP("YVQDataEngine",
                       "the proxy requires authentication in order to honour the request but did "
                       "not accept any credentials offered (if any)")},
    {199, QT_TRANSLATE_NOOP("YVQDataEngine", "Unknown Proxy"),
     QT_TRANSLATE_NOOP("YVQDataEngine", "an unknown proxy-related error was detected")},
    {201, QT_TRANSLATE_NOOP("YVQDataEngine", "Content Access Denied"),
     QT_TRANSLATE_NOOP("YVQDataEngine",
                       "the access to the remote content was denied (similar to HTTP error 401)")},
    {202, QT_TRANSLATE_NOOP("YVQDataEngine", "Content Operation Not Permitted"),
     QT_TRANSLATE_NOOP("YVQDataEngine", "the operation requested on the remote content is not permitted")},
    {203, QT_TRANSLATE_NOOP("YVQDataEngine", "Content Not Found"),
     QT_TRANSLATE_NOOP("YVQDataEngine",
                       "the remote content was not found at the server (similar to HTTP error 404)")},
    {204, QT_TRANSLATE_NOOP("YVQDataEngine", "Authentication Required"),
     QT_TRANSLATE_NOOP("YVQDataEngine",
                       "the remote server requires authentication to serve the content but the "
                       "credentials provided were not accepted (if any)")},
    {205, QT_TRANSLATE_NOOP("YVQDataEngine", "Content ReSend"),
     QT_TRANSLATE_NOOP("YVQDataEngine",
                       "the request needed to be sent again, but this failed for example because "
                       "the upload data could not be read a second time.")},
    {299, QT_TRANSLATE_NOOP("YVQDataEngine", "Unknown Content"),
     QT_TRANSLATE_NOOP("YVQDataEngine", "an unknown error related to the remote content was detected")},
    {301, QT_TRANSLATE_NOOP("YVQDataEngine", "Protocol Unknown"),
     QT_TRANSLATE_NOOP("YVQDataEngine",
                       "the Network Access API cannot honor the request because the protocol is not known")},
    {302, QT_TRANSLATE_NOOP("YVQDataEngine", "Protocol Invalid Operation"),
     QT_TRANSLATE_NOOP("YVQDataEngine", "the requested operation is invalid for this protocol")},
    {399, QT_TRANSLATE_NOOP("YVQDataEngine", "Protocol Failure"),
     QT_TRANSLATE_NOOP(
         "YVQDataEngine",
         "a breakdown in protocol was detected (parsing error, invalid or unexpected responses, etc.)")},
    {403, QT_TRANSLATE_NOOP("YVQDataEngine", "Server Busy"),
     QT_TRANSLATE_NOOP("YVQDataEngine",
                       "the server is too busy to answer the request now; please try again in a moment")},
};

// The seconds after which a server that is busy for the moment (503), or has too many of the user's
// requests under way (429), asks to be asked again; -1 for any other answer or none named.
int busyRetryAfter(const QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool given = false;
    const int seconds = reply->rawHeader("Retry-After").trimmed().toInt(&given);
    return (status == 503 || status == 429) && given && seconds >= 0 ? seconds : -1;
}

// Keys whose values never reach the log: passwords, and the fields of a record being saved
// ("TDto.empIdcard" and the like), which may carry personal data such as identity numbers,
// telephones or signatures. Paging, sort and filter values stay readable.
bool isSecretKey(const QString &key)
{
    const QString lower = key.toLower();
    return lower.contains(QLatin1String("password")) || lower.contains(QLatin1String("pwd")) ||
           lower.contains(QLatin1String("psw")) || key.contains(QLatin1Char('.'));
}

QByteArray encodeValue(const QString &value)
{
    // Values end at their first NUL, as they always have on the wire.
    const int nul = value.indexOf(QChar(u'\0'));
    const QString cut = nul < 0 ? value : value.left(nul);
    return cut.toUtf8().toPercentEncoding();
}

QString requestLink(const QString &address)
{
    return QStringLiteral("<a  target=_blank href=\"") + address + QStringLiteral("\">") + address +
           QStringLiteral("</a>\n");
}

void logRequest(const YVQSignalObject *object, const QString &link)
{
    qDebug().noquote() << QStringLiteral("[DataEngine] request[<b><font color=black>%1</font></b>]: %2")
                              .arg(object ? object->objectName() : QString(), link);
}

// Splits "name.ext" into "name" and ".ext"; a leading dot belongs to the name.
void splitExtension(const QString &name, QString *stem, QString *extension)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0) {
        *stem = name.left(dot);
        *extension = name.mid(dot);
    } else {
        *stem = name;
        extension->clear();
    }
}

QString candidateName(const QString &name, int counter)
{
    if (counter == 0)
        return name;
    QString stem, extension;
    splitExtension(name, &stem, &extension);
    return stem + QLatin1Char('(') + QString::number(counter) + QLatin1Char(')') + extension;
}

bool pathTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

const int kMaxNameAttempts = 100000;

// A redirect may lead only to another web address, and never from an encrypted one to a plain one:
// a server must not be able to make the client read a local file or send its session in clear.
bool isFollowableRedirect(const QUrl &from, const QUrl &to)
{
    const QString scheme = to.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && from.scheme().toLower() != QLatin1String("https");
}

// Why the engine itself ended a reply, kept on the reply as a property.
const char *const kEndedBy = "yvEndedBy";
const QLatin1String kEndedTimeout("timeout");
const QLatin1String kEndedTooLarge("too large");
const QLatin1String kEndedWriteFailed("write failed");

qint64 envNumber(const char *name, qint64 fallback)
{
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok && value > 0 ? value : fallback;
}

qint64 &maxReplyBytesSetting()
{
    static qint64 bytes = envNumber("YV_MAX_REPLY_BYTES", qint64(256) * 1024 * 1024);
    return bytes;
}

int &requestTimeoutSetting()
{
    static int ms = int(qMin<qint64>(envNumber("YV_REQUEST_TIMEOUT_MS", 60000), 24 * 3600 * 1000));
    return ms;
}

} // namespace

class YVQDataEngine::Private
{
public:
    // One request of a signal object, from its sending until its answer is told. Its replies (a
    // redirect's follow-up, a new attempt after a busy refusal) carry it on, so that what is
    // counted for it and how its answer is read are its own, whatever else its object sends.
    struct Request
    {
        enum Kind { Form, Upload, Download };
        Kind kind = Form;
        // Engine-wide, in the order requests are sent; the object's latest is the largest.
        quint64 number = 0;
        // The member of the answer whose value becomes the reply data.
        QString returnObjectString;
        // A form post's address and parameters, to ask again when the server is busy.
        QString url;
        QMap<QString, QString> params;
        int redirects = 0;   // redirects followed so far
        int busyRetries = 0; // times sent again after the server asked it to come back later

        // Only a form post sent as such may be sent again: a redirect's empty follow-up stands
        // for a request the server has handled already, and an upload's body is not kept.
        bool mayAskAgain() const { return kind == Form && redirects == 0; }
    };
    struct Bound
    {
        YVQSignalObject *object = nullptr;
        Request request;
    };

    YVQHttpAccess *manager = nullptr;
    QNetworkCookieJar *cookieJar = nullptr;
    QHash<QNetworkReply *, Bound> replies;
    // Objects that have sent through the engine and are still alive, in the order they first sent.
    QList<YVQSignalObject *> objects;
    // The number of the last request sent, and of each object's latest request (a form post,
    // upload or download; a redirect's follow-up and a new attempt are none of their own).
    quint64 lastNumber = 0;
    QHash<YVQSignalObject *, quint64> latest;
    // A refused form post waiting to be sent again, and the refusal to report should a later
    // request of its object come first. Only an object's latest request waits, so one at most.
    struct BusyWait
    {
        Request request;
        int error = 0;
        QString errorString;
        int seconds = -1; // the pause the server asked for
    };
    QHash<YVQSignalObject *, BusyWait> busyWaits;
    QString caFile;
    // The interface language the server's messages are asked in (Accept-Language); empty: none.
    QByteArray language;
    // Made when the first https request needs it, so that plain http never loads a TLS backend.
    std::optional<QSslConfiguration> ssl;

    // Peers are verified against the system's CA store (plus the certificates of caFile), with
    // TLS 1.2 or later; a failed verification fails the request.
    static QSslConfiguration makeSslConfiguration(const QString &caFile)
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
        configuration.setProtocol(QSsl::TlsV1_2OrLater);
        if (!caFile.isEmpty()) {
            const QList<QSslCertificate> extra = QSslCertificate::fromPath(caFile, QSsl::Pem);
            if (extra.isEmpty())
                qWarning().noquote()
                    << QStringLiteral("[DataEngine] no CA certificate read from %1").arg(caFile);
            // Naming certificates ends on-demand loading of the system's, so name those too.
            configuration.setCaCertificates(QSslConfiguration::systemCaCertificates() + extra);
        }
        return configuration;
    }

    // A download's GET: one reply for the whole file, however many exchanges it takes. Not the
    // manager's own, so its end is handed to the reply handling here.
    QNetworkReply *startDownload(YVQDataEngine *engine, YVQSignalObject *object,
                                 const QNetworkRequest &request)
    {
        auto *reply = new YVQDownloadReply(manager, request, object);
        QObject::connect(reply, &QNetworkReply::finished, engine,
                         [engine, reply]() { engine->networkReplyFinished(reply); });
        return reply;
    }

    // Binds reply to object for request: the object's current reply, and an entry in the reply
    // map until the reply finishes or the object goes away.
    void bind(YVQDataEngine *engine, YVQSignalObject *object, QNetworkReply *reply, const Request &request)
    {
        object->setNetworkReply(reply);
        replies.insert(reply, Bound{object, request});
        engine->watchReply(reply);
        if (!objects.contains(object)) {
            objects.append(object);
            QObject::connect(object, &QObject::destroyed, engine, [this, object]() { forget(object); });
        }
    }

    // Posts the request's form (logged as such); null when the manager sent nothing.
    QNetworkReply *postForm(YVQDataEngine *engine, YVQSignalObject *object, const Request &request);
    // Sends the object's request again later when the server asked for that (MaxBusyRetries) and
    // the object has sent no later request since; true when it waits.
    bool retryLater(YVQDataEngine *engine, YVQSignalObject *object, const Request &request,
                    const QNetworkReply *reply);
    // Reports the object's request failed with that network error; the server's own sentence,
    // where it gave one, is what the user reads.
    void fail(YVQDataEngine *engine, YVQSignalObject *object, int error, const QString &errorString,
              const QString &said = QString());

    // Drops every trace of an object that is being released or deleted, so that no later reply
    // can reach it.
    void forget(YVQSignalObject *object)
    {
        for (auto it = replies.begin(); it != replies.end();) {
            if (it->object == object)
                it = replies.erase(it);
            else
                ++it;
        }
        objects.removeAll(object);
        latest.remove(object);
        busyWaits.remove(object);
    }
};

YVQDataEngine *YVQDataEngine::m_dataEngine = nullptr;

YVQDataEngine *YVQDataEngine::getYVQDataEngine()
{
    if (!m_dataEngine)
        m_dataEngine = new YVQDataEngine;
    return m_dataEngine;
}

YVQDataEngine::YVQDataEngine()
    : QObject(nullptr)
    , d(new Private)
{
    d->manager = new YVQHttpAccess;
    d->cookieJar = new QNetworkCookieJar;
    connect(d->manager, &QNetworkAccessManager::finished, this, &YVQDataEngine::networkReplyFinished);
    // Certificate problems end the request; say which ones in the log.
    connect(d->manager, &QNetworkAccessManager::sslErrors, this,
            [](QNetworkReply *reply, const QList<QSslError> &errors) {
                for (const QSslError &error : errors)
                    qWarning().noquote() << QStringLiteral("[DataEngine] TLS error for %1: %2")
                                                .arg(reply->url().toString(), error.errorString());
            });
    d->manager->setCookieJar(d->cookieJar);
    d->cookieJar->setParent(nullptr); // the engine keeps the jar itself and deletes it first
}

qint64 YVQDataEngine::maxReplyBytes()
{
    return maxReplyBytesSetting();
}

void YVQDataEngine::setMaxReplyBytes(qint64 bytes)
{
    if (bytes > 0)
        maxReplyBytesSetting() = bytes;
}

int YVQDataEngine::requestTimeoutMs()
{
    return requestTimeoutSetting();
}

void YVQDataEngine::setRequestTimeoutMs(int ms)
{
    if (ms > 0)
        requestTimeoutSetting() = ms;
}

void YVQDataEngine::watchReply(QNetworkReply *reply)
{
    // A download watches its own exchanges, and writes them to its file as they arrive.
    if (qobject_cast<YVQDownloadReply *>(reply))
        return;
    // The time-out counts from the last sign of life, so a long answer that keeps arriving is never
    // cut. The reply is only aborted: the abort ends it through the ordinary failure road,
    // and nothing sends it again.
    QTimer *timer = new QTimer(reply);
    timer->setSingleShot(true);
    timer->setInterval(requestTimeoutMs());
    connect(timer, &QTimer::timeout, reply, [reply]() {
        reply->setProperty(kEndedBy, QString(kEndedTimeout));
        reply->abort();
    });
    connect(reply, &QNetworkReply::uploadProgress, timer, qOverload<>(&QTimer::start));
    connect(reply, &QNetworkReply::downloadProgress, timer, qOverload<>(&QTimer::start));
    timer->start();

    // A reply is held whole until it ends: the bytes received count against the cap, chunked or
    // not, and the network is read no further than just past it.
    reply->setReadBufferSize(maxReplyBytes() + 1);
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
        if (received > maxReplyBytes() && reply->property(kEndedBy).isNull()) {
            reply->setProperty(kEndedBy, QString(kEndedTooLarge));
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::readyRead, this, [reply]() {
        if (!reply->property(kEndedBy).isNull())
            return;
        const qint64 declared = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (reply->bytesAvailable() > maxReplyBytes() || declared > maxReplyBytes()) {
            reply->setProperty(kEndedBy, QString(kEndedTooLarge));
            reply->abort();
        }
    });
}

YVQDataEngine::~YVQDataEngine()
{
    delete d->cookieJar;
    delete d->manager;
    delete d;
}

QNetworkCookieJar *YVQDataEngine::getNetWorkCookieJar()
{
    return d->cookieJar;
}

YVQSignalObject *YVQDataEngine::getSignalObject()
{
    return new YVQSignalObject;
}

void YVQDataEngine::releaseSignalObject(YVQSignalObject *object)
{
    if (!object)
        return;
    delete object; // its destroyed() signal unbinds every reply of it
}

void YVQDataEngine::setCaCertificateFile(const QString &path)
{
    d->caFile = path;
    d->ssl.reset();
    // Kept connections keep the TLS settings they were opened with.
    d->manager->clearIdleConnections();
}

QString YVQDataEngine::caCertificateFile() const
{
    return d->caFile;
}

void YVQDataEngine::setLanguage(const QString &language)
{
    d->language = language == QLatin1String("chn")   ? QByteArrayLiteral("zh-CN")
                  : language == QLatin1String("eng") ? QByteArrayLiteral("en")
                                                     : QByteArray();
}

QByteArray YVQDataEngine::acceptLanguage() const
{
    return d->language;
}

QSslConfiguration YVQDataEngine::sslConfiguration() const
{
    if (!d->ssl)
        d->ssl = Private::makeSslConfiguration(d->caFile);
    return *d->ssl;
}

static QNetworkRequest prepareRequest(const QUrl &url, const YVQDataEngine *engine)
{
    QNetworkRequest request(url);
    // Redirects are followed by the engine itself, so that it can bound and log them.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Marks the request as the client's own: a page in a browser cannot send this header to the
    // server, so the server refuses state-changing requests without it (no cross-site forgery).
    request.setRawHeader(QByteArrayLiteral("X-Yorvan-Client"), QByteArrayLiteral("1"));
    if (!engine->acceptLanguage().isEmpty())
        request.setRawHeader(QByteArrayLiteral("Accept-Language"), engine->acceptLanguage());
    if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        request.setSslConfiguration(engine->sslConfiguration());
    return request;
}

QByteArray YVQDataEngine::formBody(const QMap<QString, QString> &params)
{
    QByteArray body;
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        body += it.key().toUtf8();
        body += '=';
        body += encodeValue(it.value());
        body += '&';
    }
    return body;
}

QString YVQDataEngine::maskedFormBody(const QMap<QString, QString> &params)
{
    QString body;
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        body += it.key() + QLatin1Char('=');
        body += isSecretKey(it.key()) ? QStringLiteral("***") : QString::fromLatin1(encodeValue(it.value()));
        body += QLatin1Char('&');
    }
    return body;
}

QNetworkReply *YVQDataEngine::Private::postForm(YVQDataEngine *engine, YVQSignalObject *object,
                                                const Request &form)
{
    QNetworkRequest request = prepareRequest(QUrl(form.url), engine);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    logRequest(object, requestLink(form.url.trimmed() + QLatin1Char('?') + maskedFormBody(form.params)));
    return manager->post(request, formBody(form.params));
}

QNetworkReply *YVQDataEngine::send(YVQSignalObject *object, const QString &url,
                                   const QString &returnObjectString, const QMap<QString, QString> &params)
{
    if (!object)
        return nullptr;
    object->setReturnObjectString(returnObjectString);
    Private::Request form;
    form.returnObjectString = returnObjectString;
    form.url = url;
    form.params = params;
    QNetworkReply *reply = d->postForm(this, object, form);
    if (reply) {
        object->setUrl(url);
        object->setParamsMap(params);
        // The object's latest request is a post now: sent again (reSend), it goes as one.
        if (object->getRequestType() != YVQDeRequestGet)
            object->setRequestTypePost();
        form.number = beginRequest(object);
        d->bind(this, object, reply, form);
    }
    return reply;
}

QNetworkReply *YVQDataEngine::send(YVQSignalObject *object, const QString &url,
                                   const QString &returnObjectString,
                                   const QList<QMap<QString, QString>> &paramsList)
{
    if (!object)
        return nullptr;
    QNetworkReply *last = nullptr;
    for (const QMap<QString, QString> &params : paramsList) {
        if (QNetworkReply *reply = send(object, url, returnObjectString, params))
            last = reply;
    }
    return last;
}

QNetworkReply *YVQDataEngine::send(const QUrl &url)
{
    QNetworkRequest request = prepareRequest(url, this);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    return d->manager->post(request, QByteArray());
}

QNetworkReply *YVQDataEngine::download(YVQSignalObject *object, const QUrl &url)
{
    if (!object)
        return nullptr;
    object->setRequestTypeDownload();
    QNetworkReply *reply = d->startDownload(this, object, prepareRequest(url, this));
    if (reply) {
        object->setUrl(url.toString());
        Private::Request fetch;
        fetch.kind = Private::Request::Download;
        fetch.number = beginRequest(object);
        d->bind(this, object, reply, fetch);
    }
    return reply;
}

QNetworkReply *YVQDataEngine::upload(YVQSignalObject *object, const QString &url,
                                     const QString &returnObjectString, const QString &filePath)
{
    return upload(object, url, returnObjectString, filePath, QMap<QString, QString>());
}

QNetworkReply *YVQDataEngine::upload(YVQSignalObject *object, const QString &url,
                                     const QString &returnObjectString, const QString &filePath,
                                     const QMap<QString, QString> &params)
{
    if (!object)
        return nullptr;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;

    // The parameters travel in the address only.
    QByteArray address = url.toUtf8();
    QString loggedAddress = url.trimmed();
    if (!params.isEmpty()) {
        address += '?' + formBody(params);
        loggedAddress += QLatin1Char('?') + maskedFormBody(params);
    }

    QByteArray body;
    body += "\r\n--" + kBoundary + "\r\n";
    // Only the base name travels: the server has no business knowing the local folders.
    QString baseName = QFileInfo(filePath).fileName();
    baseName.remove(QLatin1Char('"')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    body += "Content-Disposition: form-data; name=\"upload\"; filename=\"";
    body += baseName.toUtf8();
    body += "\"\r\n";
    body += "Content-Type: application/octet-stream\r\n\r\n";
    body += file.readAll();
    body += "\r\n";
    body += "--" + kBoundary + "--\r\n";
    file.close();

    object->setRequestTypeUpload();
    object->setReturnObjectString(returnObjectString);

    QNetworkRequest request = prepareRequest(QUrl::fromEncoded(address), this);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArray(QByteArray("multipart/form-data; boundary=") + kBoundary));
    QNetworkReply *reply = d->manager->post(request, body);
    if (reply) {
        object->setUrl(url);
        QMap<QString, QString> stored = params;
        stored.insert(QLatin1String(YVQSignalObject::UploadFileKey), filePath);
        object->setParamsMap(stored);
        Private::Request sent;
        sent.kind = Private::Request::Upload;
        sent.returnObjectString = returnObjectString;
        sent.number = beginRequest(object);
        d->bind(this, object, reply, sent);
    }
    logRequest(object, requestLink(loggedAddress));
    return reply;
}

QNetworkReply *YVQDataEngine::redirect(YVQSignalObject *object, const QString &target,
                                       const QNetworkReply *from)
{
    if (!object)
        return nullptr;
    const QUrl resolved = from->url().resolved(QUrl(target));
    QNetworkRequest request = prepareRequest(resolved, this);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    logRequest(object, requestLink(resolved.toString().trimmed() + QLatin1Char('?')));
    // A download stays a download; every other request follows with an empty POST.
    return qobject_cast<const YVQDownloadReply *>(from) ? d->startDownload(this, object, request)
                                                        : d->manager->post(request, QByteArray());
}

void YVQDataEngine::resendAll()
{
    // Each waiting object once, however many replies it had.
    QList<QPointer<YVQSignalObject>> waiting;
    for (YVQSignalObject *object : qAsConst(d->objects)) {
        if (object->getReplyStatus() == YVQSignalObject::StatusResend)
            waiting.append(object);
    }
    for (const QPointer<YVQSignalObject> &object : qAsConst(waiting)) {
        if (object && d->objects.contains(object.data()))
            object->reSend();
    }
}

QString YVQDataEngine::downloadFolder()
{
    return QDir::cleanPath(YVQInstallRoot::filePath(QStringLiteral("data/tmp")));
}

// The base name a download URL names, or empty when it names none that may be used.
static QString downloadBaseName(const QUrl &url)
{
    QString name = url.path(QUrl::FullyDecoded);
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    name = name.mid(name.lastIndexOf(QLatin1Char('\\')) + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QChar(u'\0')))
        return QString();
    return name;
}

QString YVQDataEngine::downloadFilePath(const QUrl &url)
{
    const QString name = downloadBaseName(url);
    if (name.isEmpty())
        return QString();
    const QString folder = downloadFolder();
    for (int counter = 0; counter < kMaxNameAttempts; ++counter) {
        const QString path = folder + QLatin1Char('/') + candidateName(name, counter);
        if (!pathTaken(path))
            return path;
    }
    return QString();
}

// Writes bytes to a new file in the download folder, under the first free name derived from name;
// the saved path, or empty when no file could be written.
// When part holds what was streamed so far, bytes (the rest) are appended and the part file is
// renamed instead.
static QString saveDownload(const QString &name, const QByteArray &bytes, QTemporaryFile *part)
{
    const QString folder = YVQDataEngine::downloadFolder();
    QDir().mkpath(folder);
    if (part) {
        if (part->write(bytes) != bytes.size() || !part->flush())
            return QString();
        part->close();
    }
    for (int counter = 0; counter < kMaxNameAttempts; ++counter) {
        const QString path = folder + QLatin1Char('/') + candidateName(name, counter);
        if (pathTaken(path))
            continue;
        if (part) {
            // The part file was made private (owner only); the saved file gets what any new file
            // of the user gets under the process's file mode mask, as a file written whole does:
            // the name is taken by a new file, whose permissions the part takes before it moves in.
            {
                QFile probe(path);
                if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                    if (pathTaken(path))
                        continue;
                    return QString();
                }
                const QFileDevice::Permissions permissions = probe.permissions();
                probe.close();
                probe.remove();
                part->setPermissions(permissions);
            }
            // A rename never replaces an existing file; a name taken meanwhile tries the next.
            if (part->rename(path)) {
                part->setAutoRemove(false);
                return QDir::cleanPath(path);
            }
            if (pathTaken(path))
                continue;
            return QString();
        }
        QFile file(path);
        // NewOnly: an existing file (or a link placed meanwhile) is never written through.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (pathTaken(path))
                continue;
            return QString();
        }
        const bool written = file.write(bytes) == bytes.size() && file.flush();
        file.close();
        if (!written) {
            file.remove();
            return QString();
        }
        return QDir::cleanPath(path);
    }
    return QString();
}

bool YVQDataEngine::Private::retryLater(YVQDataEngine *engine, YVQSignalObject *object,
                                        const Request &request, const QNetworkReply *reply)
{
    // A server that is busy for the moment (503), or has too many of the user's requests under way
    // (429), and says when to come back has not handled the request: a form post is sent again
    // then, a few times, before the user is told.
    const int seconds = busyRetryAfter(reply);
    if (seconds < 0 || seconds > MaxBusyPauseSeconds || !request.mayAskAgain() ||
        request.busyRetries >= MaxBusyRetries)
        return false;
    // Nor one whose object has sent a later request since: sent after that one, it could undo what
    // that one did (an older state saved over a newer), so it is reported refused instead.
    if (request.number != latest.value(object))
        return false;
    BusyWait wait{request, int(reply->error()), reply->errorString(), seconds};
    ++wait.request.busyRetries;
    busyWaits.insert(object, wait);
    const QPointer<YVQSignalObject> waiting(object);
    const quint64 number = request.number;
    QTimer::singleShot(seconds * 1000, engine, [this, engine, waiting, number] {
        if (!waiting || !objects.contains(waiting.data()))
            return;
        // Given up meanwhile for a later request of the object.
        const auto found = busyWaits.constFind(waiting.data());
        if (found == busyWaits.cend() || found->request.number != number)
            return;
        const BusyWait again = *found;
        busyWaits.erase(found);
        if (QNetworkReply *next = postForm(engine, waiting.data(), again.request))
            bind(engine, waiting.data(), next, again.request);
        else
            fail(engine, waiting.data(), again.error, again.errorString);
    });
    return true;
}

void YVQDataEngine::Private::fail(YVQDataEngine *engine, YVQSignalObject *object, int error,
                                  const QString &errorString, const QString &said)
{
    engine->setReplyError(object, error, errorString);
    // The server's own sentence, in the user's language, stands for the client's.
    if (!said.isEmpty())
        object->getRtn()->setMessage(said);
    object->setReplyStatus(YVQSignalObject::StatusFailure);
    object->notifyReplied();
}

quint64 YVQDataEngine::beginRequest(YVQSignalObject *object)
{
    const auto wait = d->busyWaits.constFind(object);
    if (wait != d->busyWaits.cend()) {
        // The refused post waiting to be sent again is not sent after this later one: its refusal
        // is reported, before this one can be answered, so that the object ends with what this
        // one brings.
        const Private::BusyWait refused = *wait;
        d->busyWaits.erase(wait);
        const QPointer<YVQSignalObject> told(object);
        QMetaObject::invokeMethod(
            this,
            [this, told, refused] {
                if (told && d->objects.contains(told.data())) {
                    told->setRetryAfter(refused.seconds);
                    d->fail(this, told.data(), refused.error, refused.errorString);
                }
            },
            Qt::QueuedConnection);
    }
    const quint64 number = ++d->lastNumber;
    d->latest.insert(object, number);
    return number;
}

void YVQDataEngine::setReplyError(YVQSignalObject *object, const QNetworkReply *reply)
{
    setReplyError(object, int(reply->error()), reply->errorString());
}

void YVQDataEngine::setReplyError(YVQSignalObject *object, int error, const QString &errorString)
{
    // The whole return record is this request's: no status or count of an earlier answer of the
    // object stays beside this error.
    YVQDtoRtn *rtn = object->getRtn();
    object->setRtn(QString(), QString::number(error), errorString, QString());
    rtn->setDetailedMessage(QString());
    for (const NetworkErrorText &text : kNetworkErrors) {
        if (text.code == error) {
            rtn->setMessage(tr(text.message));
            rtn->setDetailedMessage(tr(text.detail));
            // A busy server's refusal says what to do, and when, where the server said it: once, with
            // no detail that says it again.
            if (error == QNetworkReply::ServiceUnavailableError) {
                rtn->setMessage(
                    object->retryAfter() > 0
                        ? tr("Server Busy: please try again in %n second(s).", nullptr, object->retryAfter())
                        : tr("Server Busy: please try again in a moment."));
                rtn->setDetailedMessage(QString());
            }
            return;
        }
    }
}

// The sentence a server refusing a request with an HTTP error says why in (a short plain text, as
// a refused upload's), or nothing.
static QString serverSentence(QNetworkReply *reply)
{
    constexpr qint64 kMostBytes = 1024;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 400 ||
        !reply->header(QNetworkRequest::ContentTypeHeader).toString().startsWith(QLatin1String("text/plain")))
        return QString();
    if (reply->bytesAvailable() > kMostBytes)
        return QString();
    return QString::fromUtf8(reply->read(kMostBytes)).simplified();
}

// Marks the object's request failed with the given texts, in a return record of its own.
static void failObject(YVQSignalObject *object, const QString &errorCode, const QString &message)
{
    object->setReplyStatus(YVQSignalObject::StatusFailure);
    object->setRtn(QString(), errorCode, message, QStringLiteral("0"));
    object->getRtn()->setDetailedMessage(QString());
}

void YVQDataEngine::networkReplyFinished(QNetworkReply *reply)
{
    // An exchange of a download is its download's; the download comes here when it ends.
    if (!reply || YVQDownloadReply::isExchange(reply))
        return;
    const Private::Bound bound = d->replies.take(reply);
    YVQSignalObject *object = bound.object;
    const Private::Request &request = bound.request;
    auto *download = qobject_cast<YVQDownloadReply *>(reply);
    const std::unique_ptr<QTemporaryFile> part(download ? download->takePart() : nullptr);
    if (!object) {
        QByteArray data = reply->readAll();
        emit dataArrived(data);
        reply->deleteLater();
        return;
    }
    object->setRetryAfter(busyRetryAfter(reply));
    QString endedBy = reply->property(kEndedBy).toString();
    if (download && download->ending() == YVQDownloadReply::Ending::TimedOut)
        endedBy = kEndedTimeout;
    else if (download && download->ending() == YVQDownloadReply::Ending::WriteFailed)
        endedBy = kEndedWriteFailed;
    if (!endedBy.isEmpty()) {
        reply->deleteLater();
        if (endedBy == kEndedTimeout) {
            qWarning("YVQDataEngine: %s got no answer within %d ms; the request failed.",
                     qUtf8Printable(reply->url().toString(QUrl::RemoveQuery)), requestTimeoutMs());
            failObject(object, QStringLiteral("timeout"),
                       tr("The server did not answer within %n second(s).", nullptr,
                          qMax(1, requestTimeoutMs() / 1000)));
        } else if (endedBy == kEndedTooLarge) {
            qWarning("YVQDataEngine: the reply of %s is larger than %lld bytes; the request failed.",
                     qUtf8Printable(reply->url().toString(QUrl::RemoveQuery)),
                     static_cast<long long>(maxReplyBytes()));
            failObject(object, QStringLiteral("reply too large"),
                       tr("The server's answer is larger than %1 MB and was not read.")
                           .arg(maxReplyBytes() / (1024 * 1024)));
        } else {
            failObject(object, QStringLiteral("file write error"),
                       tr("The downloaded file %1 could not be saved in %2.")
                           .arg(downloadBaseName(reply->url()), downloadFolder()));
        }
        object->notifyReplied();
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        reply->deleteLater();
        if (!d->retryLater(this, object, request, reply))
            d->fail(this, object, int(reply->error()), reply->errorString(), serverSentence(reply));
        return;
    }

    qDebug().noquote() << QStringLiteral("[DataEngine] reply gotten[<b><font color=black>%1</font></b>]")
                              .arg(object->objectName());

    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QString httpStatus =
        statusAttribute.isValid() ? QString::number(statusAttribute.toInt()) : QString();

    if (httpStatus == QLatin1String("302")) {
        reply->deleteLater();
        const QString target =
            reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl().toString();
        // The hops are counted for this request alone, whatever else its object sends meanwhile.
        Private::Request followed = request;
        const int hops = ++followed.redirects;
        if (target.isEmpty()) {
            failObject(object, httpStatus, tr("The server redirected the request without a target."));
        } else if (hops > MaxRedirects) {
            failObject(object, httpStatus, tr("The server redirected the request too many times."));
        } else if (!isFollowableRedirect(reply->url(), reply->url().resolved(QUrl(target)))) {
            failObject(
                object, httpStatus,
                tr("The server redirected the request to an address that is not followed: %1").arg(target));
        } else if (QNetworkReply *next = redirect(object, target, reply)) {
            d->bind(this, object, next, followed);
            return; // the redirected request's reply comes back here
        } else {
            failObject(object, httpStatus, tr("The redirected request could not be sent."));
        }
        object->notifyReplied();
        return;
    }

    auto *http = dynamic_cast<YVQHttpReply *>(reply);
    const QByteArray bytes = http ? http->takeAll() : reply->readAll();
    reply->deleteLater();
    // Texts of an earlier answer never travel with this reply.
    object->getRtn()->setDetailedMessage(QString());

    // What the request was, not what its object sent last, says how its answer is read.
    if (download) {
        if (httpStatus != QLatin1String("200")) {
            failObject(object, httpStatus, httpStatus);
        } else {
            const QString name = downloadBaseName(reply->url());
            if (name.isEmpty()) {
                failObject(object, QStringLiteral("file name error"),
                           tr("The download names no file that can be saved."));
            } else {
                const QString savedPath = saveDownload(name, bytes, part.get());
                if (savedPath.isEmpty()) {
                    qDebug() << "file open error";
                    failObject(
                        object, QStringLiteral("file write error"),
                        tr("The downloaded file %1 could not be saved in %2.").arg(name, downloadFolder()));
                } else {
                    object->setRtn(QString(), QString(), QString(), QString());
                    object->setReplyData(savedPath);
                    object->setReplyStatus(YVQSignalObject::StatusSuccess);
                }
            }
        }
        object->notifyReplied();
        return;
    }

    // A long answer (a whole list of thousands of records) is read on a worker, so that the windows
    // go on answering meanwhile; it is told once read, unless its object has gone or sent another
    // request by then.
    if (bytes.size() >= ReadAsideBytes) {
        const QPointer<YVQSignalObject> waiting(object);
        const quint64 number = request.number;
        const QString replyKey = request.returnObjectString;
        YVQAside::run<YVQReplyEnvelope>(
            this, [bytes, replyKey] { return YVQReplyEnvelope::read(bytes, replyKey); },
            [this, waiting, number, httpStatus](YVQReplyEnvelope envelope) {
                if (waiting && d->objects.contains(waiting.data()) &&
                    d->latest.value(waiting.data()) == number)
                    tellAnswer(waiting.data(), envelope, httpStatus);
                else
                    // Nobody waits for it: a long answer's records are freed on a worker.
                    YVQAside::dispose(std::move(envelope));
            });
        return;
    }
    tellAnswer(object, YVQReplyEnvelope::read(bytes, request.returnObjectString), httpStatus);
}

void YVQDataEngine::tellAnswer(YVQSignalObject *object, const YVQReplyEnvelope &envelope,
                               const QString &httpStatus)
{
    if (envelope.parseError)
        qWarning() << "YVQDataEngine:: QJson data is not correct.";
    YVQDtoRtn rtn;
    if (envelope.readable) {
        rtn.parse(envelope.rtn);
        object->setRtn(rtn.status(), rtn.errorCode(), rtn.message(), rtn.recordCount());
        if (envelope.hasPage) {
            YVQDtoPage page;
            page.parse(envelope.page);
            object->setPage(page.pageCnt(), page.curPage(), page.pageSize(), page.totalCnt());
        }
        object->setReplyData(envelope.data);
        object->setReplyStatus(YVQSignalObject::StatusSuccess);
    } else {
        rtn.setErrorCode(tr("unknow error"));
        rtn.setMessage(tr("unknow error"));
        rtn.setRecordCnt(QStringLiteral("0"));
        object->setRtn(rtn.status(), rtn.errorCode(), rtn.message(), rtn.recordCount());
        object->setPage(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("0"));
        object->setReplyStatus(YVQSignalObject::StatusFailure);
    }
    if (httpStatus != QLatin1String("200") && httpStatus != QLatin1String("401")) {
        object->setReplyStatus(YVQSignalObject::StatusFailure);
        object->setRtn(rtn.status(), httpStatus, httpStatus, rtn.recordCount());
    }
    object->notifyReplied();
}
