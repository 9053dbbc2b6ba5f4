#ifndef STANDINDOCUMENTS_H
#define STANDINDOCUMENTS_H

#include <QHash>
#include <QList>
#include <QString>
#include <QThreadPool>
#include <QVariant>

#include <functional>

class QObject;

// The documents (report PDF files) being made, a few at once on threads of their own, and those
// waiting for a thread: places shared among the users who ask for them, made in turn. A user holds at most a
// share of the places; when they are all taken, a user holding fewer takes the place of a document not yet
// being made of the user holding the most, and otherwise waits in turn for a place: of those
// waiting, a document of a user who held fewer when it came goes first, so that a few users' exports
// keep nobody else's out.
//
// A document goes through its place in steps: asked for (ask), it gets a place now or in its turn
// and its caller reads what it shows (on a worker); handed its work (add), it waits for a thread;
// then it is made and given to `done`. Only the server's thread calls it.
class StandinDocuments
{
public:
    struct Limits
    {
        int threads = 2; // documents made at once
        int waiting = 4; // documents read or waiting for a thread
        int perUser = 2; // documents of one user asked for, read, waiting or made
        std::function<void()> before; // called on the thread before each document is made, if set
    };
    using Work = std::function<QVariant()>;
    using Done = std::function<void(const QVariant &made)>;
    // A document's place, from ask() to add() or cancel().
    using Ticket = quint64;

    // What a document's work makes is handed to `done` on the thread of `context`.
    StandinDocuments(const Limits &limits, QObject *context);
    // Waits for the documents being made; those waiting are not made.
    ~StandinDocuments();
    StandinDocuments(const StandinDocuments &) = delete;
    StandinDocuments &operator=(const StandinDocuments &) = delete;

    // The user asks for a document: false when he holds his share already. Else `proceed` is
    // called with its ticket once the place is his (at once, or when his turn comes), for the caller
    // to read what the document shows; `refused` when it gives its place to another user's.
    bool ask(const QString &user, std::function<void(Ticket)> proceed, std::function<void()> refused);
    // The document's work: it waits for a thread, then is made and handed to `done`. False when its
    // place was given to another user's meanwhile (its `refused` has been called).
    bool add(Ticket ticket, Work work, Done done);
    // The place is given up without a document (the page answered otherwise, or its client gone).
    void cancel(Ticket ticket);

private:
    enum class State { Asked, Reading, Waiting, Making };
    struct Entry
    {
        Ticket ticket = 0;
        QString user;
        State state = State::Asked;
        int rank = 0; // documents its user held when it came
        std::function<void(Ticket)> proceed;
        std::function<void()> refused;
        Work work;
        Done done;
    };

    int held(const QString &user) const;
    // Places taken: being read, waiting or made.
    int taken() const;
    bool full() const;
    // The entry not yet made that gives way to one of `user`: of the user holding the most, when he
    // holds at least two more than `user` (between users one apart a swap only turns them round),
    // his last come; -1 when none does.
    int yielding(const QString &user) const;
    int find(Ticket ticket) const;
    // Makes waiting documents while threads are free, those whose users held fewer when they came
    // first, and gives free places to those asked for, in the same order.
    void startNext();
    // Of the entries in those states, the one whose turn comes first; -1 when none is.
    int firstIn(QList<State> states) const;

    Limits m_limits;
    QObject *m_context;
    QThreadPool m_threads;
    QList<Entry> m_entries; // in the order they came
    Ticket m_nextTicket = 1;
    bool m_starting = false;
};

#endif
