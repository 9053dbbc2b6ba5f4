/*
 * Keeps the process's one session pointer, set through setInstance() and read by the static
 * lookups.
 */
#include "YVQSession.h"

namespace {
YVQSession *s_session = nullptr;
}

YVQSession::YVQSession(QObject *parent)
    : QObject(parent)
{}

YVQSession::~YVQSession()
{
    // A session already replaced by another must not clear the newer one's registration as it
    // goes.
    if (s_session == this)
        s_session = nullptr;
}

YVQSession *YVQSession::instance()
{
    return s_session;
}

QString YVQSession::sessionValue(const QString &key)
{
    return s_session ? s_session->getAppSession(key).toString() : QString();
}

void YVQSession::setInstance(YVQSession *session)
{
    s_session = session;
}
