/*
 * Runs a worker thread that opens its own connection modelled on the source store's and calls
 * copyLog() when asked. start() blocks until run() has reported whether that connection opened;
 * afterwards request() only raises a flag under the mutex and wakes the worker. The destructor
 * raises the stop flag, which wins over a pending request, and waits for the thread.
 */
#include "StandinCheckpointer.h"

#include "StandinStore.h"

#include <QThread>

StandinCheckpointer::StandinCheckpointer(const StandinStore &source)
    : m_source(source)
{}

StandinCheckpointer::~StandinCheckpointer()
{
    if (!m_thread)
        return;
    {
        QMutexLocker lock(&m_mutex);
        m_stop = true;
        m_wake.wakeAll();
    }
    m_thread->wait();
}

bool StandinCheckpointer::start(QString *error)
{
    m_thread.reset(QThread::create([this] { run(); }));
    m_thread->start();
    QMutexLocker lock(&m_mutex);
    while (!m_started)
        m_ready.wait(&m_mutex);
    if (!m_error.isEmpty() && error)
        *error = m_error;
    return m_error.isEmpty();
}

void StandinCheckpointer::request()
{
    QMutexLocker lock(&m_mutex);
    m_asked = true;
    m_wake.wakeAll();
}

int StandinCheckpointer::copies() const
{
    QMutexLocker lock(&m_mutex);
    return m_copies;
}

void StandinCheckpointer::run()
{
    // The connection lives on this thread, as every connection lives on the thread that uses it.
    StandinStore store;
    QString error;
    const bool opened = store.openLike(m_source, true, &error);
    {
        QMutexLocker lock(&m_mutex);
        m_error = opened ? QString() : QStringLiteral("the checkpoints' connection: %1").arg(error);
        m_started = true;
        m_ready.wakeAll();
        if (!opened)
            return;
    }
    for (;;) {
        {
            QMutexLocker lock(&m_mutex);
            while (!m_asked && !m_stop)
                m_wake.wait(&m_mutex);
            if (m_stop)
                return;
            // Cleared before the copy, not after it, so that a request arriving while copyLog()
            // runs is kept and brings another pass.
            m_asked = false;
        }
        store.copyLog();
        QMutexLocker lock(&m_mutex);
        ++m_copies;
    }
}
