#include "YVQDownloadReply.h"

#include "YVQDataEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>

namespace {

// Marks the exchanges of a download (a property of theirs).
const char *const kExchange = "yvDownloadExchange";

// What an exchange may hold in memory before it is written to the part file: with the exchange's
// buffer bounded, the network is read no faster than the file is written.
const qint64 kBufferBytes = 1024 * 1024;

int &firstPauseSetting()
{
    static int ms = 1000;
    return ms;
}

QString failureText(const char *text)
{
    return QCoreApplication::translate("QNetworkReply", text);
}

int statusOf(const QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool listsToken(const QByteArray &value, const char *token)
{
    const QList<QByteArray> tokens = value.split(',');
    for (const QByteArray &each : tokens) {
        if (each.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A body sent in a content coding: its ranges would count the coded bytes, not the file's.
bool isCoded(const QNetworkReply *reply)
{
    const QByteArray coding = reply->rawHeader("Content-Encoding").trimmed();
    return !coding.isEmpty() && coding.compare("identity", Qt::CaseInsensitive) != 0;
}

// Only a strong tag tells that two pieces are of the same file.
bool isStrongTag(const QByteArray &tag)
{
    return tag.size() >= 2 && tag.startsWith('"') && tag.endsWith('"');
}

} // namespace

YVQDownloadReply::YVQDownloadReply(QNetworkAccessManager *manager, const QNetworkRequest &request,
                                   QObject *requester)
    : QNetworkReply(manager)
    , m_manager(manager)
    , m_requester(requester)
{
    setRequest(request);
    setUrl(request.url());
    setOperation(QNetworkAccessManager::GetOperation);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    m_idle.setSingleShot(true);
    m_pause.setSingleShot(true);
    connect(&m_idle, &QTimer::timeout, this, [this]() {
        // Aborted, the exchange ends through exchangeFinished as one that broke off.
        m_timedOut = true;
        if (m_exchange)
            m_exchange->abort();
    });
    connect(&m_pause, &QTimer::timeout, this, &YVQDownloadReply::send);
    if (requester) {
        connect(requester, &QObject::destroyed, this, [this]() {
            // Nobody waits for the file any more. It ends from the event loop: the requester is
            // half gone, and whoever keeps it must hear of that before it hears of the end.
            if (!m_pause.isActive())
                return;
            m_pause.stop();
            QMetaObject::invokeMethod(
                this, [this]() { finish(OperationCanceledError, failureText("Operation canceled")); },
                Qt::QueuedConnection);
        });
    }
    send();
}

YVQDownloadReply::~YVQDownloadReply()
{
    dropExchange();
}

void YVQDownloadReply::abort()
{
    if (isFinished())
        return;
    dropExchange();
    finish(OperationCanceledError, failureText("Operation canceled"));
}

std::unique_ptr<QTemporaryFile> YVQDownloadReply::takePart()
{
    return std::move(m_part);
}

bool YVQDownloadReply::isExchange(const QNetworkReply *reply)
{
    return reply && reply->property(kExchange).toBool();
}

int YVQDownloadReply::firstPauseMs()
{
    return firstPauseSetting();
}

void YVQDownloadReply::setFirstPauseMs(int ms)
{
    if (ms > 0)
        firstPauseSetting() = ms;
}

qint64 YVQDownloadReply::readData(char *, qint64)
{
    return isFinished() ? -1 : 0;
}

void YVQDownloadReply::send()
{
    if (!m_manager) {
        finish(OperationCanceledError, failureText("Operation canceled"));
        return;
    }
    QNetworkRequest request = this->request();
    if (m_written > 0) {
        // The rest, only while the file is the one the part file holds the start of.
        request.setRawHeader("Range", "bytes=" + QByteArray::number(m_written) + '-');
        request.setRawHeader("If-Range", m_tag);
    }
    m_taking = false;
    m_timedOut = false;
    QNetworkReply *exchange = m_manager->get(request);
    exchange->setProperty(kExchange, true);
    exchange->setReadBufferSize(kBufferBytes);
    m_exchange = exchange;
    connect(exchange, &QNetworkReply::metaDataChanged, this, &YVQDownloadReply::headArrived);
    connect(exchange, &QNetworkReply::readyRead, this, &YVQDownloadReply::bodyArrived);
    // Nothing for the time-out counts from the last sign of life: a long exchange that keeps
    // arriving is never cut.
    connect(exchange, &QNetworkReply::downloadProgress, this, [this]() { m_idle.start(); });
    connect(exchange, &QNetworkReply::finished, this, &YVQDownloadReply::exchangeFinished);
    m_idle.start(YVQDataEngine::requestTimeoutMs());
}

void YVQDownloadReply::headArrived()
{
    QNetworkReply *exchange = m_exchange;
    if (!exchange)
        return;
    m_idle.start();
    const int status = statusOf(exchange);
    if (status == 206 && m_written > 0) {
        qint64 whole = m_total;
        qint64 end = -1;
        if (!continuesPart(exchange, &whole, &end)) {
            // Another piece than the one asked for: the file cannot be put together from it.
            dropExchange();
            finish(ProtocolFailure,
                   failureText("The server sent another part of the file than the one asked for."));
            return;
        }
        m_total = whole;
        m_end = end;
        m_taking = true;
        return;
    }
    if (status != 200)
        return;
    // The whole file, from its start, whatever the part file held.
    if (m_written > 0 && !(m_part->resize(0) && m_part->seek(0))) {
        writeFailed();
        return;
    }
    m_written = 0;
    m_end = -1;
    const QByteArray tag = exchange->rawHeader("ETag").trimmed();
    const bool resumable =
        listsToken(exchange->rawHeader("Accept-Ranges"), "bytes") && isStrongTag(tag) && !isCoded(exchange);
    m_tag = resumable ? tag : QByteArray();
    bool known = false;
    const qint64 length = exchange->rawHeader("Content-Length").trimmed().toLongLong(&known);
    m_total = known && length >= 0 && !isCoded(exchange) ? length : -1;
    m_taking = true;
}

bool YVQDownloadReply::continuesPart(const QNetworkReply *exchange, qint64 *whole, qint64 *end) const
{
    // "bytes <first>-<last>/<size>" of the same file, starting where the part file ends and ending
    // within the file. Only the strong tag of the first answer, given again, tells that the piece is
    // of that file: without it the bytes may be another file's.
    const QByteArray range = exchange->rawHeader("Content-Range").trimmed();
    const QByteArray tag = exchange->rawHeader("ETag").trimmed();
    if (!range.startsWith("bytes ") || isCoded(exchange) || !isStrongTag(tag) || tag != m_tag)
        return false;
    const qsizetype dash = range.indexOf('-');
    const qsizetype slash = range.indexOf('/');
    if (dash < 0 || slash < dash)
        return false;
    bool ok = false;
    const qint64 first = range.mid(6, dash - 6).trimmed().toLongLong(&ok);
    if (!ok || first != m_written)
        return false;
    const qint64 last = range.mid(dash + 1, slash - dash - 1).trimmed().toLongLong(&ok);
    if (!ok || last < first)
        return false;
    const QByteArray size = range.mid(slash + 1).trimmed();
    qint64 total = m_total;
    if (size != "*") {
        total = size.toLongLong(&ok);
        if (!ok || (m_total >= 0 && total != m_total))
            return false;
    }
    if (total >= 0 && last >= total)
        return false;
    *whole = total;
    *end = last + 1;
    return true;
}

void YVQDownloadReply::bodyArrived()
{
    QNetworkReply *exchange = m_exchange;
    if (!exchange)
        return;
    // A refusal's or a redirection's body is never used, and must not stop the bounded buffer.
    const QByteArray chunk = exchange->readAll();
    if (!m_taking || chunk.isEmpty())
        return;
    // Bytes past the piece the answer named, or past the whole file, are none of the file's: the
    // download fails before they reach the part file.
    const qint64 bound = m_end >= 0 ? m_end : m_total;
    if (bound >= 0 && m_written + chunk.size() > bound) {
        dropExchange();
        finish(ProtocolFailure, failureText("The server sent more of the file than the file holds."));
        return;
    }
    if (!m_part) {
        const QString folder = YVQDataEngine::downloadFolder();
        QDir().mkpath(folder);
        m_part = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/.download-XXXXXX.part"));
        if (!m_part->open()) {
            writeFailed();
            return;
        }
    }
    if (m_part->write(chunk) != chunk.size()) {
        writeFailed();
        return;
    }
    m_written += chunk.size();
    emit downloadProgress(m_written, m_total);
}

void YVQDownloadReply::exchangeFinished()
{
    QNetworkReply *exchange = m_exchange;
    if (!exchange)
        return;
    // What is left of its body first.
    const QPointer<YVQDownloadReply> self(this);
    bodyArrived();
    if (!self || isFinished() || m_exchange != exchange)
        return;
    m_exchange = nullptr;
    m_idle.stop();
    disconnect(exchange, nullptr, this, nullptr);
    exchange->deleteLater();

    const bool further = m_written > m_reached;
    m_reached = qMax(m_reached, m_written);
    m_fruitless = further ? 0 : m_fruitless + 1;
    // An answer that ends without an error short of the size it gave broke off too.
    const bool endedShort = m_taking && exchange->error() == NoError && m_total >= 0 && m_written < m_total;
    if (exchange->error() == NoError && !endedShort) {
        finishAs(exchange);
        return;
    }
    if (mayResume(exchange) && m_fruitless < MaxFruitlessAttempts) {
        m_pause.start(pauseMs(exchange));
        return;
    }
    if (m_timedOut)
        m_ending = Ending::TimedOut;
    if (endedShort)
        finish(ProtocolFailure, failureText("The server's answer ended before the file did."));
    else
        finishAs(exchange);
}

bool YVQDownloadReply::mayResume(const QNetworkReply *exchange) const
{
    if (m_tag.isEmpty() || m_written == 0 || !m_requester)
        return false;
    const int status = statusOf(exchange);
    if (m_timedOut || status == 429 || status == 503)
        return true;
    // The connection failed or ended; asking again mends neither an abort nor a TLS failure.
    switch (exchange->error()) {
    case NoError:
    case ConnectionRefusedError:
    case RemoteHostClosedError:
    case HostNotFoundError:
    case TimeoutError:
    case TemporaryNetworkFailureError:
    case NetworkSessionFailedError:
    case UnknownNetworkError:
    case ProxyConnectionClosedError:
    case ProxyTimeoutError:
        return true;
    default:
        return false;
    }
}

int YVQDownloadReply::pauseMs(const QNetworkReply *exchange) const
{
    bool given = false;
    const qint64 seconds = exchange->rawHeader("Retry-After").trimmed().toLongLong(&given);
    if (given && seconds >= 0)
        return int(qMin<qint64>(seconds * 1000, MaxPauseMs));
    return int(qMin<qint64>(qint64(firstPauseMs()) << qMin(m_fruitless, 16), MaxPauseMs));
}

void YVQDownloadReply::finishAs(const QNetworkReply *exchange)
{
    if (m_taking && exchange->error() == NoError) {
        // However many exchanges it took, the whole file has come.
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, 200);
        setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, QByteArrayLiteral("OK"));
    } else {
        for (const auto attribute :
             {QNetworkRequest::HttpStatusCodeAttribute, QNetworkRequest::HttpReasonPhraseAttribute,
              QNetworkRequest::RedirectionTargetAttribute})
            setAttribute(attribute, exchange->attribute(attribute));
    }
    finish(exchange->error(), exchange->errorString());
}

void YVQDownloadReply::finish(NetworkError error, const QString &text)
{
    if (isFinished())
        return;
    m_idle.stop();
    m_pause.stop();
    const QPointer<YVQDownloadReply> self(this);
    if (error != NoError) {
        // Nothing of a failed download stays in the folder.
        m_part.reset();
        setError(error, text);
        emit errorOccurred(error);
        if (!self)
            return;
    }
    setFinished(true);
    emit readChannelFinished();
    if (self)
        emit finished();
}

void YVQDownloadReply::writeFailed()
{
    m_ending = Ending::WriteFailed;
    dropExchange();
    finish(OperationCanceledError, failureText("Operation canceled"));
}

void YVQDownloadReply::dropExchange()
{
    QNetworkReply *exchange = m_exchange;
    m_exchange = nullptr;
    m_idle.stop();
    if (!exchange)
        return;
    disconnect(exchange, nullptr, this, nullptr);
    exchange->abort();
    exchange->deleteLater();
}
