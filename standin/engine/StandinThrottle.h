#ifndef STANDINTHROTTLE_H
#define STANDINTHROTTLE_H

#include <QHash>
#include <QMutex>
#include <QString>

// Paces the password checks of log-ins, per login name and per address, fairly:
//
// - Every attempt is counted the moment it arrives, before its password is hashed, so guesses sent
//   together are paced like guesses sent one after another.
// - The first few attempts of a name (or an address) in a quiet quarter of an hour are checked at
//   once. After them, each attempt gets a turn: the next check of that name (and of that address)
//   comes at least one second after the one before, then two, four, ... up to the ceiling. An
//   attempt waits for its turn (its reply is held) and is then checked like any other.
// - An attempt whose turn lies further off than twice the ceiling is refused unchecked, with the
//   ordinary refusal. So a flood of guesses gets a few checks and then refusals.
// - Turns go in order of arrival. Someone who guesses one attempt at a time has at most one turn
//   ahead of anyone else's attempt, so his guesses delay a user who knows his password by at most
//   twice the ceiling, whether he guesses that user's name or invented names from a shared address.
// - An attempt of a name within its free attempts is never refused for its address's flood, however
//   many guess from it at once: it waits for the address at most the ceiling, outside the address's
//   order (it takes no turn of the address from the attempts after it), and is counted all the same.
//   So a user who knows his password gets in within twice the ceiling whatever others send from his
//   address, while each guess of the flood still waits its turn or the ceiling.
// - A success forgets its name's count and takes its own attempt off its address's count.
class StandinThrottle
{
public:
    void configure(int nameFreeFailures, int addressFreeFailures, qint64 maxDelaySeconds);

    struct Ticket
    {
        bool refused = false; // too far off: refuse without checking
        qint64 turn = 0;      // when the password may be checked (server seconds)
        QString name;
        QString address;
        quint64 nameEpoch = 0;
        quint64 addressEpoch = 0;
    };
    // Counts an attempt and gives it its turn.
    Ticket arrive(const QString &name, const QString &address, qint64 now);
    // The attempt's check is done.
    void checked(const Ticket &ticket, bool succeeded, qint64 now);

    qint64 maxDelay() const { return m_maxDelay; }

private:
    struct Entry
    {
        int count = 0;     // attempts counted (failures and those not yet checked)
        int pending = 0;   // of them, not yet checked
        qint64 last = 0;   // last arrival or check
        qint64 next = 0;   // earliest turn of the next attempt past the free ones
        quint64 epoch = 0; // changes whenever the entry starts afresh
    };
    Entry &entry(QHash<QString, Entry> &table, int freeAttempts, const QString &key, qint64 now);
    qint64 turnOf(const Entry &e, int freeAttempts, qint64 now) const;
    void take(Entry &e, int freeAttempts, qint64 turn);

    // Log-ins are checked on the server's workers.
    QMutex m_mutex;
    QHash<QString, Entry> m_names;
    QHash<QString, Entry> m_addresses;
    int m_nameFree = 5;
    int m_addressFree = 20;
    qint64 m_maxDelay = 15;
    quint64 m_nextEpoch = 1;
    qint64 m_searchAgain = 0; // a full table is searched for entries to forget from then on
};

#endif
