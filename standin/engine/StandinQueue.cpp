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

int StandinQueue::holding(const QString &user) const
{
    const Held h = m_held.value(user);
    return h.readers + h.writer;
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
    int bestHolding = 0;
    for (auto it = m_waiting.cbegin(); it != m_waiting.cend(); ++it) {
        const std::deque<Job> &jobs = (*it).*side;
        if (jobs.empty())
            continue;
        if (!writes && m_held.value(it.key()).readers >= m_readersPerUser)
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
        const int held = holding(it.key());
        const bool better = !best || (login != bestLogin    ? login
                                      : held != bestHolding ? held < bestHolding
                                                            : (*candidate)->order < (*best)->order);
        if (better) {
            chosen = it.key();
            best = candidate;
            bestLogin = login;
            bestHolding = held;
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
}

void StandinQueue::ended(const QString &user, bool writes)
{
    const auto it = m_held.find(user);
    if (it == m_held.end())
        return;
    int &count = writes ? it->writer : it->readers;
    count = qMax(0, count - 1);
    if (it->readers == 0 && it->writer == 0)
        m_held.erase(it);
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
    if (it != m_waiting.end() && it->reads.empty() && it->writes.empty())
        m_waiting.erase(it);
}
