/*
 * Runs tasks on a set of threads, each of which builds one place and keeps it until it ends.
 * start() makes the readers first and the writer last, waiting for each place in turn. A thread
 * has one slot for a handed task and a queue for work put between such tasks; one mutex guards
 * both and one wait condition announces both. The pool does not check its busy flags in run(), so
 * a caller hands work to idle workers only: a second task would replace one not yet taken.
 */
#include "StandinWorkers.h"

#include <QMutex>
#include <QSemaphore>
#include <QThread>
#include <QWaitCondition>

#include <deque>

// One worker: its place lives on its thread from start to end; it runs the task it is handed, and
// between tasks those the server waits for.
class StandinWorkerThread : public QThread
{
public:
    StandinWorkerThread(bool writes, StandinWorkers::MakePlace makePlace)
        : m_writes(writes)
        , m_makePlace(std::move(makePlace))
    {}

    ~StandinWorkerThread() override
    {
        {
            QMutexLocker lock(&m_mutex);
            m_stop = true;
            m_wake.wakeAll();
        }
        wait();
    }

    // Starts the thread and waits until its place is made.
    bool begin(QString *error)
    {
        start();
        // Pairs with the release in run(), which comes after m_error is last written, so m_error
        // can be read here without the mutex.
        m_ready.acquire();
        if (!m_error.isEmpty() && error)
            *error = m_error;
        return m_error.isEmpty();
    }

    void hand(StandinWorkers::Task task)
    {
        QMutexLocker lock(&m_mutex);
        m_task = std::move(task);
        m_wake.wakeAll();
    }

    void later(StandinWorkers::Task task)
    {
        QMutexLocker lock(&m_mutex);
        m_between.push_back(std::move(task));
        m_wake.wakeAll();
    }

    void between(const StandinWorkers::Task &task)
    {
        QSemaphore done;
        {
            QMutexLocker lock(&m_mutex);
            // The captured references stay valid because this call returns only after the release.
            // Called from the worker's own thread it would wait forever.
            m_between.push_back([&task, &done](StandinPlace &place) {
                task(place);
                done.release();
            });
            m_wake.wakeAll();
        }
        done.acquire();
    }

protected:
    void run() override
    {
        StandinPlace place;
        place.writes = m_writes;
        if (!m_makePlace(place, &m_error) && m_error.isEmpty())
            m_error = QStringLiteral("a worker could not be made ready");
        m_ready.release();
        if (!m_error.isEmpty())
            return;
        for (;;) {
            StandinWorkers::Task task;
            {
                QMutexLocker lock(&m_mutex);
                while (!m_stop && !m_task && m_between.empty())
                    m_wake.wait(&m_mutex);
                // Queued work goes before the handed task, and a stop is obeyed only once both are
                // empty.
                if (!m_between.empty()) {
                    task = std::move(m_between.front());
                    m_between.pop_front();
                } else if (m_task) {
                    task = std::move(m_task);
                    // A moved-from std::function is not sure to be empty, so the slot is cleared
                    // by hand.
                    m_task = nullptr;
                } else {
                    return;
                }
            }
            task(place);
        }
    }

private:
    const bool m_writes;
    StandinWorkers::MakePlace m_makePlace;
    QString m_error;
    QSemaphore m_ready;
    QMutex m_mutex;
    QWaitCondition m_wake;
    bool m_stop = false;
    StandinWorkers::Task m_task;
    std::deque<StandinWorkers::Task> m_between;
};

StandinWorkers::StandinWorkers(int readers, MakePlace makePlace)
    : m_readers(qMax(1, readers))
    , m_makePlace(std::move(makePlace))
{}

StandinWorkers::~StandinWorkers()
{
    // Each thread finishes its task, then ends; the writer last, so that what readers handed on
    // is written.
    m_threads.clear();
}

bool StandinWorkers::start(QString *error)
{
    for (int i = 0; i <= m_readers; ++i) {
        m_threads.push_back(std::make_unique<StandinWorkerThread>(i == m_readers, m_makePlace));
        m_busy.push_back(false);
        if (!m_threads.back()->begin(error))
            return false;
    }
    return true;
}

void StandinWorkers::run(int worker, Task task)
{
    m_busy[worker] = true;
    m_threads.at(worker)->hand(std::move(task));
}

void StandinWorkers::runOnWriter(const Task &task)
{
    m_threads.at(writer())->between(task);
}

void StandinWorkers::runOnWriterLater(Task task)
{
    m_threads.at(writer())->later(std::move(task));
}
