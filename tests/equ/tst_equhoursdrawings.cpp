// Edge cases of the equipment window's running hours and drawings against the stand-in: the
// hours the time-sum dialog proposes and the checks of its save, in plain decimals however large,
// over daylight-saving nights as the server's zone counts them;
// and a drawing whose insert the server refuses after its picture went up, saved again without a
// second upload. The insert goes to a test server that refuses once and then accepts.
#include "YVTestEnv.h"
#include "YVTestHttpServer.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQAppMainWin.h"
#include "YVQAppWinBase.h"
#include "YVQPaneRequest.h"
#include "YVQRecordListPane.h"
#include "YVQShipSelect.h"

#include "YVQAction.h"
#include "YVQClock.h"
#include "YVQDialogSeam.h"
#include "YVQListToolBar.h"

#include "YVStandinServer.h"
#include "YVQTimeSums.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTimeZone>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrlQuery>
#include <QtTest>

#include <algorithm>
#include "YVTestPath.h"

using namespace YVTestPanes;

class TstEquHoursDrawings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void timeSumHoursAndChecks_data();
    void timeSumHoursAndChecks();
    void refusedInsertSavedAgainWithoutSecondUpload();
    void wallTimesOfTheServersZone_data();
    void wallTimesOfTheServersZone();
    void timeSumOverADaylightSavingNight_data();
    void timeSumOverADaylightSavingNight();

private:
    // Opens the window with the equipment of that code of the ship S001 current.
    bool showEquipment(const QString &function, const QString &compCd);
    YVQRecordListPane *pane(QObject *root, const char *name) const { return find<YVQRecordListPane>(root, name); }
    // The child window of the main window opened after the ones counted before.
    YVQAppWinBase *newChild(int before) const;

    YVTestEnv m_env{yvTestPath(YV_EQU_PLUGIN), QStringLiteral("Yorvan.TivApp.Equ")};
    YVTestHttpServer m_inserts;
    int m_insertCount = 0;
    QPointer<YVQAppMainWin> m_win;
};

void TstEquHoursDrawings::initTestCase()
{
    QVERIFY(m_inserts.start());
    m_inserts.setHandler([this](const YVTestRequest &) {
        if (++m_insertCount == 1)
            return YVTestReply::json("{\"rtn\":{\"status\":\"failed\",\"errorCode\":\"tiv-test-refused\","
                                     "\"message\":\"The drawing code is taken.\"}}");
        return YVTestReply::json("{\"rtn\":{\"status\":\"success\"},\"equAddCompBp\":{\"cbpNo\":\"900001\"}}");
    });
    m_env.addMappedService(QStringLiteral("equ"), QStringLiteral("YVEquBlueprintAdd_InsertBlueprint"),
                           m_inserts.urlString(QStringLiteral("/insert")));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

void TstEquHoursDrawings::cleanupTestCase()
{
    delete m_win.data();
    m_env.stop();
}

void TstEquHoursDrawings::cleanup()
{
    if (m_win) {
        for (YVQAppWinBase *child : m_win->childWins())
            delete child;
    }
    YVQDialogSeam::reset();
}

bool TstEquHoursDrawings::showEquipment(const QString &function, const QString &compCd)
{
    m_env.open(function);
    m_win = qobject_cast<YVQAppMainWin *>(m_env.window(QStringLiteral("Equ.")));
    if (!m_win || !m_win->shipSelect())
        return false;
    m_win->shipSelect()->changeByKey(QStringLiteral("S001"), QStringLiteral("Northern Star"));
    QWidget *tree = find(m_win, "YVEquCwbtTree");
    auto *box = tree ? tree->findChild<QCheckBox *>(QStringLiteral("includeChildren")) : nullptr;
    if (!box)
        return false;
    if (!box->isChecked())
        box->click();
    YVQRecordListPane *list = pane(m_win, "YVEquInfoList");
    // The click sends the list's request: the row is chosen once its answer's rows are shown.
    return clickTreeNode(tree, 6) && QTest::qWaitFor([&] { return !list->isLoading(); }, YVTestWaitMs) &&
           selectRow(list, compCd);
}

YVQAppWinBase *TstEquHoursDrawings::newChild(int before) const
{
    if (!QTest::qWaitFor([&] { return m_win->childWins().size() > before; }, YVTestWaitMs))
        return nullptr;
    return m_win->childWins().last();
}

void TstEquHoursDrawings::timeSumHoursAndChecks_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QString>("typed"); // empty: keep the proposed hours
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown"); // the box the save shows
    const QString plain = QStringLiteral("Are you sure to save the time sum? it can't be edited after you save.");
    const QString earlier = QStringLiteral("Now start date is earlier than end date last time,Are you sure to save "
                                           "like this?");
    // After the counter's newest end date (2026-11-30), before today (2026-12-17).
    const QDateTime at(QDate(2026, 12, 5), QTime(8, 0));
    // Long before every sum: a long interval ends by today.
    const QDateTime longAgo(QDate(1900, 1, 1), QTime(8, 0));
    QTest::newRow("1 h 20 min") << at << at.addSecs(4800) << "" << "1.33" << plain;
    QTest::newRow("end before start, same day")
        << at.addSecs(4800) << at << "" << "1.33" << "Begin time must be earlier than end time.";
    QTest::newRow("end a day before") << at.addDays(1) << at << "" << "24"
                                      << "Begin date must be earlier than end date.";
    QTest::newRow("equal times") << at << at << "" << "0" << "Begin time must be earlier than end time.";
    QTest::newRow("12345.67 h keeps its digits") << longAgo << longAgo.addSecs(44444412) << ""
                                                 << "12345.67" << earlier;
    QTest::newRow("a million hours, no exponent") << longAgo << longAgo.addSecs(3600000000LL) << ""
                                                  << "1000000" << earlier;
    // Hours are booked once they have run: a sum ending after today is refused, as the server does.
    QTest::newRow("ending after today")
        << at.addDays(11) << at.addDays(13) << ""
        << "48"
        << "The end time lies after today: running hours are booked once they "
           "have run.";
    QTest::newRow("a year mistyped") << QDateTime(QDate(2062, 12, 1), QTime(0, 0))
                                     << QDateTime(QDate(2062, 12, 2), QTime(0, 0)) << ""
                                     << "24"
                                     << "The end time lies after today: running hours are booked once they "
                                        "have run.";
    QTest::newRow("typed zero") << at << at.addSecs(3600) << "0" << "0"
                                << "Please input the accumulated value, accumulated can't be zero.";
    QTest::newRow("typed 0.0 passes the zero check") << at << at.addSecs(3600) << "0.0" << "0.0" << plain;
    QTest::newRow("more than the interval") << at << at.addSecs(3600) << "1.5" << "1.5"
                                            << "sum time can not large than count time.";
    QTest::newRow("as much as the interval") << at << at.addSecs(5400) << "1.5" << "1.5" << plain;
    // Before every sum of the counter (the oldest begins on 2025-06-01): booked late, after a question.
    const QDateTime before(QDate(2025, 5, 1), QTime(0, 0));
    QTest::newRow("start before the last end date") << before << before.addSecs(3600) << "" << "1" << earlier;
    // Within the newest sum, from 2026-06-30 to 2026-11-30: those hours are booked already.
    const QDateTime within(QDate(2026, 11, 1), QTime(0, 0));
    QTest::newRow("within the newest sum")
        << within << within.addSecs(3600) << ""
        << "1"
        << "These hours overlap the time sum from 2026-06-30 00:00:00 to 2026-11-30 00:00:00: the same hours "
           "cannot be counted twice.";
}

void TstEquHoursDrawings::timeSumHoursAndChecks()
{
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    QFETCH(QString, typed);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    // The equipment 601... has the counter "Main engine" with 10 000 h booked.
    QVERIFY(showEquipment(QStringLiteral("EQU_CounterInfo"), QStringLiteral("601XXXXXXXXXXX")));
    YVQRecordListPane *counters = pane(m_win, "YVEquCounterList");
    QTRY_COMPARE_WITH_TIMEOUT(rows(counters), 1, YVTestWaitMs);
    int before = m_win->childWins().size();
    action(counters, "TOTALTIME")->trigger();
    QPointer<YVQAppWinBase> sums = newChild(before);
    QVERIFY(sums);
    YVQRecordListPane *sumList = pane(sums, "timeSumList");
    QVERIFY(waitForRows(sumList, 2));
    // The dialog is the time-sum window's child.
    QPointer<YVQAppWinBase> add = openDialog(sums, sumList, "YVQSYSACTION_ADD", "YVEquCounterTimeSumAdd");
    QVERIFY(add);
    QTRY_COMPARE_WITH_TIMEOUT(state(add), 2, YVTestWaitMs);
    qobject_cast<QDateTimeEdit *>(add->findChild<QWidget *>(QStringLiteral("wclStartDate")))->setDateTime(start);
    qobject_cast<QDateTimeEdit *>(add->findChild<QWidget *>(QStringLiteral("wclEndDate")))->setDateTime(end);
    if (!typed.isEmpty())
        fill(add, QStringLiteral("wclValue"), typed);
    QCOMPARE(YVTestPanes::value(add, QStringLiteral("wclValue")), value);
    // The total shown is the stand-in's 10 000 plus the hours, in plain decimals.
    const QString total = YVTestPanes::value(add, QStringLiteral("wclSumValue"));
    QCOMPARE(total.toDouble(), 10000 + value.toDouble());
    QVERIFY2(!total.contains(QLatin1Char('e')), qPrintable(total));

    const int stored = m_env.server()->records(QStringLiteral("equ_work_counter_log")).size();
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    save(add);
    QCOMPARE(YVQDialogSeam::lastShown().text, shown);
    // Refused or answered No: nothing booked, the dialog stays editable.
    QCOMPARE(m_env.server()->records(QStringLiteral("equ_work_counter_log")).size(), stored);
    QCOMPARE(state(add), 2);
}

void TstEquHoursDrawings::refusedInsertSavedAgainWithoutSecondUpload()
{
    QVERIFY(showEquipment(QStringLiteral("EQU_BluePrintInfo"), QStringLiteral("602XXXXXXXXXXX")));
    YVQRecordListPane *drawings = pane(m_win, "YVEquBlueprintList");
    QVERIFY(waitForRows(drawings, 0));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("cooler.png"));
    QImage picture(12, 8, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QVERIFY(picture.save(file));

    QPointer<YVQAppWinBase> dialog = openDialog(m_win, drawings, "YVQSYSACTION_ADD", "YVEquBlueprintAdd");
    QVERIFY(dialog);
    YVQDialogSeam::pushFile(file);
    dialog->findChild<QToolButton *>(QStringLiteral("scan"))->click();
    fill(dialog, QStringLiteral("blueprintName"), QStringLiteral("Cooler"));
    const int uploads = m_env.server()->records(QStringLiteral("cmn_attachment")).size();

    // The picture goes up; the insert is refused: the server's message, the dialog editable.
    save(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text, QStringLiteral("The drawing code is taken."),
                              YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(m_env.server()->records(QStringLiteral("cmn_attachment")).size(), uploads + 1);
    QCOMPARE(m_inserts.requestCount(), 1);

    // Saved again: only the insert goes, with the stored path of the first upload.
    save(dialog);
    QVERIFY(m_inserts.waitForRequests(2));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog || !dialog->isVisible(), YVTestWaitMs);
    QCOMPARE(m_env.server()->records(QStringLiteral("cmn_attachment")).size(), uploads + 1);
    const auto pathOf = [](const YVTestRequest &request) {
        return QUrlQuery(QString::fromUtf8(request.body).replace(QLatin1Char('+'), QLatin1Char(' ')))
            .queryItemValue(QStringLiteral("TDto.blueprintPath"), QUrl::FullyDecoded);
    };
    const QString first = pathOf(m_inserts.requests().at(0));
    QVERIFY(first.endsWith(QLatin1String("/cooler.png")));
    QCOMPARE(pathOf(m_inserts.requests().at(1)), first);
    QVERIFY(m_env.server()->records(QStringLiteral("cmn_attachment")).last().value(QStringLiteral("attachPath"))
                .toString() == first);
}

// A wall time of the server's zone is the instant it is there; one its clocks skipped lands as far
// past the gap as it lay in it: every time gives a valid instant, and a span counts its real hours.
void TstEquHoursDrawings::wallTimesOfTheServersZone_data()
{
    QTest::addColumn<QDateTime>("from"); // wall times, their zone unread
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<int>("seconds");
    const auto wall = [](int month, int day, int hour, int minute) {
        return QDateTime(QDate(2026, month, day), QTime(hour, minute), Qt::UTC);
    };
    QTest::newRow("the spring day") << wall(3, 8, 0, 0) << wall(3, 9, 0, 0) << 23 * 3600;
    QTest::newRow("the autumn day") << wall(11, 1, 0, 0) << wall(11, 2, 0, 0) << 25 * 3600;
    QTest::newRow("into the gap") << wall(3, 8, 1, 30) << wall(3, 8, 2, 30) << 3600;
    QTest::newRow("the gap and the hour after it") << wall(3, 8, 2, 30) << wall(3, 8, 3, 30) << 0;
    QTest::newRow("a summer day") << wall(7, 1, 0, 0) << wall(7, 2, 0, 0) << 24 * 3600;
}

void TstEquHoursDrawings::wallTimesOfTheServersZone()
{
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(int, seconds);
    const QTimeZone newYork("America/New_York");
    const QDateTime a = YVQTimeSums::at(from.date(), from.time(), newYork);
    const QDateTime b = YVQTimeSums::at(to.date(), to.time(), newYork);
    QVERIFY(a.isValid() && b.isValid());
    QCOMPARE(a.secsTo(b), seconds);
}

// A sum over a daylight-saving night holds that night's real hours, counted in the server's zone on
// both sides: the dialog proposes them and the stand-in stores them. Where the two sides would count
// otherwise (a stand-in reading another zone than the client's), the stand-in's refusal is shown and
// nothing is booked.
void TstEquHoursDrawings::timeSumOverADaylightSavingNight_data()
{
    QTest::addColumn<QString>("standinZone");
    QTest::addColumn<QString>("clientZone"); // empty: the one the log-in gave
    QTest::addColumn<QDateTime>("start");    // noon, a day before the end, before every sum of the counter
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("refusal"); // empty: booked
    QTest::newRow("spring night in New York") << "America/New_York"
                                              << "" << QDateTime(QDate(2025, 3, 8), QTime(12, 0)) << "23"
                                              << "";
    QTest::newRow("autumn night in New York") << "America/New_York"
                                              << "" << QDateTime(QDate(2024, 11, 2), QTime(12, 0)) << "25"
                                              << "";
    QTest::newRow("the stand-in reads another zone: its refusal shown")
        << "UTC"
        << "America/New_York" << QDateTime(QDate(2023, 11, 4), QTime(12, 0)) << "25"
        << "sum time can not large than count time.";
}

void TstEquHoursDrawings::timeSumOverADaylightSavingNight()
{
    QFETCH(QString, standinZone);
    QFETCH(QString, clientZone);
    QFETCH(QDateTime, start);
    QFETCH(QString, proposed);
    QFETCH(QString, refusal);
    m_env.server()->setTimeZone(QTimeZone(standinZone.toUtf8()));
    const auto back = qScopeGuard([this] {
        m_env.server()->setTimeZone(QTimeZone::systemTimeZone());
        QVERIFY(m_env.loginThroughTheForm(QStringLiteral("admin"), YVTestEnv::adminPassword()));
    });
    QVERIFY(m_env.loginThroughTheForm(QStringLiteral("admin"), YVTestEnv::adminPassword()));
    if (!clientZone.isEmpty()) {
        const QDateTime now = YVQClock::now();
        QVERIFY(YVQClock::setServerTime(
            now.toOffsetFromUtc(QTimeZone(clientZone.toUtf8()).offsetFromUtc(now)).toString(Qt::ISODate), clientZone));
    }
    QVERIFY(showEquipment(QStringLiteral("EQU_CounterInfo"), QStringLiteral("601XXXXXXXXXXX")));
    YVQRecordListPane *counters = pane(m_win, "YVEquCounterList");
    QTRY_COMPARE_WITH_TIMEOUT(rows(counters), 1, YVTestWaitMs);
    const int before = m_win->childWins().size();
    action(counters, "TOTALTIME")->trigger();
    QPointer<YVQAppWinBase> sums = newChild(before);
    QVERIFY(sums);
    // The counter's sums ("Main engine", 100001), those booked by the rows before included.
    const QString table = QStringLiteral("equ_work_counter_log");
    const int stored = m_env.server()->records(table).size();
    const auto counterSums = [this, &table] {
        const QList<QVariantMap> all = m_env.server()->records(table);
        return int(std::count_if(all.cbegin(), all.cend(), [](const QVariantMap &r) {
            return r.value(QStringLiteral("ctgNo")).toString() == QLatin1String("100001");
        }));
    };
    YVQRecordListPane *sumList = pane(sums, "timeSumList");
    QVERIFY(waitForRows(sumList, counterSums()));
    QPointer<YVQAppWinBase> add = openDialog(sums, sumList, "YVQSYSACTION_ADD", "YVEquCounterTimeSumAdd");
    QVERIFY(add);
    QTRY_COMPARE_WITH_TIMEOUT(state(add), 2, YVTestWaitMs);
    qobject_cast<QDateTimeEdit *>(add->findChild<QWidget *>(QStringLiteral("wclStartDate")))->setDateTime(start);
    qobject_cast<QDateTimeEdit *>(add->findChild<QWidget *>(QStringLiteral("wclEndDate")))->setDateTime(start.addDays(1));
    QCOMPARE(YVTestPanes::value(add, QStringLiteral("wclValue")), proposed);

    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    save(add);
    if (refusal.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(m_env.server()->records(table).size(), stored + 1, YVTestWaitMs);
        const QVariantMap booked = m_env.server()->records(table).last();
        QCOMPARE(booked.value(QStringLiteral("wclValue")).toString(), proposed);
        QCOMPARE(booked.value(QStringLiteral("wclStartDate")).toString(),
                 start.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text, refusal, YVTestWaitMs);
    QCOMPARE(m_env.server()->records(table).size(), stored);
    QCOMPARE(state(add), 2);
}

QTEST_MAIN(TstEquHoursDrawings)
#include "tst_equhoursdrawings.moc"
