#ifndef STANDINLONGREADS_H
#define STANDINLONGREADS_H

#include <QHash>
#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <memory>

struct StandinJob;

// The long reads (lists of thousands of rows, read whole on a reader) and the room their answers
// take: a few read at once, one of a user's at a time, users in turn; each reserves room for what
// it gathers, and its answer, once made, counts until its client has taken it. When the room is
// taken, a user holding less takes it from the user holding the most: that user's answer waiting
// unsent longest is dropped with its connection, so that clients that never read cannot keep the
// others' lists out. Only the server's thread uses it.
class StandinLongReads
{
public:
    using Job = std::shared_ptr<StandinJob>;
    struct Limits
    {
        int atOnce = 4;                        // reads under way at once
        qint64 bytes = 256 * 1024 * 1024;      // what reads and unsent answers hold together
        qint64 answerLimit = 16 * 1024 * 1024; // what one read may gather
    };
    // Drops a connection whose unsent answer gives its room to another user's read.
    using Evict = std::function<void(quint64 connection)>;

    StandinLongReads(const Limits &limits, Evict evict);

    // A read asks for its turn: behind the user's own, and in turn with other users'.
    void ask(const Job &job);
    // The reads whose turn has come: those that start now (each holds its place until finished()),
    // and those refused for want of room (also the waiting ones that would find none), for their
    // clients to ask again.
    void take(std::deque<Job> *start, std::deque<Job> *refused);
    // The user's read under way is done (answered, refused or dropped).
    void finished(const QString &user);
    // An answer of the user waits unsent on the connection: it counts until the hold goes, and then
    // `released` is called (on whatever thread lets it go).
    std::shared_ptr<void> unsent(const QString &user, quint64 connection, qint64 bytes,
                                 std::function<void()> released);

    // The user's newest waiting read, taken out, to give its place to a newcomer.
    Job yieldNewest(const QString &user);
    // Takes out the waiting reads `drop` says are not to run, for the caller to end.
    std::deque<Job> removeIf(const std::function<bool(const Job &)> &drop);
    // Reads waiting for their turn.
    int waiting() const;
    // Whether a read of the user is under way or waits: another of his waits behind it anyway.
    bool holds(const QString &user) const { return m_reading.contains(user) || m_waiting.contains(user); }
    // Whether the reads and answers hold all the room: a new read finds none unless another user's
    // answers give theirs.
    bool roomTaken() const { return total() + room() > m_limits.bytes; }

    // What a read under way reserves: room for what it gathers and the answer made of it.
    qint64 room() const { return 2 * m_limits.answerLimit; }

private:
    struct Answer
    {
        QString user;
        quint64 connection = 0;
        qint64 bytes = 0;
        quint64 order = 0;
    };
    struct Unsent
    {
        QHash<quint64, Answer> answers; // by their own number
        quint64 next = 1;
    };
    qint64 held(const QString &user) const;
    qint64 total() const;
    // The user whose unsent answers give their room to a read of `user`: the one holding the most,
    // when he holds more than `user` will with the read's room; empty when none does.
    QString giver(const QString &user) const;
    // Makes room for a read of `user` by dropping unsent answers of the givers, oldest first; false
    // when it cannot.
    bool makeRoom(const QString &user);

    Limits m_limits;
    Evict m_evict;
    QHash<QString, int> m_reading;
    QHash<QString, std::deque<Job>> m_waiting;
    QList<QString> m_turns; // users whose next read waits, in the order their turns came
    std::shared_ptr<Unsent> m_unsent = std::make_shared<Unsent>();
};

#endif
