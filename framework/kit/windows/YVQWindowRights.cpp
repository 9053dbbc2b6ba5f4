/*
 * Asks the server for the action names granted under a window code and shows or hides registered
 * widgets accordingly. ask() drops the earlier grants and hides the widgets before it sends;
 * reply() stores the names or the refusal and sets visibility again. gate() may be called before
 * or after the answer, as it applies the present state at once and keeps the widget for later
 * changes.
 */
#include "YVQWindowRights.h"

#include "YVQAppWinBase.h"
#include "YVQReply.h"

#include <QMap>
#include <QWidget>

namespace {
const char *const kRightsKey = "YVQAppMainWin_GetActionList";
}

YVQWindowRights::YVQWindowRights(YVQAppWinBase *window)
    : QObject(window)
    , m_window(window)
{
    if (window)
        connect(window, &YVQAppWinBase::requestEnd, this, &YVQWindowRights::reply);
}

YVQWindowRights::~YVQWindowRights() = default;

bool YVQWindowRights::ask(const QString &code)
{
    // State and grants are reset before the request goes out; done afterwards, this would wipe an
    // answer that arrived during the call.
    m_state = Pending;
    m_granted.clear();
    applyGates();
    QMap<QString, QString> params;
    params.insert(QStringLiteral("uiResourceName"), code);
    const bool sent = m_window && m_window->request(QLatin1String(kRightsKey), QStringLiteral("auth"),
                                                    QLatin1String(kRightsKey),
                                                    QStringLiteral("authUiResourceList"), params);
    qDebug("YVQAppMainWin: YVQAppMainWin_GetActionList request has been sent");
    if (sent)
        return true;
    qWarning("YVQAppMainWin: YVQAppMainWin_GetActionList could not be sent for %s; its actions stay hidden.",
             qUtf8Printable(code));
    // An earlier question still out answers for this one; without it no answer will come.
    if (!m_window || !m_window->isPending(QLatin1String(kRightsKey)))
        m_state = Refused;
    return false;
}

YVQWindowRights::State YVQWindowRights::state() const
{
    return m_state;
}

bool YVQWindowRights::isGranted(const QString &name) const
{
    return m_state == Granted && !name.isEmpty() && m_granted.contains(name);
}

void YVQWindowRights::gate(QWidget *widget, const QString &name)
{
    if (!widget)
        return;
    // Gates are applied in the order added, so for a widget gated twice the last name decides.
    m_gates.append({widget, name});
    widget->setVisible(isGranted(name));
}

void YVQWindowRights::applyGates()
{
    // A widget deleted meanwhile leaves a null pointer; it must be dropped here because the loop
    // below dereferences without a check.
    m_gates.removeIf([](const QPair<QPointer<QWidget>, QString> &gate) { return gate.first.isNull(); });
    for (const auto &gate : std::as_const(m_gates))
        gate.first->setVisible(isGranted(gate.second));
}

void YVQWindowRights::reply(const QString &key, YVQReply *reply)
{
    if (!reply || key != QLatin1String(kRightsKey))
        return;
    qDebug("YVQAppMainWin: YVQAppMainWin_GetActionList request got reply.");
    m_granted.clear();
    if (reply->rtnStatus() != YVQReplySuccess) {
        qWarning("YVQAppMainWin: YVQAppMainWin_getAuth rtnStatus is not successful.");
        m_state = Refused;
        applyGates();
        emit answered(false);
        return;
    }
    // The body is the list of granted resources (a single record may come as a bare map). A record
    // without a name grants nothing.
    const QVariant body = reply->bodyData();
    // A bare map becomes a list of one. An empty body becomes one record that is no map and is
    // skipped, so the state ends as Granted with no names.
    const QVariantList records =
        body.typeId() == QMetaType::QVariantList ? body.toList() : QVariantList{body};
    for (const QVariant &record : records) {
        if (record.typeId() == QMetaType::QVariantMap)
            m_granted.insert(record.toMap().value(QStringLiteral("uiResourceName")).toString());
    }
    m_granted.remove(QString());
    m_state = Granted;
    // State and names must be set by now, since isGranted() reads both; listeners of answered()
    // then find the widgets already shown or hidden.
    applyGates();
    emit answered(true);
}
