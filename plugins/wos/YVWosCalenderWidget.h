#ifndef YVWOSCALENDERWIDGET_H
#define YVWOSCALENDERWIDGET_H

#include "YVQWidget.h"

#include <QList>
#include <QVariantMap>

class QWebEngineView;

// What the calendar page may reach of the widget, published to it as "qCalendar": the events to
// show and today's date (JSON text) and the two calls the page makes back. Nothing else of the
// widget is exposed.
class YVWosCalendarBridge : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString events READ events NOTIFY eventsChanged)
    Q_PROPERTY(QString labels READ labels CONSTANT)
    Q_PROPERTY(QString today READ today NOTIFY todayChanged)
public:
    explicit YVWosCalendarBridge(QObject *parent);
    QString events() const;
    // The client's today (the server's day, YVQClock), never the page's own clock: JSON
    // {"date": "yyyy-MM-dd"}.
    QString today() const;
    // Tells the page when the client's day has changed since it last said it.
    void checkToday();
    // The page's own texts in the interface language (JSON: "today", and "weekdays" from Sunday).
    QString labels() const;
    void setEvents(const QString &events);
    QString shownTitles() const;

signals:
    void eventsChanged(QString events);
    void todayChanged(QString today);
    void clicked(QString woNo);

public slots:
    // The page: the user clicked the event with this id.
    void eventClicked(const QString &id);
    // The page: these titles (a JSON array) are on show now.
    void pageShown(const QString &titles);

private:
    QString m_events = QStringLiteral("[]");
    QString m_shown;
    QString m_today;
};

// The work orders of the management window's list on a month calendar (a local page of our own
// in a web view), each on its plan date under its code and name. A click on one selects it for
// the detail and part panes. The events travel to the page as JSON through the web channel; the
// page puts them in as text, so nothing in a work order can run as script.
class YVWosCalenderWidget : public YVQWidget
{
    Q_OBJECT
    Q_PROPERTY(QString shownTitles READ shownTitles)
public:
    explicit YVWosCalenderWidget(QWidget *parent);

    // The events of a list of work orders (keys "woNo", "woCd", "woName", "woPlanDate",
    // "woContent", "jobClassName", "compNo") as the page takes them: a JSON array of objects with
    // id, title ("code-name"), start ("yyyy-MM-dd"), equNo, jobDesc and jobClass.
    static QString eventsOf(const QList<QVariantMap> &workOrders);
    Q_INVOKABLE QString eventsOfList(const QVariantList &workOrders) const;
    // The titles the page reports on show (a JSON array), for a look from outside.
    QString shownTitles() const;
    QWebEngineView *view() const;

signals:
    void selectedDayWosSignal(QString woNo);
    // The equipment of the work order clicked (its "compNo"), right after selectedDayWosSignal.
    void selectedDayEquSignal(QString compNo);

public slots:
    // The calendar shows exactly these work orders (none for an empty list).
    void getWosInfo(QList<QVariantMap> workOrders);

private:
    void eventClicked(const QString &woNo);

    QWebEngineView *m_view;
    YVWosCalendarBridge *m_bridge;
    // The work orders on show, for what a click needs beside the work-order number.
    QList<QVariantMap> m_workOrders;
    // How many lists were given, so that only the last one's events reach the page.
    quint64 m_given = 0;
};

#endif
