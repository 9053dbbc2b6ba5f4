#include "StandinDocuments.h"

#include <QObject>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

StandinDocuments::StandinDocuments(const Limits &limits, QObject *context)
    : m_limits(limits)
    , m_context(context)
{
    m_limits.threads = qMax(1, m_limits.threads);
    m_limits.waiting = qMax(0, m_limits.waiting);
    m_limits.perUser = qMax(1, m_limits.perUser);
    m_threads.setMaxThreadCount(m_limits.threads);
}

StandinDocuments::~StandinDocuments()
{
    // Work still on the threads finishes before anything it reports to goes away.
    m_threads.waitForDone();
}

int StandinDocuments::held(const QString &user) const
{
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(),
                             [&user](const Entry &e) { return e.user == user; }));
}

int StandinDocuments::taken() const
{
    return int(std::count_if(m_entries.cbegin(), m_entries.cend(),
                             [](const Entry &e) { return e.state != State::Asked; }));
}

bool StandinDocuments::full() const
{
    return taken() >= m_limits.threads + m_limits.waiting;
}

int StandinDocuments::find(Ticket ticket) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).ticket == ticket)
            return i;
    }
    return -1;
}

int StandinDocuments::yielding(const QString &user) const
{
    const int mine = held(user);
    int best = -1;
    int bestHeld = mine + 1;
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry &e = m_entries.at(i);
        if (e.user == user || e.state == State::Making || e.state == State::Asked)
            continue;
        const int theirs = held(e.user);
        // Of equals the last come gives way: the others keep the turn they waited for.
        if (theirs > bestHeld || (best >= 0 && theirs == bestHeld)) {
            best = i;
            bestHeld = theirs;
        }
    }
    return best;
}

bool StandinDocuments::ask(const QString &user, std::function<void(Ticket)> proceed,
                           std::function<void()> refused)
{
    if (held(user) >= m_limits.perUser)
        return false;
    if (full()) {
        const int given = yielding(user);
        if (given >= 0) {
            const Entry out = m_entries.takeAt(given);
            out.refused();
        }
    }
    Entry entry;
    entry.ticket = m_nextTicket++;
    entry.user = user;
    entry.rank = held(user);
    entry.proceed = std::move(proceed);
    entry.refused = std::move(refused);
    m_entries.append(std::move(entry));
    startNext();
    return true;
}

bool StandinDocuments::add(Ticket ticket, Work work, Done done)
{
    const int at = find(ticket);
    if (at < 0)
        return false;
    Entry &e = m_entries[at];
    e.state = State::Waiting;
    e.work = std::move(work);
    e.done = std::move(done);
    startNext();
    return true;
}

void StandinDocuments::cancel(Ticket ticket)
{
    const int at = find(ticket);
    if (at < 0)
        return;
    m_entries.removeAt(at);
    startNext();
}

int StandinDocuments::firstIn(QList<State> states) const
{
    // Of a user who held fewer when it came first, and of equals the one who came first.
    int next = -1;
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry &e = m_entries.at(i);
        if (states.contains(e.state) && (next < 0 || e.rank < m_entries.at(next).rank))
            next = i;
    }
    return next;
}

void StandinDocuments::startNext()
{
    // A place given calls back into the caller, which may ask, add or cancel at once.
    if (m_starting)
        return;
    m_starting = true;
    for (;;) {
        const int making = int(std::count_if(m_entries.cbegin(), m_entries.cend(),
                                             [](const Entry &e) { return e.state == State::Making; }));
        // The documents are made in their order, whichever's rows were read first: one whose turn
        // has come but whose rows are still being read keeps the thread waiting for it.
        int waiting = firstIn({State::Waiting, State::Reading});
        if (waiting >= 0 && m_entries.at(waiting).state == State::Reading)
            waiting = -1;
        if (making < m_limits.threads && waiting >= 0) {
            Entry &entry = m_entries[waiting];
            entry.state = State::Making;
            entry.refused = nullptr;
            QObject *context = m_context;
            const Ticket ticket = entry.ticket;
            Work work = std::move(entry.work);
            m_threads.start([this, context, ticket, work = std::move(work)]() mutable {
                if (m_limits.before)
                    m_limits.before();
                const QVariant made = work();
                work = nullptr;
#ifdef __GLIBC__
                // What the document took goes back to the system once it is made: the thread's
                // arena would otherwise keep it for good, each document thread as much as its
                // largest document ever took.
                malloc_trim(0);
#endif
                // What the request holds goes back whole to the context's thread, with `done`.
                QMetaObject::invokeMethod(
                    context,
                    [this, ticket, made] {
                        const int at = find(ticket);
                        if (at < 0)
                            return;
                        const Done done = m_entries.takeAt(at).done;
                        done(made);
                        startNext();
                    },
                    Qt::QueuedConnection);
            });
            continue;
        }
        const int asked = firstIn({State::Asked});
        if (!full() && asked >= 0) {
            Entry &entry = m_entries[asked];
            entry.state = State::Reading;
            const Ticket ticket = entry.ticket;
            const std::function<void(Ticket)> proceed = entry.proceed;
            m_starting = false;
            proceed(ticket);
            m_starting = true;
            continue;
        }
        break;
    }
    m_starting = false;
}
