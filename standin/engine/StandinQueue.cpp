#include "StandinQueue.h"

#include "StandinJob.h"

StandinQueue::StandinQueue(int readersPerUser)
    : m_readersPerUser(qMax(1, readersPerUser))
{}

void StandinQueue::push(const Job &job)
{
    Waiting &w = m_waiting[job->user];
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
        const Held held = m_held.value(it.key());
        if (!writes && held.readers >= m_readersPerUser)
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
        const quint64 turn = writes ? held.writeTurn : held.readTurn;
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
    const Job job = *best;
    std::deque<Job> &jobs = m_waiting[chosen].*side;
    for (auto it = jobs.begin(); it != jobs.end(); ++it) {
        if (*it == job) {
            jobs.erase(it);
            break;
        }
    }
    --m_size;
    forgetIfIdle(chosen);
    return job;
}

void StandinQueue::started(const QString &user, bool writes)
{
    Held &h = m_held[user];
    ++(writes ? h.writer : h.readers);
    (writes ? h.writeTurn : h.readTurn) = ++m_turns;
}

void StandinQueue::ended(const QString &user, bool writes)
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
    const auto it = m_waiting.find(user);
    if (it == m_waiting.end())
        return nullptr;
    std::deque<Job> *side = nullptr;
    std::deque<Job>::iterator newest;
    for (std::deque<Job> *jobs : {&it->reads, &it->writes}) {
        for (auto j = jobs->begin(); j != jobs->end(); ++j) {
            // A log-in's own work never gives way, nor a request whose work has begun.
            if ((*j)->login || (*j)->begun() || (side && (*j)->order < (*newest)->order))
                continue;
            side = jobs;
            newest = j;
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
    const auto it = m_waiting.find(user);
    if (it != m_waiting.end()) {
        if (!it->reads.empty() || !it->writes.empty())
            return;
        m_waiting.erase(it);
    }
    // A user who has nothing to do any more comes back as a newcomer.
    const auto held = m_held.find(user);
    if (held != m_held.end() && held->readers == 0 && held->writer == 0)
        m_held.erase(held);
}
