#include "StandinDocuments.h"

#include <QObject>

#include <algorithm>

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
    return m_made.value(user) + int(std::count_if(m_waiting.cbegin(), m_waiting.cend(),
                                                  [&user](const Entry &e) { return e.user == user; }));
}

bool StandinDocuments::full() const
{
    return m_making + m_waiting.size() >= m_limits.threads + m_limits.waiting;
}

int StandinDocuments::yielding(const QString &user) const
{
    const int mine = held(user);
    int best = -1;
    int bestHeld = mine + 1;
    for (int i = 0; i < m_waiting.size(); ++i) {
        const QString &other = m_waiting.at(i).user;
        if (other == user)
            continue;
        const int theirs = held(other);
        // Of equals the last come gives way: the others keep the turn they waited for.
        if (theirs > bestHeld || (best >= 0 && theirs == bestHeld)) {
            best = i;
            bestHeld = theirs;
        }
    }
    return best;
}

bool StandinDocuments::admits(const QString &user) const
{
    if (held(user) >= m_limits.perUser)
        return false;
    return !full() || yielding(user) >= 0;
}

void StandinDocuments::add(const QString &user, Work work, Done done, std::function<void()> refused)
{
    if (full()) {
        const int given = yielding(user);
        if (given < 0) {
            refused();
            return;
        }
        const Entry out = m_waiting.takeAt(given);
        out.refused();
    }
    const int rank = held(user);
    m_waiting.append(Entry{user, std::move(work), std::move(done), std::move(refused), rank});
    startNext();
}

void StandinDocuments::startNext()
{
    while (m_making < m_limits.threads && !m_waiting.isEmpty()) {
        // Of a user who held fewer when it came first, and of equals the one who came first.
        int next = 0;
        for (int i = 1; i < m_waiting.size(); ++i) {
            if (m_waiting.at(i).rank < m_waiting.at(next).rank)
                next = i;
        }
        Entry entry = m_waiting.takeAt(next);
        // What the request holds goes back whole to the context's thread, with `done`.
        entry.refused = nullptr;
        ++m_making;
        ++m_made[entry.user];
        QObject *context = m_context;
        m_threads.start([this, context, entry = std::move(entry)]() mutable {
            const QVariant made = entry.work();
            QMetaObject::invokeMethod(
                context,
                [this, user = entry.user, done = std::move(entry.done), made] {
                    --m_making;
                    if (--m_made[user] <= 0)
                        m_made.remove(user);
                    done(made);
                    startNext();
                },
                Qt::QueuedConnection);
        });
    }
}
