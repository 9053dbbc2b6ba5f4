// The calendar tab of "Wos. Management": the list's work orders appear on their plan dates, a
// click selects one for the detail, an order that leaves the list leaves the calendar, and names
// full of quotes and markup stay text.
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQAppMainWin.h"
#include "YVQClock.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQReply.h"
#include "YVQShipSelect.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQRadioButton.h"
#include "YVQSearch.h"
#include "YVQToolBar.h"

#include "YVStandinServer.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include "YVTestPath.h"
#include <memory>

using namespace YVTestPanes;

namespace {
// Marks the calendar's own texts as a translation would change them.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) == "YVWosCalendarBridge")
            return QStringLiteral("<%1>").arg(QString::fromUtf8(source));
        return QString();
    }
    bool isEmpty() const override { return false; }
};
} // namespace

class TstWosCalendar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void eventsAsData_data();
    void eventsAsData();
    void listOnCalendarAndClick();
    void cancelledOrderLeavesTheCalendar();
    void searchedRowsOnTheCalendar();
    void namesStayText();
    void pageTextsInTheInterfaceLanguage();
    void todayIsTheClients();

private:
    // What the page's script gives for the expression, once it gives `expected` (else the last).
    QString pageSays(const QString &expression, const QString &expected);
    MarkingTranslator m_translator;
    QObject *calendar() const { return find(m_win, "QCalendar"); }
    QStringList shownTitles() const;
    bool show(const QVariantList &orders);

    YVTestEnv m_env{yvTestPath(YV_WOS_PLUGIN), QStringLiteral("Yorvan.TivApp.Wos")};
    QPointer<YVQAppMainWin> m_win;
};

void TstWosCalendar::initTestCase()
{
    QString error;
    QCoreApplication::installTranslator(&m_translator);
    QVERIFY(QDir().mkpath(m_env.root() + QStringLiteral("/data/wos")));
    QVERIFY(QFile::copy(yvTestPath(YV_WOS_CALENDAR_PAGE),
                        m_env.root() + QStringLiteral("/data/wos/calendar.html")));
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    m_env.open(QStringLiteral("WOS_WosManagementInfo"));
    m_win = qobject_cast<YVQAppMainWin *>(m_env.window(QStringLiteral("Wos. Management")));
    QVERIFY(m_win);
    QVERIFY(calendar());
}

void TstWosCalendar::cleanupTestCase()
{
    delete m_win.data();
    m_env.stop();
}

QStringList TstWosCalendar::shownTitles() const
{
    QStringList titles;
    for (const QJsonValue &v :
         QJsonDocument::fromJson(calendar()->property("shownTitles").toString().toUtf8()).array())
        titles.append(v.toString());
    return titles;
}

void TstWosCalendar::eventsAsData_data()
{
    QTest::addColumn<QString>("planDate");
    QTest::addColumn<QString>("start");
    QTest::newRow("year end") << "2010-12-31"
                              << "2010-12-31";
    QTest::newRow("january") << "2010-01-05"
                             << "2010-01-05";
    QTest::newRow("with time") << "2010-05-09 00:00:00"
                               << "2010-05-09";
    QTest::newRow("no date") << ""
                             << "";
}

void TstWosCalendar::eventsAsData()
{
    QFETCH(QString, planDate);
    QFETCH(QString, start);
    const QVariantMap order{
        {"woNo", "12"},  {"compNo", "7"},    {"woContent", "Check"},  {"jobClassName", "Timed"},
        {"woCd", "WO1"}, {"woName", "Pump"}, {"woPlanDate", planDate}};
    QString json;
    QVERIFY(QMetaObject::invokeMethod(calendar(), "eventsOfList", Q_RETURN_ARG(QString, json),
                                      Q_ARG(QVariantList, QVariantList{order})));
    const QJsonArray events = QJsonDocument::fromJson(json.toUtf8()).array();
    if (start.isEmpty()) {
        // A work order without a plan date has no day to stand on.
        QCOMPARE(events.size(), 0);
        return;
    }
    QCOMPARE(events.size(), 1);
    const QJsonObject e = events.at(0).toObject();
    QCOMPARE(e.value("id").toString(), QStringLiteral("12"));
    QCOMPARE(e.value("title").toString(), QStringLiteral("WO1-Pump"));
    QCOMPARE(e.value("start").toString(), start);
    QCOMPARE(e.value("equNo").toString(), QStringLiteral("7"));
    QCOMPARE(e.value("jobDesc").toString(), QStringLiteral("Check"));
    QCOMPARE(e.value("jobClass").toString(), QStringLiteral("Timed"));
}

void TstWosCalendar::listOnCalendarAndClick()
{
    auto *list = find<YVQRecordListPane>(m_win, "wosInfoList");
    find<YVQRadioButton>(m_win, "wosAll")->setChecked(true);
    m_win->findChild<YVQShipSelect *>()->changeByKey(QStringLiteral("S002"), QStringLiteral("S002"));
    QTRY_VERIFY_WITH_TIMEOUT(rows(list) >= 5, YVTestWaitMs);
    // The page has shown the list's work orders of the month it opened on.
    QTRY_VERIFY_WITH_TIMEOUT(!shownTitles().isEmpty(), YVTestWaitMs);
    const QString first = shownTitles().first();
    QVERIFY(first.startsWith(QLatin1String("WO-")));

    // A click on an event selects its work order for the detail; the list keeps its row.
    const QString rowBefore = list->currentKey();
    QSignalSpy clicked(calendar(), SIGNAL(selectedDayWosSignal(QString)));
    auto *view = calendar()->findChild<QWebEngineView *>();
    view->page()->runJavaScript(QStringLiteral("document.querySelectorAll('.event')[0].click();"));
    QVERIFY(clicked.wait(YVTestWaitMs));
    const QString woNo = clicked.at(0).at(0).toString();
    QVERIFY(!woNo.isEmpty());
    auto *detail = find<YVQRecordDetailPane>(m_win, "wosInfoDetail");
    QTRY_COMPARE_WITH_TIMEOUT(detail->currentKey(), woNo, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(detail->fieldText(QStringLiteral("woCd")) + QLatin1Char('-') +
                                  detail->fieldText(QStringLiteral("woName")),
                              first, YVTestWaitMs);
    QCOMPARE(list->currentKey(), rowBefore);
}

// A work order cancelled from the command strip leaves the list by its one-row refresh (the list is
// not read whole), and the calendar follows the list: its event goes.
void TstWosCalendar::cancelledOrderLeavesTheCalendar()
{
    auto *list = find<YVQRecordListPane>(m_win, "wosInfoList");
    find<YVQRadioButton>(m_win, "wosAll")->setChecked(true);
    m_win->findChild<YVQShipSelect *>()->changeByKey(QStringLiteral("S002"), QStringLiteral("S002"));
    const QString listGet = QStringLiteral("YVWosInfoList_GetInfoList");
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(listGet) && rows(list) >= 5, YVTestWaitMs);
    // A commanded order planned in the month the calendar shows.
    const QVariantMap order =
        m_env.server()->record(QStringLiteral("wos_work_order"), QStringLiteral("WO113"));
    QCOMPARE(order.value("woStatusCd").toString(), QStringLiteral("100002"));
    const QString title =
        order.value("woCd").toString() + QLatin1Char('-') + order.value("woName").toString();
    QTRY_VERIFY_WITH_TIMEOUT(shownTitles().contains(title), YVTestWaitMs);

    QVERIFY(selectRow(list, order.value("woCd").toString()));
    QSignalSpy answers(m_win.data(), &YVQAppWinBase::requestEnd);
    const int before = int(m_win->childWins().size());
    find(m_win, "wosCommandSelect")
        ->findChild<YVQToolBar *>()
        ->findActionByName(QStringLiteral("CANCLE"))
        ->trigger();
    QCOMPARE(int(m_win->childWins().size()), before + 1);
    auto *dialog = qobject_cast<YVQRecordDialog *>(m_win->childWins().last());
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), int(YVQRecordDialog::StateReady), YVTestWaitMs);
    fill(dialog, {{"memo", "Not needed"}});
    save(dialog);

    QTRY_VERIFY_WITH_TIMEOUT(!shownTitles().contains(title), YVTestWaitMs);
    QCOMPARE(
        m_env.server()->record(QStringLiteral("wos_work_order"), QStringLiteral("WO113")).value("woStatusCd"),
        QVariant(QStringLiteral("100006")));
    QCOMPARE(rowOf(list, order.value("woCd").toString()), -1);
    QVERIFY(!shownTitles().isEmpty());
    QStringList read;
    for (const QList<QVariant> &answer : answers)
        read << answer.at(0).toString();
    QVERIFY2(read.contains(listGet + QStringLiteral("/row")) && !read.contains(listGet),
             qPrintable(read.join(QStringLiteral(", "))));
    YVQDialogSeam::reset();
}

// A search shows on the calendar the orders it keeps in the list, in their status's colour as in
// the list; cleared, every order of the list again.
void TstWosCalendar::searchedRowsOnTheCalendar()
{
    auto *list = find<YVQRecordListPane>(m_win, "wosInfoList");
    find<YVQRadioButton>(m_win, "wosAll")->setChecked(true);
    m_win->findChild<YVQShipSelect *>()->changeByKey(QStringLiteral("S002"), QStringLiteral("S002"));
    const QString listGet = QStringLiteral("YVWosInfoList_GetInfoList");
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(listGet) && rows(list) >= 5, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(shownTitles().size() > 1, YVTestWaitMs);
    const QStringList all = shownTitles();
    // The row of the first order on the calendar (its title is the code, a dash and the name).
    int row = -1;
    for (int r = 0; r < rows(list) && row < 0; ++r) {
        if (all.first().startsWith(cell(list, r, 0) + QLatin1Char('-')))
            row = r;
    }
    QVERIFY2(row >= 0, qPrintable(all.first()));
    const QString code = cell(list, row, 0);
    const QVariant colour = list->getTableView()->model()->index(row, 0).data(Qt::BackgroundRole);
    QVERIFY(colour.isValid());

    YVQSearch *search = list->getSearchBar();
    auto *chooser = search->findChild<QComboBox *>();
    auto *text = search->findChild<QLineEdit *>();
    chooser->setCurrentIndex(chooser->findData(QStringLiteral("woCd")));
    text->setText(code);
    QTest::keyClick(text, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(rows(list), 1, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(shownTitles(), QStringList{all.first()}, YVTestWaitMs);
    QCOMPARE(list->getTableView()->model()->index(0, 0).data(Qt::BackgroundRole), colour);

    text->clear();
    QTest::keyClick(text, Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(rows(list) >= 5, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(shownTitles(), all, YVTestWaitMs);
}

bool TstWosCalendar::show(const QVariantList &orders)
{
    QList<QVariantMap> list;
    for (const QVariant &o : orders)
        list.append(o.toMap());
    return QMetaObject::invokeMethod(calendar(), "getWosInfo", Q_ARG(QList<QVariantMap>, list));
}

void TstWosCalendar::namesStayText()
{
    const QString name =
        QStringLiteral("O'Brien <b>\"x\"</b><img src=x onerror=\"qCalendar.eventClicked('HACK')\">"
                       "');qCalendar.eventClicked('HACK');//");
    QSignalSpy clicked(calendar(), SIGNAL(selectedDayWosSignal(QString)));
    QVERIFY(
        show({QVariantMap{{"woNo", "W1"}, {"woCd", "X"}, {"woName", name}, {"woPlanDate", "2027-04-09"}}}));
    QTRY_COMPARE_WITH_TIMEOUT(shownTitles(), QStringList{QStringLiteral("X-") + name}, YVTestWaitMs);
    // An empty search empties the calendar; by the time the page has shown that, anything the
    // name could have started would have called back: nothing did.
    QVERIFY(show({}));
    QTRY_VERIFY_WITH_TIMEOUT(shownTitles().isEmpty(), YVTestWaitMs);
    QCOMPARE(clicked.count(), 0);
}

void TstWosCalendar::pageTextsInTheInterfaceLanguage()
{
    auto *view = calendar()->findChild<QWebEngineView *>();
    // Held by the callbacks too: an answer may come after the test has ended.
    const auto shown = std::make_shared<QString>();
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            view->page()->runJavaScript(
                QStringLiteral("document.getElementById('today').textContent + '|' + "
                               "document.getElementById('weekdays').children[1].textContent"),
                [shown](const QVariant &result) { *shown = result.toString(); });
            return *shown == QLatin1String("<Today>|<Mon>");
        }(),
        YVTestWaitMs);
}

QString TstWosCalendar::pageSays(const QString &expression, const QString &expected)
{
    auto *view = calendar()->findChild<QWebEngineView *>();
    // Held by the callbacks too: an answer may come after the test has ended.
    const auto said = std::make_shared<QString>();
    yvTestWaitFor(
        [&] {
            view->page()->runJavaScript(expression, [said](const QVariant &result) { *said = result.toString(); });
            return *said == expected;
        },
        YVTestWaitMs);
    return *said;
}

// The page's today and its "Today" are the client's day (the server's), not the clock of the
// computer the page runs on, and follow it when it changes.
void TstWosCalendar::todayIsTheClients()
{
    const auto back = qScopeGuard([] { YVQClock::setNow(QDateTime()); });
    const QString marked = QStringLiteral(
        "document.getElementById('month').textContent + '|' + "
        "Array.from(document.querySelectorAll('td.today .day')).map(function (d) { return d.textContent; })"
        ".join(',')");
    const QString today = QStringLiteral("document.getElementById('today').click(); ") + marked;
    YVQClock::setNow(QDateTime(QDate(2031, 5, 14), QTime(10, 0)));
    QVERIFY(show({}));
    QCOMPARE(pageSays(today, QStringLiteral("2031-05|14")), QStringLiteral("2031-05|14"));
    // Another month's list moves the page there; "Today" brings it back to the client's month.
    QVERIFY(show({QVariantMap{{"woNo", "W1"}, {"woCd", "X"}, {"woName", "Y"}, {"woPlanDate", "2027-04-09"}}}));
    QCOMPARE(pageSays(marked, QStringLiteral("2027-04|")), QStringLiteral("2027-04|"));
    QCOMPARE(pageSays(today, QStringLiteral("2031-05|14")), QStringLiteral("2031-05|14"));
    // The client's day turns (its clock passed midnight): the page marks the new one.
    YVQClock::setNow(QDateTime(QDate(2031, 5, 15), QTime(0, 0, 5)));
    QVERIFY(show({}));
    QCOMPARE(pageSays(marked, QStringLiteral("2031-05|15")), QStringLiteral("2031-05|15"));
}

QTEST_MAIN(TstWosCalendar)
#include "tst_woscalendar.moc"
