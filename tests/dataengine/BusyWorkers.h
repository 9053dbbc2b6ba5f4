#ifndef BUSYWORKERS_H
#define BUSYWORKERS_H

#include "YVQAside.h"

#include <QCoreApplication>
#include <QSemaphore>

// Keeps every worker of the pool the work set aside runs on busy until free() (or the end of the
// scope): what is set aside meanwhile waits, however often the event loop comes round.
class BusyWorkers
{
public:
    BusyWorkers()
    {
        const int workers = YVQAside::pool()->maxThreadCount();
        for (int i = 0; i < workers; ++i) {
            YVQAside::pool()->start([this] {
                m_started.release();
                m_free.acquire();
                m_left.release();
            });
        }
        m_started.acquire(workers);
        m_workers = workers;
    }
    ~BusyWorkers() { free(); }
    BusyWorkers(const BusyWorkers &) = delete;
    BusyWorkers &operator=(const BusyWorkers &) = delete;
    // Returns once every worker has let go of this object: another one made right after (in the
    // same place of the stack) must not find them still waiting on its semaphores.
    void free()
    {
        m_free.release(m_workers);
        m_left.acquire(m_workers);
        m_workers = 0;
    }

    // Turns of the event loop, each serving what is posted.
    static void turns(int count)
    {
        for (int i = 0; i < count; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            QCoreApplication::sendPostedEvents();
        }
    }

private:
    QSemaphore m_started;
    QSemaphore m_free;
    QSemaphore m_left;
    int m_workers = 0;
};

#endif
