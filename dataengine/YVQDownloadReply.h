#ifndef YVQDOWNLOADREPLY_H
#define YVQDOWNLOADREPLY_H

#include "yvqdataengine_global.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <memory>

class QTemporaryFile;

// One download as its caller sees it: a GET whose body goes to a part file in the download folder
// as it arrives, that finishes once, and whose progress counts the whole file. Underneath it may
// take several exchanges with the server. When an answer that said "Accept-Ranges: bytes" with a
// strong ETag breaks off after bytes have come (the connection ends, or nothing comes within the
// engine's time-out), or the request for the rest is refused for the moment (429, 503), the rest
// is asked for again after a pause (Retry-After when the server gives one, else one that grows),
// with "Range: bytes=<written>-" and "If-Range", and appended to the same part file; an answer
// with the whole file (200) starts the part file again. A piece is appended only when it is the
// rest asked for of the same file: the first answer's strong tag again, a "Content-Range" that
// starts where the part file ends and stays within the file, and no byte beyond it; any other
// answer fails the download before a byte of it is written. It gives up, ending as its last exchange
// ended, after MaxFruitlessAttempts attempts in a row that brought the file no further, and at
// once when aborted or when the requester it was made for goes away while it waits.
// Any handler of its signals may open a modal box or delete it.
class YVQDATAENGINE_EXPORT YVQDownloadReply : public QNetworkReply
{
    Q_OBJECT
public:
    YVQDownloadReply(QNetworkAccessManager *manager, const QNetworkRequest &request, QObject *requester);
    ~YVQDownloadReply() override;

    void abort() override;

    // How the download ended when the server's last answer is not the reason: nothing came within
    // the time-out, or the part file could not be written.
    enum class Ending { Answered, TimedOut, WriteFailed };
    Ending ending() const { return m_ending; }

    // The part file holding the body: the whole file once the reply has finished without error
    // with status 200. Null when no byte of the body was written (or it was taken already); the
    // reply removes a part file it still holds when it goes.
    std::unique_ptr<QTemporaryFile> takePart();

    // Whether the reply is one exchange of a download, which the download itself handles.
    static bool isExchange(const QNetworkReply *reply);

    static constexpr int MaxFruitlessAttempts = 8;
    // The pause after an attempt that brought the file further; it doubles with each fruitless
    // attempt, up to MaxPauseMs, which bounds a server's Retry-After too. Default 1 s.
    static int firstPauseMs();
    static void setFirstPauseMs(int ms);
    static constexpr int MaxPauseMs = 30000;

protected:
    // The body is in the part file: nothing is read from the reply itself.
    qint64 readData(char *data, qint64 maxSize) override;

private:
    void send();
    void headArrived();
    void bodyArrived();
    void exchangeFinished();
    // Whether the answer of the exchange continues the part file where it ends, with the strong tag
    // of the first answer and within the file; whole gets the file's size when the answer gives
    // it, end where the piece ends.
    bool continuesPart(const QNetworkReply *exchange, qint64 *whole, qint64 *end) const;
    // Whether the download may ask for the rest after the exchange broke off.
    bool mayResume(const QNetworkReply *exchange) const;
    int pauseMs(const QNetworkReply *exchange) const;
    // Ends the download as the exchange ended (status, redirection, error).
    void finishAs(const QNetworkReply *exchange);
    void finish(NetworkError error, const QString &text);
    void writeFailed();
    // Stops the exchange under way without hearing of it again.
    void dropExchange();

    QPointer<QNetworkAccessManager> m_manager;
    QPointer<QObject> m_requester;
    QPointer<QNetworkReply> m_exchange;
    std::unique_ptr<QTemporaryFile> m_part;
    // Bytes of the body in the part file, the most there ever were, and the whole file's size
    // (-1: unknown).
    qint64 m_written = 0;
    qint64 m_reached = 0;
    qint64 m_total = -1;
    // Where the piece the exchange under way brings ends (-1: at the end of the file).
    qint64 m_end = -1;
    // The strong ETag of the file the part file holds a piece of; empty when it cannot be resumed.
    QByteArray m_tag;
    // The body of the exchange under way belongs to the file (200, or the 206 asked for).
    bool m_taking = false;
    bool m_timedOut = false;
    int m_fruitless = 0;
    Ending m_ending = Ending::Answered;
    QTimer m_idle;
    QTimer m_pause;
};

#endif
