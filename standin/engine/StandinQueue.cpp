/*
 * Holds the requests waiting for a worker and chooses the next one, so that users take turns
 * however many requests each has sent. Jobs wait by lane, a user having one for ordinary and one
 * for long work, with reads and writes apart. Taking a job does not count it as running: the
 * caller reports that with started and later ended, which keep the turns and the per-user limit on
 * reads right.
 */
#include "StandinQueue.h"

#include "StandinJob.h"

StandinQueue::StandinQueue(int readersPerUser)
    : m_readersPerUser(qMax(1, readersPerUser))
{}

QString StandinQueue::lane(const QString &user, bool longLane)
{
    // No user's name holds this character.
    return longLane ? user + QChar(0x1f) : user;
}

void StandinQueue::push(const Job &job)
{
    Waiting &w = m_waiting[lane(job->user, job->longLane)];
    // Kept beside the key, which for a long lane is not the plain user name that the running
    // counts go by.
    w.user = job->user;
    (job->writes ? w.writes : w.reads).push_back(job);
    ++m_size;
}

StandinQueue::Job StandinQueue::take(bool writes)
{
    return takeFrom(writes ? &Waiting::writes : &Waiting::reads, writes);
}

StandinQueue::Job StandinQueue::takeFrom(std::deque<Job> Waiting::*side, bool writes)
{
    QString chosen;
    const Job *best = nullptr;
    bool bestLogin = false;
    quint64 bestTurn = 0;
    for (auto it = m_waiting.cbegin(); it != m_waiting.cend(); ++it) {
        const std::deque<Job> &jobs = (*it).*side;
        if (jobs.empty())
            continue;
        // The limit spans both lanes: at a limit of 2, one short and one long read under way hold
        // back all further reads of that user.
        if (!writes && m_held.value(it->user).readers >= m_readersPerUser)
            continue;
        // A log-in's work goes first: whoever else waits, a user gets in.
        const Job *candidate = &jobs.front();
        bool login = false;
        for (const Job &job : jobs) {
            if (job->login) {
                candidate = &job;
                login = true;
                break;
            }
        }
        const Turns turns = m_turns.value(it.key());
        const quint64 turn = writes ? turns.write : turns.read;
        // Log-ins first, then the lane served longest ago, then the older request. With last turns
        // 5 and 3, the lane at 3 wins even if its request came later; a lane with no turn recorded
        // counts as 0.
        const bool better = !best || (login != bestLogin ? login
                                      : turn != bestTurn ? turn < bestTurn
                                                         : (*candidate)->order < (*best)->order);
        if (better) {
            chosen = it.key();
            best = candidate;
            bestLogin = login;
            bestTurn = turn;
        }
    }
    if (!best)
        return nullptr;
    // Copied before the erase, as best points into the deque; the copy also keeps the user name
    // alive for forgetIfIdle.
    const Job job = *best;
    std::deque<Job> &jobs = m_waiting[chosen].*side;
    for (auto it = jobs.begin(); it != jobs.end(); ++it) {
        if (*it == job) {
            jobs.erase(it);
            break;
        }
    }
    --m_size;
    forgetIfIdle(job->user);
    return job;
}

void StandinQueue::started(const QString &user, bool writes, bool longLane)
{
    Held &h = m_held[user];
    ++(writes ? h.writer : h.readers);
    // One growing counter numbers the turns, so the lane just served goes behind the others.
    Turns &t = m_turns[lane(user, longLane)];
    (writes ? t.write : t.read) = ++m_turn;
}

void StandinQueue::ended(const QString &user, bool writes, bool /*longLane*/)
{
    const auto it = m_held.find(user);
    if (it == m_held.end())
        return;
    int &count = writes ? it->writer : it->readers;
    count = qMax(0, count - 1);
    forgetIfIdle(user);
}

StandinQueue::Job StandinQueue::yieldNewest(const QString &user)
{
    std::deque<Job> *side = nullptr;
    std::deque<Job>::iterator newest;
    for (const bool longLane : {false, true}) {
        const auto it = m_waiting.find(lane(user, longLane));
        if (it == m_waiting.end())
            continue;
        for (std::deque<Job> *jobs : {&it->reads, &it->writes}) {
            for (auto j = jobs->begin(); j != jobs->end(); ++j) {
                // A log-in's own work never gives way, nor a request whose work has begun.
                if ((*j)->login || (*j)->begun() || (side && (*j)->order < (*newest)->order))
                    continue;
                // The highest order so far across the user's four deques: of 4, 7 and a log-in's
                // 9, the 7 gives way.
                side = jobs;
                newest = j;
            }
        }
    }
    if (!side)
        return nullptr;
    const Job job = *newest;
    side->erase(newest);
    --m_size;
    forgetIfIdle(user);
    return job;
}

void StandinQueue::forgetIfIdle(const QString &user)
{
    bool waiting = false;
    for (const bool longLane : {false, true}) {
        const auto it = m_waiting.find(lane(user, longLane));
        if (it == m_waiting.end())
            continue;
        if (it->reads.empty() && it->writes.empty())
            m_waiting.erase(it);
        else
            waiting = true;
    }
    if (waiting)
        return;
    // A user who has nothing to do any more comes back as a newcomer.
    const auto held = m_held.find(user);
    if (held != m_held.end() && (held->readers > 0 || held->writer > 0))
        return;
    // Turns go only when neither lane waits and nothing runs; dropping them sooner would let a
    // busy user jump ahead as a newcomer.
    if (held != m_held.end())
        m_held.erase(held);
    m_turns.remove(lane(user, false));
    m_turns.remove(lane(user, true));
}
