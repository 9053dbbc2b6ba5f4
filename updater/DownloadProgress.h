#ifndef DOWNLOADPROGRESS_H
#define DOWNLOADPROGRESS_H

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

// Turns download progress reports into a percentage and, at most once a second, a status text with
// the file name, the speed and the amount received.
class DownloadProgress
{
    Q_DECLARE_TR_FUNCTIONS(YorvanUpdate)

public:
    // The percentage of total received, clamped to 0..100; -1 when the total size is unknown
    // (zero or negative). Never divides by zero.
    static int percent(qint64 received, qint64 total);

    // Starts the next file; the speed is measured from this file's own bytes.
    void startFile(const QString &displayName);

    // Takes one report. Returns true when the status text was refreshed (first report of the run,
    // then after at least one second).
    bool report(qint64 received, qint64 total);

    QString text() const { return m_text; }
    QString displayName() const { return m_displayName; }

private:
    QString m_displayName;
    QString m_text;
    QElapsedTimer m_sinceRefresh;
    qint64 m_lastReceived = 0;
};

#endif
