/*
 * A single-shot timer puts off disabling the widget, and stop() either cancels the running timer
 * or enables the widget again.
 */
#include "YVQWaitingMark.h"

#include <QTimer>
#include <QWidget>

YVQWaitingMark::YVQWaitingMark(QWidget *shown)
    : QObject(shown)
    , m_shown(shown)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(DelayMs);
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (!m_shown || m_marked)
            return;
        m_marked = true;
        m_shown->setEnabled(false);
    });
}

void YVQWaitingMark::start()
{
    // Starting a running timer begins the delay afresh: a second question 100 ms later is marked
    // 150 ms after itself.
    if (!m_marked)
        m_timer->start();
}

void YVQWaitingMark::stop()
{
    m_timer->stop();
    if (!m_marked)
        return;
    m_marked = false;
    if (m_shown)
        m_shown->setEnabled(true);
}

bool YVQWaitingMark::isMarked() const
{
    return m_marked;
}
