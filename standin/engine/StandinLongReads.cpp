#include "StandinLongReads.h"

#include "StandinJob.h"

StandinLongReads::StandinLongReads(const Limits &limits, Evict evict)
    : m_limits(limits)
    , m_evict(std::move(evict))
{
    m_limits.atOnce = qMax(1, m_limits.atOnce);
}

void StandinLongReads::ask(const Job &job)
{
    m_waiting[job->user].push_back(job);
    if (!m_reading.contains(job->user) && !m_turns.contains(job->user))
        m_turns.append(job->user);
}

qint64 StandinLongReads::held(const QString &user) const
{
    qint64 bytes = m_reading.value(user) * room();
    for (const Answer &a : std::as_const(m_unsent->answers)) {
        if (a.user == user)
            bytes += a.bytes;
    }
    return bytes;
}

qint64 StandinLongReads::total() const
{
    qint64 bytes = 0;
    for (const int reading : m_reading)
        bytes += reading * room();
    for (const Answer &a : std::as_const(m_unsent->answers))
        bytes += a.bytes;
    return bytes;
}

QString StandinLongReads::giver(const QString &user) const
{
    // The user holding the most, of those with an answer waiting unsent.
    QString most;
    qint64 mostHeld = 0;
    for (const Answer &a : std::as_const(m_unsent->answers)) {
        const qint64 theirs = held(a.user);
        if (a.user != user && theirs > mostHeld) {
            most = a.user;
            mostHeld = theirs;
        }
    }
    // Only one who holds more than the newcomer will once his read is under way: the room goes to
    // those holding least, and users holding alike do not take it from each other in turn.
    return mostHeld > held(user) + room() ? most : QString();
}

bool StandinLongReads::makeRoom(const QString &user)
{
    while (total() + room() > m_limits.bytes) {
        const QString most = giver(user);
        if (most.isEmpty())
            return false;
        const Answer *oldest = nullptr;
        for (const Answer &a : std::as_const(m_unsent->answers)) {
            if (a.user == most && (!oldest || a.order < oldest->order))
                oldest = &a;
        }
        const quint64 id = oldest->order;
        const quint64 connection = oldest->connection;
        // The room is taken back now, whenever the connection lets its answer go.
        m_unsent->answers.remove(id);
        m_evict(connection);
    }
    return true;
}

void StandinLongReads::take(std::deque<Job> *start, std::deque<Job> *refused)
{
    int reading = 0;
    for (const int r : std::as_const(m_reading))
        reading += r;
    while (reading < m_limits.atOnce && !m_turns.isEmpty()) {
        const QString user = m_turns.takeFirst();
        const auto queue = m_waiting.find(user);
        if (queue == m_waiting.end())
            continue;
        const Job next = queue->front();
        queue->pop_front();
        if (queue->empty())
            m_waiting.erase(queue);
        if (!makeRoom(user)) {
            refused->push_back(next);
        } else {
            m_reading[user] = 1;
            ++reading;
            start->push_back(next);
        }
        // The user's next read waits behind those of the others whose turn came meanwhile.
        if (m_waiting.contains(user) && !m_reading.contains(user))
            m_turns.append(user);
    }
    // Reads that would find no room when their turn comes are refused now rather than kept
    // waiting for it: their clients ask again after a pause.
    if (total() + room() <= m_limits.bytes)
        return;
    for (auto queue = m_waiting.begin(); queue != m_waiting.end();) {
        if (!giver(queue.key()).isEmpty()) {
            ++queue;
            continue;
        }
        for (const Job &job : *queue)
            refused->push_back(job);
        m_turns.removeAll(queue.key());
        queue = m_waiting.erase(queue);
    }
}

void StandinLongReads::finished(const QString &user)
{
    m_reading.remove(user);
    if (m_waiting.contains(user) && !m_turns.contains(user))
        m_turns.append(user);
}

std::shared_ptr<void> StandinLongReads::unsent(const QString &user, quint64 connection, qint64 bytes,
                                               std::function<void()> released)
{
    const std::shared_ptr<Unsent> unsent = m_unsent;
    const quint64 id = unsent->next++;
    unsent->answers.insert(id, Answer{user, connection, bytes, id});
    return std::shared_ptr<void>(new char(0), [unsent, id, released](void *p) {
        delete static_cast<char *>(p);
        unsent->answers.remove(id);
        released();
    });
}

StandinLongReads::Job StandinLongReads::yieldNewest(const QString &user)
{
    const auto queue = m_waiting.find(user);
    if (queue == m_waiting.end())
        return nullptr;
    const Job job = queue->back();
    queue->pop_back();
    if (queue->empty()) {
        m_waiting.erase(queue);
        m_turns.removeAll(user);
    }
    return job;
}

std::deque<StandinLongReads::Job> StandinLongReads::removeIf(const std::function<bool(const Job &)> &drop)
{
    std::deque<Job> dropped;
    for (auto queue = m_waiting.begin(); queue != m_waiting.end();) {
        for (auto job = queue->begin(); job != queue->end();) {
            if (drop(*job)) {
                dropped.push_back(*job);
                job = queue->erase(job);
            } else {
                ++job;
            }
        }
        if (queue->empty()) {
            m_turns.removeAll(queue.key());
            queue = m_waiting.erase(queue);
        } else {
            ++queue;
        }
    }
    return dropped;
}

int StandinLongReads::waiting() const
{
    int count = 0;
    for (const std::deque<Job> &queue : m_waiting)
        count += int(queue.size());
    return count;
}
