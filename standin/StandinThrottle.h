#ifndef STANDINTHROTTLE_H
#define STANDINTHROTTLE_H

#include <QHash>
#include <QString>

// Failed log-ins slow further attempts, counted per login name and per address: after a few free
// failures each further one makes the next attempt wait twice as long (up to a ceiling). An attempt
// that comes too early is refused without looking at its password; its reply is the ordinary
// refusal, so it tells nothing. Counts are forgotten after a quiet quarter of an hour.
class StandinThrottle
{
public:
    void configure(int nameFreeFailures, int addressFreeFailures, qint64 maxDelaySeconds);

    bool mayTry(const QString &name, const QString &address, qint64 now);
    void failed(const QString &name, const QString &address, qint64 now);
    void succeeded(const QString &name);

private:
    struct Entry
    {
        int failures = 0;
        qint64 last = 0;
        qint64 until = 0;
    };
    void count(QHash<QString, Entry> &table, const QString &key, int freeFailures, qint64 now);
    static bool waiting(QHash<QString, Entry> &table, const QString &key, qint64 now);

    QHash<QString, Entry> m_names;
    QHash<QString, Entry> m_addresses;
    int m_nameFree = 5;
    int m_addressFree = 20;
    qint64 m_maxDelay = 300;
};

#endif
