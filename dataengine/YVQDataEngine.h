#ifndef YVQDATAENGINE_H
#define YVQDATAENGINE_H

#include "yvqdataengine_global.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkCookieJar;
class QNetworkReply;
class QSslConfiguration;
class YVQSignalObject;
struct YVQReplyEnvelope;

// The one transport of the client to the application server: form posts, downloads, multipart
// uploads, redirects, the shared cookie jar, and the reply handling that fills signal objects.
// A process-wide singleton living on the GUI thread.
class YVQDATAENGINE_EXPORT YVQDataEngine : public QObject
{
    Q_OBJECT
public:
    static YVQDataEngine *getYVQDataEngine();

    // The jar holding the login cookies. Another QNetworkAccessManager that must reach the server
    // as the logged-in user may install it with setCookieJar, but must then hand it back with
    // jar->setParent(nullptr): a manager that installs a jar becomes its parent and would delete
    // it with itself.
    QNetworkCookieJar *getNetWorkCookieJar();

    // A new signal object with no reply and no parent, owned by the caller.
    YVQSignalObject *getSignalObject();
    // Unbinds every reply of the object (a late reply never reaches it) and deletes it.
    void releaseSignalObject(YVQSignalObject *object);

    // A form-encoded POST; null when nothing was sent.
    QNetworkReply *send(YVQSignalObject *object, const QString &url, const QString &returnObjectString,
                        const QMap<QString, QString> &params);
    // One form POST per parameter map, all bound to the same object; the last reply.
    QNetworkReply *send(YVQSignalObject *object, const QString &url, const QString &returnObjectString,
                        const QList<QMap<QString, QString>> &paramsList);
    // A POST with an empty body bound to no signal object; its body arrives through dataArrived.
    QNetworkReply *send(const QUrl &url);

    // A GET whose body is saved under <install root>/data/tmp when it arrives. The reply is one
    // for the whole file: a download that breaks off resumes where it stopped when the server
    // allows (YVQDownloadReply), and the object is told once.
    QNetworkReply *download(YVQSignalObject *object, const QUrl &url);

    // A multipart POST of one file; null when the file cannot be opened.
    QNetworkReply *upload(YVQSignalObject *object, const QString &url, const QString &returnObjectString,
                          const QString &filePath);
    QNetworkReply *upload(YVQSignalObject *object, const QString &url, const QString &returnObjectString,
                          const QString &filePath, const QMap<QString, QString> &params);

    // The interface language, "chn" or "eng" (anything else: none): every request asks the server
    // to answer its messages in it (Accept-Language).
    void setLanguage(const QString &language);
    QByteArray acceptLanguage() const;

    // Extra CA certificates (PEM file) trusted besides the system store; empty for none.
    void setCaCertificateFile(const QString &path);
    QString caCertificateFile() const;
    // The TLS settings every request carries: peer verification, TLS 1.2 or later.
    QSslConfiguration sslConfiguration() const;

    // The folder downloads are saved in: <install root>/data/tmp.
    static QString downloadFolder();
    // The free file name a download from url would be saved under; empty when the URL names no
    // usable file (empty, "." or "..").
    static QString downloadFilePath(const QUrl &url);
    // The form body of a parameter map: key=encoded-value& for every key in key order.
    static QByteArray formBody(const QMap<QString, QString> &params);
    // The same text with password-like values shown as ***, for the request log.
    static QString maskedFormBody(const QMap<QString, QString> &params);

    // At most this many redirects are followed for one request (counted for it alone).
    static constexpr int MaxRedirects = 5;
    // A form post the server asks to come back later (503 or 429 with Retry-After, at most this many
    // seconds) is sent again, at most this many times, as long as its object sends no later request:
    // then it is reported refused instead, never sent after the later one. The times are counted for
    // each request, whatever else its object is answered meanwhile.
    static constexpr int MaxBusyRetries = 3;
    static constexpr int MaxBusyPauseSeconds = 5;
    // An answer at least this long is read on a worker thread (YVQAside), told once read.
    static constexpr int ReadAsideBytes = 512 * 1024;

    // A reply body larger than this fails the request instead of being read into memory
    // (downloads are written to their file as they arrive and are not bound by it). Default
    // 256 MiB; the environment variable YV_MAX_REPLY_BYTES sets another.
    static qint64 maxReplyBytes();
    static void setMaxReplyBytes(qint64 bytes);
    // A request whose server sends nothing for this long fails with a time-out; it is not sent
    // again. Default 60 s; the environment variable YV_REQUEST_TIMEOUT_MS sets another.
    static int requestTimeoutMs();
    static void setRequestTimeoutMs(int ms);

signals:
    // The body of a reply that is bound to no signal object.
    void dataArrived(const QByteArray &data);

public slots:
    void networkReplyFinished(QNetworkReply *reply);
    // Sends again, once each, every signal object whose reply status is 1002.
    void resendAll();

private:
    YVQDataEngine();
    ~YVQDataEngine() override;

    // Sends the follow-up of from's HTTP 302 to target (resolved against from's address): a download
    // stays a download, anything else follows with an empty POST. The caller binds it.
    QNetworkReply *redirect(YVQSignalObject *object, const QString &target, const QNetworkReply *from);
    // Numbers a new request of the object (a form post, upload or download); a refused post of the
    // object still waiting to be sent again is given up and its refusal reported.
    quint64 beginRequest(YVQSignalObject *object);
    // Writes the object's whole return record from the reply's network error: its code and texts,
    // no status and no record count.
    void setReplyError(YVQSignalObject *object, const QNetworkReply *reply);
    void setReplyError(YVQSignalObject *object, int error, const QString &errorString);
    // Arms the reply's time-out and size watch; a download (YVQDownloadReply) watches its own
    // exchanges and streams them to its file.
    void watchReply(QNetworkReply *reply);
    // Tells the object the answer its form post got (the envelope read from the body).
    void tellAnswer(YVQSignalObject *object, const YVQReplyEnvelope &envelope, const QString &httpStatus);

    static YVQDataEngine *m_dataEngine;

    class Private;
    friend class Private;
    Private *d;
};

#endif
