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

StandinThrottle::Entry &StandinThrottle::entry(QHash<QString, Entry> &table, int freeAttempts,
                                               const QString &key, qint64 now)
{
    auto quiet = [now](const Entry &e) {
        return e.pending == 0 && now - e.last > kForgetAfter && now >= e.next;
    };
    // Guessing many names must not grow the table without end: quiet entries go first, then those
    // within their free attempts with nothing waiting (what the flood of invented names leaves),
    // so that a name being guessed keeps its count. One pass frees many; when it frees none, the
    // table is not searched again for a second.
    if (table.size() >= kMaxEntries && !table.contains(key)) {
        if (now >= m_searchAgain) {
            for (auto it = table.begin(); it != table.end();) {
                if (quiet(*it) || (it->pending == 0 && it->count < freeAttempts))
                    it = table.erase(it);
                else
                    ++it;
            }
            if (table.size() >= kMaxEntries)
                m_searchAgain = now + 1;
        }
        if (table.size() >= kMaxEntries)
            table.erase(table.begin());
    }
    Entry &e = table[key];
    if (e.epoch == 0 || quiet(e)) {
        e = Entry();
        e.epoch = m_nextEpoch++;
    }
    return e;
}

qint64 StandinThrottle::turnOf(const Entry &e, int freeAttempts, qint64 now) const
{
    return e.count < freeAttempts ? now : qMax(now, e.next);
}

void StandinThrottle::take(Entry &e, int freeAttempts, qint64 turn)
{
    ++e.count;
    ++e.pending;
    const int over = e.count - freeAttempts;
    if (over > 0)
        e.next = turn + qMin<qint64>(m_maxDelay, qint64(1) << qMin(over - 1, 30));
}

StandinThrottle::Ticket StandinThrottle::arrive(const QString &name, const QString &address, qint64 now)
{
    QMutexLocker lock(&m_mutex);
    Entry &byName = entry(m_names, m_nameFree, name, now);
    Entry &byAddress = entry(m_addresses, m_addressFree, address, now);
    Ticket ticket;
    ticket.name = name;
    ticket.address = address;
    const qint64 nameTurn = turnOf(byName, m_nameFree, now);
    const qint64 addressTurn = turnOf(byAddress, m_addressFree, now);
    // Every local client shares its address: a name nobody is guessing waits for the address's
    // flood at most the ceiling, outside the address's order, so that the flood neither refuses it
    // nor pushes it further off. It is counted all the same, so the flood stays paced.
    const bool outside = byName.count < m_nameFree && addressTurn - now > m_maxDelay;
    ticket.turn = outside ? qMax(nameTurn, now + m_maxDelay) : qMax(nameTurn, addressTurn);
    // Beyond this, waiting would only serve a flood; the attempt is not counted, as it tells nothing.
    if (ticket.turn - now > 2 * m_maxDelay) {
        ticket.refused = true;
        return ticket;
    }
    take(byName, m_nameFree, ticket.turn);
    if (outside) {
        ++byAddress.count;
        ++byAddress.pending;
    } else {
        take(byAddress, m_addressFree, ticket.turn);
    }
    byName.last = byAddress.last = now;
    ticket.nameEpoch = byName.epoch;
    ticket.addressEpoch = byAddress.epoch;
    return ticket;
}

void StandinThrottle::checked(const Ticket &ticket, bool succeeded, qint64 now)
{
    QMutexLocker lock(&m_mutex);
    if (ticket.refused)
        return;
    auto settle = [&](QHash<QString, Entry> &table, const QString &key, quint64 epoch) -> Entry * {
        auto it = table.find(key);
        if (it == table.end() || it->epoch != epoch)
            return nullptr;
        it->pending = qMax(0, it->pending - 1);
        it->last = now;
        return &*it;
    };
    Entry *byName = settle(m_names, ticket.name, ticket.nameEpoch);
    Entry *byAddress = settle(m_addresses, ticket.address, ticket.addressEpoch);
    if (!succeeded)
        return;
    if (byName && byName->pending == 0)
        m_names.remove(ticket.name);
    else if (byName)
        byName->count = 0; // attempts still waiting keep their turns; later ones start afresh
    if (byAddress)
        byAddress->count = qMax(0, byAddress->count - 1);
}
