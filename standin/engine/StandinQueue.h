#ifndef STANDINQUEUE_H
#define STANDINQUEUE_H

#include <QHash>
#include <QString>

#include <deque>
#include <memory>

struct StandinJob;

// The requests waiting for a worker, and whose turn comes next: users are served in turn, the next
// request being the oldest of the user who holds the fewest workers (a log-in's work before any
// other write). No user holds more than his share of the readers, so that one who asks for slow
// lists again and again leaves readers for the others. Requests without a session count as one
// user per address. Only the server's thread uses it.
class StandinQueue
{
public:
    using Job = std::shared_ptr<StandinJob>;

    // readersPerUser: the readers one user's requests hold at once at most.
    explicit StandinQueue(int readersPerUser);

    void push(const Job &job);
    // The next job for a reader (writes: false) or for the writer, taken out of the queue; null
    // when none may run now.
    Job take(bool writes);
    // A job of the user starts or ends on a worker.
    void started(const QString &user, bool writes);
    void ended(const QString &user, bool writes);
    // The workers the user holds.
    int holding(const QString &user) const;

    // The user's newest waiting job, taken out, to give its place to a newcomer; null when he has
    // none waiting.
    Job yieldNewest(const QString &user);
    // Takes out the jobs `drop` says are not to run (their client has gone), for the caller to end.
    template<class F> std::deque<Job> removeIf(F drop);

    bool isEmpty() const { return m_size == 0; }
    int size() const { return m_size; }

private:
    struct Waiting
    {
        std::deque<Job> reads;
        std::deque<Job> writes;
    };
    struct Held
    {
        int readers = 0;
        int writer = 0;
    };
    Job takeFrom(std::deque<Job> Waiting::*side, bool writes);
    void forgetIfIdle(const QString &user);

    int m_readersPerUser;
    QHash<QString, Waiting> m_waiting;
    QHash<QString, Held> m_held;
    int m_size = 0;
};

template<class F> std::deque<StandinQueue::Job> StandinQueue::removeIf(F drop)
{
    std::deque<Job> dropped;
    for (auto it = m_waiting.begin(); it != m_waiting.end(); ++it) {
        for (std::deque<Job> *side : {&it->reads, &it->writes}) {
            for (auto job = side->begin(); job != side->end();) {
                if (drop(*job)) {
                    dropped.push_back(*job);
                    job = side->erase(job);
                    --m_size;
                } else {
                    ++job;
                }
            }
        }
    }
    m_waiting.removeIf([](const auto &w) { return w.value().reads.empty() && w.value().writes.empty(); });
    return dropped;
}

#endif
