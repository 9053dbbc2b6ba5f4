#ifndef STANDINCHECKPOINTER_H
#define STANDINCHECKPOINTER_H

#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <memory>

class QThread;
class StandinStore;

// Copies the store's write-ahead log into the store on a thread and a connection of its own, after
// the writer's turns, never waiting for anyone: the writer's commits copy nothing themselves (its
// automatic checkpoints are off), so that a save's turn is its own writes, and the copying of the
// log, with the store file's flush to disk, goes on beside the requests. A read still seeing an older
// state keeps the copy from going past it; the rest is copied when asked next. Once the log is copied
// whole and no read sees a state in it any more, the writer's next write begins it again.
class StandinCheckpointer
{
public:
    explicit StandinCheckpointer(const StandinStore &source);
    // Lets a copy under way finish, then ends the thread.
    ~StandinCheckpointer();
    StandinCheckpointer(const StandinCheckpointer &) = delete;
    StandinCheckpointer &operator=(const StandinCheckpointer &) = delete;

    // Starts the thread and opens its connection; false with the reason when it could not.
    bool start(QString *error);
    // The writer has stored something: the log is copied soon. Asked again before that, it is
    // copied once.
    void request();
    // Copies done so far (for tests and measurements).
    int copies() const;

private:
    void run();

    const StandinStore &m_source;
    std::unique_ptr<QThread> m_thread;
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    QWaitCondition m_ready;
    bool m_started = false;
    bool m_asked = false;
    bool m_stop = false;
    int m_copies = 0;
    QString m_error;
};

#endif
