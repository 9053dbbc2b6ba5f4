/*
 * Keeps two tables of failed log-ins, by name and by address, and works out from them until when
 * each must wait. A caller asks mayTry first, then reports the outcome to failed or succeeded.
 * Time is passed in as seconds, so the class reads no clock.
 */
#include "StandinThrottle.h"

namespace {
const qint64 kForgetAfter = 900;
const int kMaxEntries = 10000;
} // namespace

void StandinThrottle::configure(int nameFreeFailures, int addressFreeFailures, qint64 maxDelaySeconds)
{
    m_nameFree = qMax(0, nameFreeFailures);
    m_addressFree = qMax(0, addressFreeFailures);
    m_maxDelay = qMax<qint64>(1, maxDelaySeconds);
}

bool StandinThrottle::waiting(QHash<QString, Entry> &table, const QString &key, qint64 now)
{
    auto it = table.find(key);
    if (it == table.end())
        return false;
    if (now - it->last > kForgetAfter && now >= it->until) {
        table.erase(it);
        return false;
    }
    return now < it->until;
}

bool StandinThrottle::mayTry(const QString &name, const QString &address, qint64 now)
{
    // Both lookups run before the results are joined, since waiting also drops stale entries.
    const bool nameWaits = waiting(m_names, name, now);
    const bool addressWaits = waiting(m_addresses, address, now);
    return !nameWaits && !addressWaits;
}

void StandinThrottle::count(QHash<QString, Entry> &table, const QString &key, int freeFailures, qint64 now)
{
    // Guessing many names must not grow the table without end: quiet entries go first.
    if (table.size() >= kMaxEntries) {
        for (auto it = table.begin(); it != table.end();) {
            if (now - it->last > kForgetAfter && now >= it->until)
                it = table.erase(it);
            else
                ++it;
        }
        if (table.size() >= kMaxEntries && !table.contains(key))
            table.erase(table.begin());
    }
    Entry &e = table[key];
    if (now - e.last > kForgetAfter && now >= e.until)
        e = Entry();
    ++e.failures;
    e.last = now;
    const int over = e.failures - freeFailures;
    // With 5 free failures the 6th costs 1 second, the 7th 2 and the 8th 4; the 15th would cost
    // 512 but stops at a ceiling of 300. Capping the shift at 30 prevents overflow.
    if (over > 0)
        e.until = now + qMin<qint64>(m_maxDelay, qint64(1) << qMin(over - 1, 30));
}

void StandinThrottle::failed(const QString &name, const QString &address, qint64 now)
{
    count(m_names, name, m_nameFree, now);
    count(m_addresses, address, m_addressFree, now);
}

void StandinThrottle::succeeded(const QString &name)
{
    // The address keeps its count after a success.
    m_names.remove(name);
}
