/*
 * Takes a pending request's notify away from the window and listens to it here, so an arrival only
 * sets a flag. release() then gives the connection back and calls the window's finishing slot
 * itself, because the notify it missed does not come again.
 */
#include "YVTestHeldAnswer.h"

#include "YVTestWait.h"

#include "YVQAppWinBase.h"

#include <YVQSignalObject.h>

YVTestHeldAnswer::YVTestHeldAnswer(YVQAppWinBase *window, const QString &key)
    : m_window(window)
    , m_key(key)
{
    if (!window || !window->pendingRequest(key))
        return;
    m_request = window->pendingRequest(key);
    // The window hears of the answer through the request's notify: it hears now of nobody.
    disconnect(m_request.data(), &YVQSignalObject::notify, window, nullptr);
    connect(m_request.data(), &YVQSignalObject::notify, this, [this] { m_arrived = true; });
}

YVTestHeldAnswer::~YVTestHeldAnswer() = default;

bool YVTestHeldAnswer::isHolding() const
{
    return m_request;
}

bool YVTestHeldAnswer::hasArrived() const
{
    return m_arrived;
}

bool YVTestHeldAnswer::waitForArrival()
{
    return yvTestWaitFor([this] { return m_arrived || !m_request; }, YVTestWaitMs) && m_arrived && m_request;
}

bool YVTestHeldAnswer::release()
{
    // A window that has asked again under the same key holds a different request, so the old
    // answer is not delivered in its place.
    if (!m_request || !m_window || !m_arrived || m_window->pendingRequest(m_key) != m_request)
        return false;
    disconnect(m_request.data(), &YVQSignalObject::notify, this, nullptr);
    connect(m_request.data(), &YVQSignalObject::notify, m_window.data(), &YVQAppWinBase::deRequestFinished);
    m_window->deRequestFinished(m_request.data());
    return true;
}
