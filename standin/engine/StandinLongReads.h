#ifndef STANDINLONGREADS_H
#define STANDINLONGREADS_H

#include <QHash>
#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <memory>

struct StandinJob;

// The turns of the long reads (lists longer than one slice, sent as they are read): each slice past
// the first waits here for its turn on a reader, a few at once, one of a user's at a time, users in
// turn, so that however many long lists some users keep asking for, another user's slice waits at
// most one turn of each. A read whose client has not taken its last slice asks for no turn meanwhile:
// what it holds is that slice, and it holds no reader. Nothing is refused here. Only the server's
// thread uses it.
class StandinLongReads
{
public:
    using Job = std::shared_ptr<StandinJob>;

    // `atOnce`: slices read at once.
    explicit StandinLongReads(int atOnce);

    // A read's next slice asks for its turn: behind the user's own, and in turn with other users'.
    void ask(const Job &job);
    // The slices whose turn has come, in turn (each holds its place until finished()).
    void take(std::deque<Job> *start);
    // The user's slice under way is done.
    void finished(const QString &user);

    // The user's newest waiting read, taken out, to give its place to a newcomer.
    Job yieldNewest(const QString &user);
    // Takes out the waiting reads `drop` says are not to run, for the caller to end.
    std::deque<Job> removeIf(const std::function<bool(const Job &)> &drop);
    // Reads waiting for their turn.
    int waiting() const;
    // Whether a slice of the user is under way or waits.
    bool holds(const QString &user) const { return m_reading.contains(user) || m_waiting.contains(user); }

private:
    int m_atOnce = 1;
    QHash<QString, int> m_reading;
    QHash<QString, std::deque<Job>> m_waiting;
    QList<QString> m_turns; // users whose next slice waits, in the order their turns came
};

#endif
