/*
 * Turns a list of work orders into calendar events and shows them in a local web page. The widget
 * makes the JSON on a worker and gives it to the bridge, whose properties and notify signals carry
 * it over the web channel to the page. Clicks come back the other way: the page calls the bridge,
 * the bridge emits its signal, and the widget looks the order up in its own copy of the list. The
 * bridge also checks the date once a minute, so a page left open moves on to the new day.
 */
#include "YVWosCalenderWidget.h"

#include "YVQClock.h"
#include "YVQWebLinkPage.h"

#include <YVQAside.h>
#include <YVQInstallRoot.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebChannel>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {
// How often the calendar looks whether the client's day has changed (midnight passed).
constexpr int kTodayCheckMs = 60 * 1000;

QString todayJson()
{
    const QJsonObject today{{QStringLiteral("date"), YVQClock::today().toString(QStringLiteral("yyyy-MM-dd"))}};
    return QString::fromUtf8(QJsonDocument(today).toJson(QJsonDocument::Compact));
}
} // namespace

// The date is taken once here, so the first tick of the timer already has a value to compare with
// and emits only if the day has really changed.
YVWosCalendarBridge::YVWosCalendarBridge(QObject *parent)
    : QObject(parent)
    , m_today(todayJson())
{
    auto *timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &YVWosCalendarBridge::checkToday);
    timer->start(kTodayCheckMs);
}

QString YVWosCalendarBridge::today() const
{
    return m_today;
}

void YVWosCalendarBridge::checkToday()
{
    const QString today = todayJson();
    if (today == m_today)
        return;
    // Stored before the signal goes out, so a receiver that reads today() in answer gets the new
    // date.
    m_today = today;
    emit todayChanged(today);
}

QString YVWosCalendarBridge::events() const
{
    return m_events;
}

void YVWosCalendarBridge::setEvents(const QString &events)
{
    // A list that comes just after midnight can be ahead of the next tick by up to 60 seconds.
    // Checking here first announces the new day before the events that are shown against it.
    checkToday();
    m_events = events;
    emit eventsChanged(events);
}

QString YVWosCalendarBridge::labels() const
{
    // The position in the array is the weekday, 0 for Sunday to 6 for Saturday, so the order must
    // stay as it is in every language.
    const QJsonArray weekdays = {tr("Sun"), tr("Mon"), tr("Tue"), tr("Wed"), tr("Thu"), tr("Fri"), tr("Sat")};
    const QJsonObject labels{{QStringLiteral("today"), tr("Today")}, {QStringLiteral("weekdays"), weekdays}};
    return QString::fromUtf8(QJsonDocument(labels).toJson(QJsonDocument::Compact));
}

QString YVWosCalendarBridge::shownTitles() const
{
    return m_shown;
}

void YVWosCalendarBridge::eventClicked(const QString &id)
{
    if (!id.isEmpty())
        emit clicked(id);
}

void YVWosCalendarBridge::pageShown(const QString &titles)
{
    m_shown = titles;
}

YVWosCalenderWidget::YVWosCalenderWidget(QWidget *parent)
    : YVQWidget(parent)
    , m_view(new QWebEngineView(this))
    , m_bridge(new YVWosCalendarBridge(this))
{
    setObjectName(QStringLiteral("QCalendar"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_view->setObjectName(QStringLiteral("webView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);

    // The page needs its script and nothing else: no plug-ins, no reach from the local page to
    // the network, no links followed inside the view.
    auto *page = new YVQWebLinkPage(m_view);
    m_view->setPage(page);
    QWebEngineSettings *settings = page->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    m_view->setContextMenuPolicy(Qt::NoContextMenu);

    // The channel's own script goes in before the page's, so the page finds it.
    QFile channelScript(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (channelScript.open(QIODevice::ReadOnly)) {
        QWebEngineScript script;
        script.setName(QStringLiteral("qwebchannel"));
        script.setSourceCode(QString::fromUtf8(channelScript.readAll()));
        // Creation time puts the script ahead of the scripts of the page, and the main world
        // shares its globals with them. In an isolated world the page would not see QWebChannel.
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::MainWorld);
        page->scripts().insert(script);
    } else {
        qWarning("YVWosCalenderWidget: the web channel script is missing");
    }
    auto *channel = new QWebChannel(page);
    // The page looks the bridge up by this exact name. The object is registered and the channel
    // set before load() below, so both are in place when the page's script connects.
    channel->registerObject(QStringLiteral("qCalendar"), m_bridge);
    page->setWebChannel(channel);
    connect(m_bridge, &YVWosCalendarBridge::clicked, this, &YVWosCalenderWidget::eventClicked);

    const QString file = YVQInstallRoot::filePath(QStringLiteral("data/wos/calendar.html"));
    if (QFileInfo::exists(file))
        m_view->load(QUrl::fromLocalFile(file));
    else
        qWarning("YVWosCalenderWidget: the calendar page %s is missing", qPrintable(file));
}

// Static and without access to the widget's members, because getWosInfo() runs it away from the
// GUI thread.
QString YVWosCalenderWidget::eventsOf(const QList<QVariantMap> &workOrders)
{
    QJsonArray events;
    for (const QVariantMap &order : workOrders) {
        const auto text = [&order](const char *key) { return order.value(QLatin1String(key)).toString(); };
        // The date part only, whatever time the server adds.
        const QDate start = QDate::fromString(text("woPlanDate").left(10), Qt::ISODate);
        // "2024-05-03 08:00:00" is cut to "2024-05-03" and accepted. An order whose plan date is
        // empty or unreadable has no day to stand on and is left out of the calendar, though it
        // stays in m_workOrders.
        if (!start.isValid())
            continue;
        // Code "A1" and name "Pump" give the title "A1-Pump"; the dash is there even when one of
        // the two is empty. A missing key becomes an empty string, not an error.
        events.append(QJsonObject{{QStringLiteral("id"), text("woNo")},
                                  {QStringLiteral("title"), QString(text("woCd") + QLatin1Char('-') + text("woName"))},
                                  {QStringLiteral("start"), start.toString(QStringLiteral("yyyy-MM-dd"))},
                                  {QStringLiteral("equNo"), text("compNo")},
                                  {QStringLiteral("jobDesc"), text("woContent")},
                                  {QStringLiteral("jobClass"), text("jobClassName")}});
    }
    return QString::fromUtf8(QJsonDocument(events).toJson(QJsonDocument::Compact));
}

QString YVWosCalenderWidget::eventsOfList(const QVariantList &workOrders) const
{
    QList<QVariantMap> list;
    for (const QVariant &order : workOrders)
        list.append(order.toMap());
    return eventsOf(list);
}

QString YVWosCalenderWidget::shownTitles() const
{
    return m_bridge->shownTitles();
}

QWebEngineView *YVWosCalenderWidget::view() const
{
    return m_view;
}

void YVWosCalenderWidget::getWosInfo(QList<QVariantMap> workOrders)
{
    // An empty list empties the calendar too: the work orders of an earlier search (another ship,
    // another period) must not stay on show as if they were this one's.
    m_workOrders = workOrders;
    // Thousands of work orders make their events on a worker, so that the window goes on answering;
    // of two lists given one after the other only the later reaches the page.
    const quint64 given = ++m_given;
    // The lambda holds its own copy of the list, so a later call may replace m_workOrders while
    // the worker is still reading.
    YVQAside::run<QString>(
        this, [workOrders] { return eventsOf(workOrders); },
        [this, given](QString events) {
            // If list 1 is still being made when list 2 arrives, m_given is 2. The result of list
            // 1 then carries 1, does not match and is dropped, whichever of them finishes first.
            if (given == m_given)
                m_bridge->setEvents(events);
        });
}

// The work-order number is passed on before the lookup, so it goes out even when the list no
// longer holds that order. This can happen because m_workOrders changes at once while the page
// keeps the old events until the worker is done; the equipment signal is then left out. With
// duplicate numbers the first entry counts.
void YVWosCalenderWidget::eventClicked(const QString &woNo)
{
    emit selectedDayWosSignal(woNo);
    for (const QVariantMap &order : qAsConst(m_workOrders)) {
        if (order.value(QStringLiteral("woNo")).toString() == woNo) {
            emit selectedDayEquSignal(order.value(QStringLiteral("compNo")).toString());
            return;
        }
    }
}
