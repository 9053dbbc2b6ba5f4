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
// waiting for a thread: places shared among the users who ask for them. A user holds at most a share
// of the places; when they are all taken, a user holding fewer takes the place of a waiting document
// of the user holding the most (never one being made), and of the waiting ones a document of a user
// who held fewer when it came is made first, so that a few users' exports keep nobody else's out.
class StandinDocuments
{
public:
    struct Limits
    {
        int threads = 2; // documents made at once
        int waiting = 4; // documents waiting for a thread
        int perUser = 2; // documents of one user made or waiting
    };
    using Work = std::function<QVariant()>;
    using Done = std::function<void(const QVariant &made)>;

    // What a document's work makes is handed to `done` on the thread of `context`.
    StandinDocuments(const Limits &limits, QObject *context);
    // Waits for the documents being made; those waiting are not made.
    ~StandinDocuments();
    StandinDocuments(const StandinDocuments &) = delete;
    StandinDocuments &operator=(const StandinDocuments &) = delete;

    // Whether a document of the user may be added now: he holds less than his share, and a place
    // is free or a waiting document of a user holding more would give way.
    bool admits(const QString &user) const;
    // Adds a document of the user (once admits() holds): `work` runs on a thread when its turn
    // comes, and `done` is given what it made. The waiting document whose place it takes is given
    // up, its `refused` called.
    void add(const QString &user, Work work, Done done, std::function<void()> refused);

private:
    struct Entry
    {
        QString user;
        Work work;
        Done done;
        std::function<void()> refused;
        int rank = 0; // documents its user held when it came
    };

    // Documents of the user made or waiting.
    int held(const QString &user) const;
    bool full() const;
    // The waiting document that gives way to one of `user`: of the user holding the most, when he
    // holds at least two more than `user` (between users one apart a swap only turns them round),
    // the last come of his; -1 when none does.
    int yielding(const QString &user) const;
    // Starts waiting documents while threads are free, those whose users held fewer when they came
    // first.
    void startNext();

    Limits m_limits;
    QObject *m_context;
    QThreadPool m_threads;
    QList<Entry> m_waiting;     // in the order they came
    QHash<QString, int> m_made; // documents being made, per user
    int m_making = 0;
};

#endif
