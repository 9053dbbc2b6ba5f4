/*
 * Formats download progress for display. startFile() sets the name and restarts the byte count,
 * report() then rebuilds the text when its timer allows, and percent() works apart from both. The
 * timer runs on across files, so a new file's first report may be held back too.
 */
#include "DownloadProgress.h"

#include <QCoreApplication>

namespace {

QString amountText(qint64 received, qint64 total)
{
    const QString got = QString::number(received / 1000) + QLatin1String("kb");
    if (total <= 0)
        return got;
    return got + QLatin1String(" / ") + QString::number(total / 1000) + QLatin1String("kb");
}

} // namespace

int DownloadProgress::percent(qint64 received, qint64 total)
{
    if (total <= 0)
        return -1;
    if (received <= 0)
        return 0;
    if (received >= total)
        return 100;
    // Cut down, not rounded: 999 of 1000 gives 99.
    return int(double(received) * 100.0 / double(total));
}

void DownloadProgress::startFile(const QString &displayName)
{
    m_displayName = displayName;
    m_lastReceived = 0;
}

bool DownloadProgress::report(qint64 received, qint64 total)
{
    if (!m_sinceRefresh.isValid()) {
        m_text = tr("fileName:") + m_displayName + tr("\tspeed:") + QLatin1String("0 kb/s") +
                 tr("\tdownload:") + QLatin1String("0 / ") +
                 (total > 0 ? QString::number(total) : QStringLiteral("?"));
    } else {
        const qint64 elapsedMs = m_sinceRefresh.elapsed();
        if (elapsedMs < 1000)
            return false;
        const double seconds = elapsedMs / 1000.0;
        // A count lower than the last one gives 0, not a negative speed; 2500000 more bytes in
        // 2000 ms give 1250 kb/s.
        const double speed = qMax<qint64>(0, received - m_lastReceived) / seconds / 1000.0;
        m_text = tr("fileName:") + m_displayName + tr("\tspeed:") + QString::number(speed, 'g', 6) +
                 QLatin1String(" kb/s") + tr("\tdownload:") + amountText(received, total);
    }
    m_sinceRefresh.start();
    m_lastReceived = received;
    return true;
}
