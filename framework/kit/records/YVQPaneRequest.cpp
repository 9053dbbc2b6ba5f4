#include "YVQPaneRequest.h"

#include "YVQAppWinBase.h"
#include "YVQRecordFamily.h"
#include "YVQReply.h"

#include "YVQSignalObject.h"

namespace {
// Questions are numbered across every pane, so that a number tells which was asked last.
quint64 g_questions = 0;
} // namespace

YVQPaneRequest::YVQPaneRequest(QObject *pane, YVQAppWinBase *window)
    : QObject(pane)
    , m_pane(pane)
    , m_window(window)
{
    if (window)
        connect(window, &YVQAppWinBase::requestEnd, this, &YVQPaneRequest::requestEnded);
}

YVQPaneRequest::~YVQPaneRequest() = default;

YVQAppWinBase *YVQPaneRequest::window() const
{
    return m_window;
}

const char *YVQPaneRequest::className() const
{
    return m_pane->metaObject()->className();
}

void YVQPaneRequest::debug(const QString &text) const
{
    qDebug("%s: %s", className(), qUtf8Printable(text));
}

void YVQPaneRequest::warning(const QString &text) const
{
    qWarning("%s: %s", className(), qUtf8Printable(text));
}

bool YVQPaneRequest::send(const YVQRequestSpec &request, const QString &module,
                          const QMap<QString, QString> &params, Mode mode)
{
    if (!m_window) {
        warning(QStringLiteral("Parent window is NULL, could not exec data request."));
        return false;
    }
    if (request.id.isEmpty())
        return false;
    const Queued queued{request, module, params, ++g_questions};
    const QPointer<QObject> sent = m_sent.value(request.id);
    const bool own = sent && m_window->pendingRequest(request.id) == sent;
    if (m_window->isOut(request.id)) {
        if (mode == Once) {
            warning(request.id + QStringLiteral(" request could not be sent."));
            return false;
        }
        if (!own) {
            // Another pane's request is out under the name: this one goes once that answer has
            // been delivered.
            m_queued.insert(request.id, queued);
            m_waiting.insert(request.id);
            m_asked.insert(request.id, Question{queued.number, params});
            return true;
        }
        // The pane's own earlier question: nobody wants its answer now.
        withdrawOwn(request.id);
    }
    // An older request still queued under the name (its turn had not come when the name was
    // freed) is superseded by this one: it must not go out after it, nor make its answer stale.
    m_queued.remove(request.id);
    return sendNow(queued);
}

bool YVQPaneRequest::sendNow(const Queued &queued)
{
    const QString &id = queued.request.id;
    const QString service = queued.request.service.isEmpty() ? id : queued.request.service;
    m_asked.insert(id, Question{queued.number, queued.params});
    if (!m_window || !m_window->request(id, queued.module, service, queued.request.listKey, queued.params)) {
        m_waiting.remove(id);
        m_sent.remove(id);
        warning(id + QStringLiteral(" request could not be sent."));
        return false;
    }
    m_waiting.insert(id);
    m_sent.insert(id, m_window->pendingRequest(id));
    debug(id + QStringLiteral(" request has been sent."));
    return true;
}

void YVQPaneRequest::withdrawOwn(const QString &id)
{
    const QPointer<QObject> sent = m_sent.take(id);
    if (sent && m_window && m_window->pendingRequest(id) == sent)
        m_window->withdraw(id);
}

bool YVQPaneRequest::isWaiting(const QString &id) const
{
    return m_waiting.contains(id);
}

YVQPaneRequest::Question YVQPaneRequest::question(const QString &id) const
{
    return m_asked.value(id);
}

bool YVQPaneRequest::accept(const QString &id, YVQReply *reply)
{
    if (!reply || !m_waiting.contains(id) || m_queued.contains(id))
        return false;
    m_waiting.remove(id);
    debug(id + QStringLiteral(" request got reply."));
    return true;
}

void YVQPaneRequest::forgetAll()
{
    for (const QString &id : m_sent.keys())
        withdrawOwn(id);
    m_waiting.clear();
    m_queued.clear();
}

void YVQPaneRequest::forget(const QString &id)
{
    withdrawOwn(id);
    m_waiting.remove(id);
    m_queued.remove(id);
}

bool YVQPaneRequest::succeeded(const QString &id, YVQReply *reply) const
{
    if (reply && reply->rtnStatus() == YVQReplySuccess)
        return true;
    warning(id + QStringLiteral(" rtnStatus is not successful."));
    return false;
}

void YVQPaneRequest::requestEnded(const QString &id)
{
    if (!m_queued.contains(id))
        return;
    // The window frees the name once this answer has been delivered to every receiver.
    QMetaObject::invokeMethod(
        this,
        [this, id] {
            if (!m_queued.contains(id))
                return;
            if (m_window && m_window->isOut(id))
                return; // still out (another pane asked again first): wait for the next answer
            const Queued queued = m_queued.take(id);
            sendNow(queued);
        },
        Qt::QueuedConnection);
}
