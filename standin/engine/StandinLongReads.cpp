/*
 * Each user has a queue of jobs sorted by order, and m_turns lists the users to be served next.
 * take() starts one job per user in turn while fewer than m_atOnce are being read. finished() must
 * follow each job taken: until then its user gets no further turn and counts against the limit. A
 * queue that runs empty is erased, so a user found in m_waiting has a job waiting.
 */
#include "StandinLongReads.h"

#include "StandinJob.h"

#include <algorithm>

StandinLongReads::StandinLongReads(int atOnce)
    : m_atOnce(qMax(1, atOnce))
{}

void StandinLongReads::ask(const Job &job)
{
    // Of one user's lists, the one asked for first goes on first: his first list comes whole soonest.
    std::deque<Job> &queue = m_waiting[job->user];
    // upper_bound puts a job behind those of equal order, so equals keep the sequence in which
    // they asked.
    queue.insert(std::upper_bound(queue.begin(), queue.end(), job,
                                  [](const Job &a, const Job &b) { return a->order < b->order; }),
                 job);
    // A user being read gets no turn here, or two of his slices could run at once; finished()
    // queues him again.
    if (!m_reading.contains(job->user) && !m_turns.contains(job->user))
        m_turns.append(job->user);
}

void StandinLongReads::take(std::deque<Job> *start)
{
    int reading = 0;
    for (const int r : std::as_const(m_reading))
        reading += r;
    while (reading < m_atOnce && !m_turns.isEmpty()) {
        const QString user = m_turns.takeFirst();
        const auto queue = m_waiting.find(user);
        if (queue == m_waiting.end())
            continue;
        const Job next = queue->front();
        queue->pop_front();
        if (queue->empty())
            m_waiting.erase(queue);
        m_reading[user] = 1;
        ++reading;
        start->push_back(next);
    }
}

void StandinLongReads::finished(const QString &user)
{
    m_reading.remove(user);
    // The user's next slice waits behind those of the others whose turn came meanwhile.
    if (m_waiting.contains(user) && !m_turns.contains(user))
        m_turns.append(user);
}

StandinLongReads::Job StandinLongReads::yieldNewest(const QString &user)
{
    const auto queue = m_waiting.find(user);
    if (queue == m_waiting.end())
        return nullptr;
    // The back of the sorted queue is the job with the highest order.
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
            // The key is read before erase() invalidates the iterator.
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
