#ifndef STANDINQUEUE_H
#define STANDINQUEUE_H

#include <QHash>
#include <QString>

#include <deque>
#include <memory>

struct StandinJob;

// The requests waiting for a worker, and whose turn comes next: users are served in turn, the next
// request being the oldest of the user whose last turn on that kind of worker (a reader, or the
// writer) came longest ago, a user with none since he last had nothing to do first; a log-in's
// work goes before any other write. However many requests one user queues, each of his turns puts
// him behind everyone waiting, so a newcomer's request waits for at most one turn of each worker.
// A user's requests for lists that came long before (StandinJob::longLane) wait in a lane of their
// own, which takes its turns as another user would: his other requests do not wait behind them.
// No user holds more than his share of the readers (both lanes together), so that one who asks for
// slow lists again and again leaves readers for the others. Requests without a session count as one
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
    // A job of the user (of his lane of lists, with `longLane`) starts on a worker (his turn on that
    // kind of worker), or ends.
    void started(const QString &user, bool writes, bool longLane = false);
    void ended(const QString &user, bool writes, bool longLane = false);

    // The user's newest waiting job, taken out, to give its place to a newcomer; null when he has
    // none waiting.
    Job yieldNewest(const QString &user);

    bool isEmpty() const { return m_size == 0; }
    int size() const { return m_size; }

private:
    struct Waiting
    {
        QString user;
        std::deque<Job> reads;
        std::deque<Job> writes;
    };
    struct Held
    {
        int readers = 0;
        int writer = 0;
    };
    struct Turns
    {
        // When the lane's last turn on a reader and on the writer came (0: none since it was idle).
        quint64 read = 0;
        quint64 write = 0;
    };
    static QString lane(const QString &user, bool longLane);
    Job takeFrom(std::deque<Job> Waiting::*side, bool writes);
    // Forgets what is kept of a user who has nothing waiting and holds no worker.
    void forgetIfIdle(const QString &user);

    int m_readersPerUser;
    QHash<QString, Waiting> m_waiting; // by lane
    QHash<QString, Held> m_held;       // by user
    QHash<QString, Turns> m_turns;     // by lane
    quint64 m_turn = 0;
    int m_size = 0;
};

#endif
