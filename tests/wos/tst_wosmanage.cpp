// "Wos. Management" through the loaded work-order plug-in against the stand-in: the list of a
// ship with its status colours, the panes that follow the row, the command strip's enabling and
// rights, every status dialog, the edit dialog and the temporary work order, each checked in the
// stand-in's store. The equipment detail comes from a test-only lender under the equipment key.
// The client and the stand-in in zones either side of a date line keep one today: the stand-in's.
#include "YVTestClock.h"
#include "YVTestEnv.h"
#include "YVTestHeldAnswer.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQFieldBinding.h"
#include "YVQMainWindow.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQReply.h"
#include "YVQShipSelect.h"
#include "YVQWorkbench.h"

#include "YVQClock.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQEditToolBar.h"
#include "YVQListToolBar.h"
#include "YVQNoticeLine.h"
#include "YVQRadioButton.h"
#include "YVQToolBar.h"
#include "ZQPreviewDialog.h"

#include <YVQDtoModel.h>

#include "YVStandinServer.h"

#include "YVTestPath.h"
#include <QAbstractButton>
#include <QApplication>
#include <QBrush>
#include <QDateEdit>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>
#include <QTimeZone>
#include <QToolButton>
#include <QtTest>

using namespace YVTestPanes;

namespace {
const QString kTitle = QStringLiteral("Wos. Management");
const QString kListGet = QStringLiteral("YVWosInfoList_GetInfoList");

} // namespace

class TstWosManage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void listColoursAndFollowers();
    void calendarChoiceDrivesEquipmentDetail();
    void commandsFollowStatus_data();
    void commandsFollowStatus();
    void editDialog();
    void statusChanges_data();
    void statusChanges();
    void dialogChecks();
    void temporaryWorkOrder();
    void generationAndHistory();
    void allNewSaysHowManyPlansItKept();
    void partTabs();
    void historyAndJobWindows();
    void lendCommonPartPicker();
    void traceModePanel();
    void forwardsNameTheirCommands_data();
    void forwardsNameTheirCommands();
    void shipChangeClearsSelection();
    void reopenRefreshesOnce();
    void rightsShowCommands();
    void partListColumnsAtTheirWidths_data();
    void partListColumnsAtTheirWidths();
    void removedPlansLeaveTheList();
    void rowReadForAnotherPeriodIsDropped();
    void opensOnTheUsersShip_data();
    void opensOnTheUsersShip();
    void legendWholeInANarrowWindow();
    void oneTodayWhereverClientAndServerStand_data();
    void oneTodayWhereverClientAndServerStand();
    void serversRefusalOfADateIsShown();

private:
    YVQRecordListPane *list() const { return find<YVQRecordListPane>(m_win, "wosInfoList"); }
    QWidget *panel() const { return find(m_win, "wosCommandSelect"); }
    YVQRecordDetailPane *detail() const { return find<YVQRecordDetailPane>(m_win, "wosInfoDetail"); }
    QObject *equDetail() const { return find(m_win, "testEquDetail"); }
    QString selectedWoNo() const { return panel()->property("selectedWoNo").toString(); }
    static YVQAction *commandOf(QWidget *panel, const char *name)
    {
        return panel->findChild<YVQToolBar *>()->findActionByName(QLatin1String(name));
    }
    YVQAction *command(const char *name) const { return commandOf(panel(), name); }
    YVQShipSelect *shipSelect() const { return panel()->findChild<YVQShipSelect *>(); }
    // Opens the generation dialog from its menu key: the dialog shown, or none.
    QPointer<YVQAppWinBase> openInit();
    bool showShip(const QString &shipNo);
    bool waitForList();
    bool choose(const QString &woNo);
    QString woCd(const QString &woNo) const
    {
        return m_env.server()
            ->record(QStringLiteral("wos_work_order"), woNo)
            .value(QStringLiteral("woCd"))
            .toString();
    }
    QString status(const QString &woNo) const
    {
        return m_env.server()
            ->record(QStringLiteral("wos_work_order"), woNo)
            .value(QStringLiteral("woStatusCd"))
            .toString();
    }
    YVQRecordDialog *trigger(const char *name);
    QString savedPart(const QString &table, const QString &column, const QString &owner,
                      const QString &prtNo) const;
    YVQRecordDialog *openPartDialog(YVQAppMainWin *win, YVQRecordListPane *parts, const char *action);
    bool pickFromCatalogue(YVQRecordDialog *dialog, const QString &prtNo, const QString &prtName);
    bool saveAndWait(YVQRecordDialog *dialog);
    // Logs the administrator in through the log-in form, as a user does: the stand-in's time comes
    // with him.
    bool loginThroughTheForm();

    YVTestEnv m_env{yvTestPath(YV_WOS_PLUGIN), QStringLiteral("Yorvan.TivApp.Wos")};
    QPointer<YVQAppMainWin> m_win;
};

void TstWosManage::initTestCase()
{
    qRegisterMetaType<YVQReply *>();
    m_env.addPlugin(yvTestPath(YV_WOS_TEST_EQU));
    m_env.addPlugin(yvTestPath(YV_WOS_TEST_PRT));
    m_env.addModuleDir(yvTestPath(YV_WOS_MODULES));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    m_env.open(QStringLiteral("WOS_WosManagementInfo"));
    m_win = qobject_cast<YVQAppMainWin *>(m_env.window(kTitle));
    QVERIFY(m_win);
    QVERIFY(equDetail());
    // Every work order, whatever today's date.
    find<YVQRadioButton>(panel(), "wosAll")->setChecked(true);
    QVERIFY(showShip(QStringLiteral("S001")));
}

void TstWosManage::cleanupTestCase()
{
    delete m_win.data();
    m_env.stop();
}

void TstWosManage::init()
{
    YVQDialogSeam::reset();
}

void TstWosManage::cleanup()
{
    if (m_win) {
        for (YVQAppWinBase *child : m_win->childWins())
            delete child;
    }
}

bool TstWosManage::waitForList()
{
    // Read whole, or one changed work order read again alone.
    return QTest::qWaitFor(
        [&] {
            return !m_win->isPending(kListGet) && !m_win->isPending(kListGet + QStringLiteral("/row")) &&
                   rows(list()) >= 0;
        },
        YVTestWaitMs);
}

QPointer<YVQAppWinBase> TstWosManage::openInit()
{
    m_env.open(QStringLiteral("WOS_InitInfo"));
    QPointer<YVQAppWinBase> init;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (widget->inherits("YVWosInitWin") && widget->isVisible())
            init = qobject_cast<YVQAppWinBase *>(widget);
    }
    return init;
}

bool TstWosManage::showShip(const QString &shipNo)
{
    shipSelect()->changeByKey(shipNo, shipNo);
    return m_win->isPending(kListGet) && waitForList();
}

bool TstWosManage::choose(const QString &woNo)
{
    return selectRow(list(), woCd(woNo)) && selectedWoNo() == woNo;
}

YVQRecordDialog *TstWosManage::trigger(const char *name)
{
    const int before = m_win->childWins().size();
    YVQAction *a = command(name);
    if (!a || !a->isEnabled())
        return nullptr;
    a->trigger();
    if (m_win->childWins().size() != before + 1)
        return nullptr;
    return qobject_cast<YVQRecordDialog *>(m_win->childWins().last());
}

bool TstWosManage::saveAndWait(YVQRecordDialog *dialog)
{
    QPointer<YVQRecordDialog> guard(dialog);
    // Ready (an add is editable from the start, state New).
    if (!QTest::qWaitFor(
            [&] {
                return guard && (state(guard) == YVQRecordDialog::StateReady ||
                                 state(guard) == YVQRecordDialog::StateNew);
            },
            YVTestWaitMs))
        return false;
    save(dialog);
    // Saved: the dialog closes, and the list is searched again.
    return QTest::qWaitFor([&] { return !guard || state(guard) == YVQRecordDialog::StateDone; },
                           YVTestWaitMs) &&
           waitForList();
}

void TstWosManage::listColoursAndFollowers()
{
    // The open work orders of S001 (the demo's five statuses, and more), each painted in its
    // status's colour.
    QVERIFY(rows(list()) >= 5);
    QCOMPARE(list()->getTableView()->model()->columnCount(), 9);
    const QMap<QString, QColor> colours{{"100001", QColor(204, 255, 204)},
                                        {"100002", QColor(255, 255, 171)},
                                        {"100003", QColor(255, 204, 204)},
                                        {"100004", QColor(204, 236, 255)},
                                        {"200004", QColor(255, 204, 153)}};
    QAbstractItemModel *model = list()->getTableView()->model();
    for (int row = 0; row < rows(list()); ++row) {
        const QString code = model->index(row, 0)
                                 .data(YVQDtoModel::KeyRole)
                                 .toMap()
                                 .value(QStringLiteral("woStatusCd"))
                                 .toString();
        QVERIFY2(colours.contains(code), qPrintable(code));
        QCOMPARE(model->index(row, 8).data(Qt::BackgroundRole).value<QBrush>().color(), colours.value(code));
    }
    // Rows grow to their wrapped text: a narrow name column wraps the longest name over more lines
    // than the shortest, and its row grows to them; made wide again, the row shrinks back.
    QTableView *table = list()->getTableView();
    int longName = 0;
    int shortName = 0;
    for (int row = 0; row < rows(list()); ++row) {
        if (cell(list(), row, 1).size() > cell(list(), longName, 1).size())
            longName = row;
        if (cell(list(), row, 1).size() < cell(list(), shortName, 1).size())
            shortName = row;
    }
    QVERIFY2(cell(list(), longName, 1).size() > cell(list(), shortName, 1).size() + 10,
             qPrintable(cell(list(), longName, 1)));
    // Rows are fitted to their text as they come into view: the window is on show for it.
    QWidget *shown = m_win->window();
    const bool wasShown = shown->isVisible();
    const auto hideAgain = qScopeGuard([&] {
        if (!wasShown)
            shown->hide();
    });
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    table->scrollTo(table->model()->index(longName, 1));
    const int oneLine = table->rowHeight(longName);
    const int width = table->columnWidth(1);
    table->setColumnWidth(1, 50);
    QTRY_VERIFY_WITH_TIMEOUT(table->rowHeight(longName) > oneLine, YVTestWaitMs);
    QVERIFY(table->rowHeight(longName) > table->rowHeight(shortName));
    const int wrapped = table->rowHeight(longName);
    table->setColumnWidth(1, width);
    QTRY_VERIFY_WITH_TIMEOUT(table->rowHeight(longName) < wrapped, YVTestWaitMs);
    // The detail and the equipment detail follow the current row.
    QVERIFY(choose(QStringLiteral("WO103")));
    QTRY_COMPARE_WITH_TIMEOUT(detail()->fieldText(QStringLiteral("woCd")), woCd(QStringLiteral("WO103")),
                              YVTestWaitMs);
    QCOMPARE(detail()->fieldText(QStringLiteral("woName")), QStringLiteral("Booster pump check"));
    QCOMPARE(equDetail()->property("key").toString(), QStringLiteral("100002"));
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

void TstWosManage::calendarChoiceDrivesEquipmentDetail()
{
    QVERIFY(choose(QStringLiteral("WO103")));
    QTRY_COMPARE_WITH_TIMEOUT(equDetail()->property("key").toString(), QStringLiteral("100002"),
                              YVTestWaitMs);
    // On the calendar the user clicks another work order (WO102, on equipment 100003): both details
    // follow it; the list keeps its row.
    QObject *bridge = nullptr;
    for (QObject *child : m_win->findChildren<QObject *>()) {
        if (QLatin1String(child->metaObject()->className()) == QLatin1String("YVWosCalendarBridge"))
            bridge = child;
    }
    QVERIFY(bridge);
    QVERIFY(QMetaObject::invokeMethod(bridge, "eventClicked", Q_ARG(QString, QStringLiteral("WO102"))));
    QTRY_COMPARE_WITH_TIMEOUT(detail()->fieldText(QStringLiteral("woCd")), woCd(QStringLiteral("WO102")),
                              YVTestWaitMs);
    QCOMPARE(equDetail()->property("key").toString(), QStringLiteral("100003"));
    QCOMPARE(list()->currentKey(), QStringLiteral("WO103"));
}

void TstWosManage::commandsFollowStatus_data()
{
    QTest::addColumn<QString>("woNo");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("finishText");
    QTest::newRow("planned") << "WO101" << true << "Finish";
    QTest::newRow("overdue") << "WO103" << true << "Finish";
    QTest::newRow("arranged") << "WO104" << false << "Finish";
    QTest::newRow("defect left") << "WO105" << false << "Improve";
}

void TstWosManage::commandsFollowStatus()
{
    QFETCH(QString, woNo);
    QFETCH(bool, open);
    QFETCH(QString, finishText);
    QVERIFY(choose(woNo));
    for (const char *name : {"ARRANGE", "EDITCURWOS", "LEGACY", "CANCLE"})
        QCOMPARE(command(name)->isEnabled(), open);
    QCOMPARE(command("DEFECT")->isEnabled(), !open);
    QCOMPARE(command("FINISH")->isEnabled(), !open);
    if (!open)
        QCOMPARE(command("FINISH")->text(), finishText);
    for (const char *name : {"ADDCURWOS", "REFRESH", "PRINT"})
        QVERIFY(command(name)->isEnabled());
}

void TstWosManage::editDialog()
{
    QVERIFY(choose(QStringLiteral("WO102")));
    YVQRecordDialog *dialog = trigger("EDITCURWOS");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), int(YVQRecordDialog::StateReady), YVTestWaitMs);
    // The departments of the work order's ship, its own chosen.
    QCOMPARE(value(dialog, QStringLiteral("woDept")), QStringLiteral("D101"));
    QCOMPARE(value(dialog, QStringLiteral("shipDutiesNo")), QStringLiteral("100004"));
    fill(dialog, {{"woName", "Generator lube oil change (edited)"},
                  {"woPlanDate", "2027-02-03"},
                  {"woDept", "D103"},
                  {"woContent", "Drain, flush, refill"}});
    QVERIFY(saveAndWait(dialog));
    QVERIFY(dialogShown(QStringLiteral("Wos has been edited  successfully.")));
    const QVariantMap stored =
        m_env.server()->record(QStringLiteral("wos_work_order"), QStringLiteral("WO102"));
    QCOMPARE(stored.value("woName").toString(), QStringLiteral("Generator lube oil change (edited)"));
    QCOMPARE(stored.value("woPlanDate").toString().left(10), QStringLiteral("2027-02-03"));
    QCOMPARE(stored.value("woDept").toString(), QStringLiteral("D103"));
    QCOMPARE(stored.value("woContent").toString(), QStringLiteral("Drain, flush, refill"));
    // The list selects the edited work order again, not its first row.
    QCOMPARE(list()->currentKey(), QStringLiteral("WO102"));
    QCOMPARE(selectedWoNo(), QStringLiteral("WO102"));

    // Without a ship duty: the box whose one button names what is missing; nothing is sent.
    dialog = trigger("EDITCURWOS");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), int(YVQRecordDialog::StateReady), YVTestWaitMs);
    YVQFieldBinding::setValue(dialog->input(QStringLiteral("shipDutiesNo")), QString());
    YVQDialogSeam::reset();
    save(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text, QStringLiteral("Please select a ship duty"),
                              YVTestWaitMs);
    QCOMPARE(state(dialog), int(YVQRecordDialog::StateReady));
    QVERIFY(!dialog->isPending(QStringLiteral("YVWosInfoAdd_EditWos")));
}

void TstWosManage::statusChanges_data()
{
    QTest::addColumn<QString>("woNo");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QVariantMap>("inputs");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("after");

    const QString today = YVQClock::today().toString(Qt::ISODate);
    QTest::newRow("arrange") << "WO101"
                             << "ARRANGE" << QVariantMap{{"memo", "Crew of two"}}
                             << "A work order has been arranged successfully."
                             << "100004";
    QTest::newRow("defect") << "WO104"
                            << "DEFECT" << QVariantMap{{"woDefect", "  Liner scored"}}
                            << "A defect has been edited successfully."
                            << "200004";
    QTest::newRow("improve") << "WO104"
                             << "FINISH" << QVariantMap{{"woExecDate", today}}
                             << "An improve has been edited successfully."
                             << "200005";
    QTest::newRow("complete") << "WO101"
                              << "FINISH" << QVariantMap{{"woExecDate", today}}
                              << "A complete has been edited successfully."
                              << "";
    QTest::newRow("cancel") << "WO102"
                            << "CANCLE" << QVariantMap{{"memo", "Not needed"}}
                            << "A cancel has been edited successfully."
                            << "100006";
    QTest::newRow("legacy") << "WO103"
                            << "LEGACY" << QVariantMap{} << "A leaveout has been edited successfully."
                            << "100005";
}

void TstWosManage::statusChanges()
{
    QFETCH(QString, woNo);
    QFETCH(QString, command);
    QFETCH(QVariantMap, inputs);
    QFETCH(QString, saved);
    QFETCH(QString, after);
    QVERIFY(choose(woNo));
    YVQRecordDialog *dialog = trigger(command.toLatin1().constData());
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), int(YVQRecordDialog::StateReady), YVTestWaitMs);
    fill(dialog, inputs);
    // The question is answered Yes (its default).
    QVERIFY(saveAndWait(dialog));
    QTRY_VERIFY2_WITH_TIMEOUT(dialogShown(saved), qPrintable(saved), YVTestWaitMs);
    const QString stored = status(woNo);
    if (after.isEmpty())
        QVERIFY2(stored.startsWith(QLatin1String("20000")) && stored != QLatin1String("200004"),
                 qPrintable(stored));
    else
        QCOMPARE(stored, after);
    if (command == QLatin1String("DEFECT"))
        QCOMPARE(m_env.server()->record("wos_work_order", woNo).value("woDefect").toString(),
                 QStringLiteral("  Liner scored"));
    // Still open: selected again, in its new colour; closed: gone from the open list.
    const int row = rowOf(list(), woCd(woNo));
    const QStringList open{"100001", "100002", "100003", "100004", "200004"};
    if (open.contains(stored)) {
        QVERIFY(row >= 0);
        QCOMPARE(list()->currentKey(), woNo);
        const QBrush brush =
            list()->getTableView()->model()->index(row, 0).data(Qt::BackgroundRole).value<QBrush>();
        QCOMPARE(brush.color(),
                 stored == QLatin1String("100004") ? QColor(204, 236, 255) : QColor(255, 204, 153));
    } else {
        QCOMPARE(row, -1);
    }
}

void TstWosManage::dialogChecks()
{
    QVERIFY(choose(QStringLiteral("WO105")));
    // A finish date after today is refused; declining the question sends nothing.
    YVQRecordDialog *dialog = trigger("FINISH");
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Improve Edit"));
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), int(YVQRecordDialog::StateReady), YVTestWaitMs);
    fill(dialog, QStringLiteral("woCompleteDate"), YVQClock::today().addDays(1).toString(Qt::ISODate));
    save(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text,
                              QStringLiteral("Finish date should be earlier than today."), YVTestWaitMs);
    fill(dialog, QStringLiteral("woExecDate"), YVQClock::today().toString(Qt::ISODate));
    fill(dialog, QStringLiteral("woCompleteDate"), YVQClock::today().addDays(-1).toString(Qt::ISODate));
    save(dialog);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Finish date should be later than start date."));
    fill(dialog, QStringLiteral("woCompleteDate"), YVQClock::today().toString(Qt::ISODate));
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    save(dialog);
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("Are you sure to change the wos's status to complete?"));
    QCOMPARE(state(dialog), int(YVQRecordDialog::StateReady));
    QCOMPARE(status(QStringLiteral("WO105")), QStringLiteral("200004"));

    // A defect of blanks only is refused.
    dialog = trigger("DEFECT");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), int(YVQRecordDialog::StateReady), YVTestWaitMs);
    YVQFieldBinding::setValue(dialog->input(QStringLiteral("woDefect")), QStringLiteral("   "));
    save(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text, QStringLiteral("Please input defect content."),
                              YVTestWaitMs);
    QCOMPARE(state(dialog), int(YVQRecordDialog::StateReady));
}

void TstWosManage::temporaryWorkOrder()
{
    const int before = m_env.server()->records(QStringLiteral("wos_work_order")).size();
    YVQRecordDialog *add = trigger("ADDCURWOS");
    QVERIFY(add && add->inherits("YVWosCurInfoAdd"));
    // Nothing chosen yet: refused.
    save(add);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please select a work."));
    find<QToolButton>(add, "jobPickButton")->click();
    QPointer<QWidget> picker = find(add, "YVWosTempJobList");
    QVERIFY(picker);
    YVQRecordListPane *jobs = find<YVQRecordListPane>(picker, "YVWosPickList");
    QVERIFY(waitForRows(jobs, 2));
    QVERIFY(selectRow(jobs, QStringLiteral("Unplanned inspection of generator no.1")));
    YVQAction *confirm = jobs->getToolbar()->findActionByName(QStringLiteral("Confirm"));
    QVERIFY(confirm && confirm->isEnabled());
    confirm->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!picker || !picker->isVisible(), YVTestWaitMs);
    QCOMPARE(value(add, QStringLiteral("jobName")), QStringLiteral("Unplanned inspection of generator no.1"));
    fill(add, QStringLiteral("woPlanDate"), YVQClock::today().toString(Qt::ISODate));
    QVERIFY(saveAndWait(add));
    QVERIFY(dialogShown(QStringLiteral("Temporary wos has been add successfully")));
    const QList<QVariantMap> orders = m_env.server()->records(QStringLiteral("wos_work_order"));
    QCOMPARE(orders.size(), before + 1);
    QString created;
    for (const QVariantMap &order : orders) {
        if (order.value("woSrcNo").toString() == QLatin1String("TJ12") ||
            order.value("jobNo").toString() == QLatin1String("TJ12"))
            created = order.value("woNo").toString();
    }
    QVERIFY(!created.isEmpty());
    QCOMPARE(m_env.server()->record("wos_work_order", created).value("woSrcCd").toString(),
             QStringLiteral("2"));
    // Listed, and chosen.
    QTRY_COMPARE_WITH_TIMEOUT(list()->currentKey(), created, YVTestWaitMs);
}

void TstWosManage::generationAndHistory()
{
    const int runsBefore = m_env.server()->records(QStringLiteral("wos_wo_init_history")).size();
    QPointer<YVQAppWinBase> init = openInit();
    // A window-modal dialog over the main window, not a tab among the module windows.
    QVERIFY(!m_env.window(QStringLiteral("Wos. Init")));
    QVERIFY(init);
    QCOMPARE(init->windowModality(), Qt::WindowModal);
    QCOMPARE(init->parentWidget(), static_cast<QWidget *>(YVQWorkbench::instance()->mainWin()));
    QCOMPARE(init->windowTitle(), QStringLiteral("Wos. Init"));
    QWidget *form = find(init, "wosInitWidget");
    QVERIFY(form);
    // The ship, which a run cannot lack, carries the required mark.
    QVERIFY(form->findChild<QLabel *>(QStringLiteral("shipRequired"))->text().contains(QLatin1String("*")));
    form->findChild<YVQShipSelect *>()->changeByKey(QStringLiteral("S001"), QStringLiteral("S001"));
    auto *begin = form->findChild<QDateEdit *>(QStringLiteral("beginDate"));
    auto *end = form->findChild<QDateEdit *>(QStringLiteral("endDate"));
    YVQAction *ok = form->findChild<YVQToolBar *>()->findActionByName(QStringLiteral("YVQSYSACTION_SAVE"));
    const QString generate = QStringLiteral("YVWosInitWidget_SaveInitWos");
    // OK is offered once the server has said the user may generate.
    QTRY_VERIFY_WITH_TIMEOUT(ok->isVisible() && ok->isEnabled(), YVTestWaitMs);

    // An end before the begin is refused; a declined question sends nothing.
    begin->setDate(QDate(2027, 3, 1));
    end->setDate(QDate(2027, 2, 1));
    ok->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("The end date can not be earlier than the begin date."));
    end->setDate(QDate(2027, 3, 31));
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    ok->trigger();
    QVERIFY(YVQDialogSeam::lastShown().text.contains(QStringLiteral("2027-03-01")));
    QVERIFY(!init->isPending(generate));
    // All New clearing the history: the question says what goes and what stays.
    form->findChild<QAbstractButton *>(QStringLiteral("allNew"))->setChecked(true);
    form->findChild<QAbstractButton *>(QStringLiteral("clearHistory"))->setChecked(true);
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    ok->trigger();
    QVERIFY2(YVQDialogSeam::lastShown().text.contains(
                 QStringLiteral("but for the overdue ones (Delay), which stay")) &&
                 YVQDialogSeam::lastShown().text.contains(
                     QStringLiteral("A job the run cannot plan keeps its work orders.")),
             qPrintable(YVQDialogSeam::lastShown().text));
    QVERIFY(!init->isPending(generate));
    form->findChild<QAbstractButton *>(QStringLiteral("common"))->setChecked(true);

    // Refused by the server (a period of more than ten years): the form is usable again.
    end->setDate(QDate(2040, 3, 31));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    ok->trigger();
    QVERIFY(init->isPending(generate));
    QVERIFY(!ok->isEnabled() || !form->findChild<YVQToolBar *>()->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(form->property("formState").toInt(), 2, YVTestWaitMs);
    QVERIFY(form->findChild<YVQToolBar *>()->isEnabled());
    QCOMPARE(m_env.server()->records(QStringLiteral("wos_wo_init_history")).size(), runsBefore);
    end->setDate(QDate(2027, 3, 31));

    // Confirmed: the server generates the ship's work orders of March and records the run.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    ok->trigger();
    QVERIFY(init->isPending(generate));
    QTRY_VERIFY_WITH_TIMEOUT(!init || !init->isPending(generate), YVTestWaitMs);
    const auto doneSaid = [] {
        for (const YVQShownDialog &shown : YVQDialogSeam::shown()) {
            if (shown.text.startsWith(QLatin1String("Init wos has been added successfully")))
                return shown.text;
        }
        return QString();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(!doneSaid().isEmpty(),
                              qPrintable(YVQDialogSeam::lastShown().text + YVQDialogSeam::lastShown().detail),
                              YVTestWaitMs);
    // Done: the dialog has closed, and the window's list is read again.
    QTRY_VERIFY_WITH_TIMEOUT(!init || !init->isVisible(), YVTestWaitMs);
    QVERIFY(waitForList());
    const QList<QVariantMap> runs = m_env.server()->records(QStringLiteral("wos_wo_init_history"));
    QCOMPARE(runs.size(), runsBefore + 1);
    QString run;
    for (const QVariantMap &r : runs) {
        if (r.value("wihStartDate").toString().startsWith(QLatin1String("2027-03-01")))
            run = r.value("wihNo").toString();
    }
    QVERIFY(!run.isEmpty());
    int made = 0;
    for (const QVariantMap &order : m_env.server()->records(QStringLiteral("wos_work_order")))
        made += order.value("wihNo").toString() == run;
    QVERIFY(made > 0);
    // The dialog says what the run did, as the server said it.
    QCOMPARE(doneSaid(),
             QStringLiteral("Init wos has been added successfully\nWork orders made: %1; untouched plans "
                            "removed: 0; plans kept because somebody has worked on them: 0.")
                 .arg(made));

    // The history lists the run first, with its options, and the work orders it made.
    m_env.open(QStringLiteral("WOS_InitHistoryInfo"));
    QPointer<YVQAppMainWin> history =
        qobject_cast<YVQAppMainWin *>(m_env.window(QStringLiteral("Wos. Init History")));
    QVERIFY(history);
    auto *runList = find<YVQRecordListPane>(history, "wosInitHistoryList");
    QTRY_VERIFY_WITH_TIMEOUT(rows(runList) == runsBefore + 1, YVTestWaitMs);
    for (int row = 0; row < rows(runList); ++row) {
        runList->getTableView()->setCurrentIndex(runList->getTableView()->model()->index(row, 0));
        if (runList->currentKey() == run)
            break;
    }
    QCOMPARE(runList->currentKey(), run);
    auto *detail = find<YVQRecordDetailPane>(history, "wosInitHistoryDetail");
    QTRY_COMPARE_WITH_TIMEOUT(detail->fieldText(QStringLiteral("wihStartDate")).left(10),
                              QStringLiteral("2027-03-01"), YVTestWaitMs);
    QCOMPARE(detail->fieldText(QStringLiteral("wihIsRegular")), QStringLiteral("Yes"));
    QCOMPARE(detail->fieldText(QStringLiteral("wihIsClearHistory")), QStringLiteral("No"));
    auto *orders = find<YVQRecordListPane>(history, "wosHistoryList");
    QTRY_VERIFY_WITH_TIMEOUT(rows(orders) > 0, YVTestWaitMs);
    const int children = history->childWins().size();
    orders->getToolbar()->findActionByName(QStringLiteral("Detail"))->trigger();
    QCOMPARE(history->childWins().size(), children + 1);
    // "Wos. Detail": a work-order detail of its own, without the print action.
    YVQAppWinBase *detailWindow = history->childWins().last();
    QVERIFY(detailWindow->inherits("YVWosInfoDetail"));
    QCOMPARE(detailWindow->windowTitle(), QStringLiteral("Wos. Detail"));
    QVERIFY(!detailWindow->findChild<YVQToolBar *>());
    auto *woDetail = find<YVQRecordDetailPane>(detailWindow, "wosInfoDetail");
    QVERIFY(woDetail);
    QTRY_VERIFY_WITH_TIMEOUT(!woDetail->fieldText(QStringLiteral("woCd")).isEmpty(), YVTestWaitMs);
    delete history.data();
}

QString TstWosManage::savedPart(const QString &table, const QString &column, const QString &owner,
                                const QString &prtNo) const
{
    for (const QVariantMap &row : m_env.server()->records(table)) {
        if (row.value(column).toString() == owner && row.value(QStringLiteral("prtNo")).toString() == prtNo)
            return row
                .value(table == QLatin1String("wos_wo_part_order") ? QStringLiteral("wpoNo")
                                                                   : QStringLiteral("wpuNo"))
                .toString();
    }
    return QString();
}

YVQRecordDialog *TstWosManage::openPartDialog(YVQAppMainWin *win, YVQRecordListPane *parts,
                                              const char *action)
{
    const int before = win->childWins().size();
    YVQAction *a = parts->getToolbar()->findActionByName(QLatin1String(action));
    if (!a || !a->isEnabled()) {
        qWarning("%s: no enabled action %s (%d %d %d %d)", qPrintable(parts->objectName()), action,
                 a != nullptr, a && a->isVisible(), parts->getToolbar()->isEnabled(),
                 int(win->rightsState()));
        return nullptr;
    }
    a->trigger();
    if (win->childWins().size() != before + 1) {
        qWarning("%s: %s opened no dialog", qPrintable(parts->objectName()), action);
        return nullptr;
    }
    auto *dialog = qobject_cast<YVQRecordDialog *>(win->childWins().last());
    if (!dialog ||
        !QTest::qWaitFor([&] { return state(dialog) == YVQRecordDialog::StateReady; }, YVTestWaitMs))
        return nullptr;
    return dialog;
}

bool TstWosManage::pickFromCatalogue(YVQRecordDialog *dialog, const QString &prtNo, const QString &prtName)
{
    YVQAction *part = dialog->editToolBar()->findActionByName(QStringLiteral("Part"));
    if (!part || !part->isEnabled())
        return false;
    part->trigger();
    QObject *picker = find(dialog, "testPrtPicker");
    return announce(picker, {{"prtNo", prtNo}, {"prtName", prtName}, {"unitNo", "100005"}});
}

void TstWosManage::partTabs()
{
    auto *scheduled = find<YVQRecordListPane>(m_win, "wosScheduledPrtList");
    auto *consumed = find<YVQRecordListPane>(m_win, "wosPrtConsumption");
    QVERIFY(scheduled && consumed);
    // Scheduled: a part of the work order's equipment, through the common-use part picker.
    QVERIFY(choose(QStringLiteral("WO105")));
    QVERIFY(waitForRows(scheduled, 0));
    // The consumption the work order's choice asked for is in too.
    QTRY_VERIFY_WITH_TIMEOUT(rows(consumed) >= 0 &&
                                 !m_win->isPending(QStringLiteral("YVWosPrtConsumption_GetWosConsumpList")),
                             YVTestWaitMs);
    // Each list and its dialog are classes of their own, so each prints under its own name.
    QVERIFY(scheduled->inherits("YVWosScheduledPrtList") && consumed->inherits("YVWosPrtConsumption"));
    QString heading;
    YVQDialogSeam::setDialogHandler([&heading](QDialog *dialog) {
        if (auto *preview = qobject_cast<ZQPreviewDialog *>(dialog))
            heading = preview->headerText();
        return int(QDialog::Rejected);
    });
    const QList<QPair<YVQRecordListPane *, QString>> titles = {
        {scheduled, QStringLiteral("YVWosScheduledPrtList")},
        {consumed, QStringLiteral("YVWosPrtConsumption")}};
    for (const auto &[list, title] : titles) {
        heading.clear();
        list->getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_PRINT"))->trigger();
        QCOMPARE(heading, title);
    }
    YVQDialogSeam::setDialogHandler(nullptr);
    YVQRecordDialog *dialog = openPartDialog(m_win, scheduled, "YVQSYSACTION_ADD");
    QVERIFY(dialog);
    QVERIFY(dialog->inherits("YVWosScheduledPrtAdd"));
    find<QToolButton>(dialog, "commonPartButton")->click();
    QPointer<QWidget> picker = find(dialog, "YVWosCmnPrtWin");
    QVERIFY(picker);
    auto *fitted = find<YVQRecordListPane>(picker, "YVWosPickList");
    QVERIFY(waitForRows(fitted, 1));
    QVERIFY(selectRow(fitted, QStringLiteral("100004")));
    fitted->getToolbar()->findActionByName(QStringLiteral("Confirm"))->trigger();
    QCOMPARE(value(dialog, QStringLiteral("prtName")), QStringLiteral("Lube oil filter element"));
    // The unit of the fitted part's row (the equipment module's store fits it by the set).
    QCOMPARE(value(dialog, QStringLiteral("wpoQtyUnit")), QStringLiteral("100006"));
    fill(dialog, QStringLiteral("wpoQty"), QStringLiteral("3.5"));
    QVERIFY(saveAndWait(dialog));
    const QString wpoNo = savedPart(QStringLiteral("wos_wo_part_order"), QStringLiteral("woNo"),
                                    QStringLiteral("WO105"), QStringLiteral("100004"));
    QVERIFY(!wpoNo.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(scheduled->currentKey(), wpoNo, YVTestWaitMs);

    // Edited: the quantity changes, the part stays.
    dialog = openPartDialog(m_win, scheduled, "YVQSYSACTION_EDIT");
    QVERIFY(dialog);
    QCOMPARE(value(dialog, QStringLiteral("prtName")), QStringLiteral("Lube oil filter element"));
    QVERIFY(!find<QToolButton>(dialog, "commonPartButton")->isEnabled());
    fill(dialog, QStringLiteral("wpoQty"), QStringLiteral("5"));
    QVERIFY(saveAndWait(dialog));
    QCOMPARE(m_env.server()->record("wos_wo_part_order", wpoNo).value("wpoQty").toDouble(), 5.0);
    QTRY_COMPARE_WITH_TIMEOUT(scheduled->currentKey(), wpoNo, YVTestWaitMs);

    // Consumed: a part of the catalogue, through the spare-parts plug-in's picker.
    QVERIFY(waitForRows(consumed, 0));
    dialog = openPartDialog(m_win, consumed, "YVQSYSACTION_ADD");
    QVERIFY(dialog);
    QVERIFY(pickFromCatalogue(dialog, QStringLiteral("100001"), QStringLiteral("Fuel injection valve")));
    QCOMPARE(value(dialog, QStringLiteral("prtName")), QStringLiteral("Fuel injection valve"));
    fill(dialog, QStringLiteral("wpuQty"), QStringLiteral("2"));
    QVERIFY(saveAndWait(dialog));
    const QString wpuNo = savedPart(QStringLiteral("wos_wo_part_use"), QStringLiteral("woNo"),
                                    QStringLiteral("WO105"), QStringLiteral("100001"));
    QVERIFY(!wpuNo.isEmpty());
    QCOMPARE(m_env.server()->record("wos_wo_part_use", wpuNo).value("jprQtyUnit").toString(),
             QStringLiteral("100005"));
    QTRY_COMPARE_WITH_TIMEOUT(consumed->currentKey(), wpuNo, YVTestWaitMs);
    dialog = openPartDialog(m_win, consumed, "YVQSYSACTION_EDIT");
    QVERIFY(dialog);
    fill(dialog, QStringLiteral("wpuQty"), QStringLiteral("1"));
    QVERIFY(saveAndWait(dialog));
    QCOMPARE(m_env.server()->record("wos_wo_part_use", wpuNo).value("wpuQty").toDouble(), 1.0);

    // Deleted, after the question.
    consumed->getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_DEL"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record("wos_wo_part_use", wpuNo).isEmpty(), YVTestWaitMs);
    // The store changes before the client reads the answer that brings the message.
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("A part has been deleted successfully.")),
                             YVTestWaitMs);
    QVERIFY(waitForRows(consumed, 0));
}

void TstWosManage::historyAndJobWindows()
{
    // History: an equipment of the lent list shows its work orders, and the chosen one's detail.
    m_env.open(QStringLiteral("WOS_HistoryInfo"));
    QPointer<YVQAppMainWin> history =
        qobject_cast<YVQAppMainWin *>(m_env.window(QStringLiteral("Wos. History")));
    QVERIFY(history);
    QObject *equList = find(history, "testEquList");
    QVERIFY(equList && find(history, "testCwbtTree") && find(history, "testEquDetail"));
    QVERIFY(announce(equList, {{"compNo", "100002"}, {"compName", "100002"}, {"jobNo", "100002"}}));
    auto *orders = find<YVQRecordListPane>(history, "wosHistoryInfoList");
    QTRY_VERIFY_WITH_TIMEOUT(rows(orders) > 0, YVTestWaitMs);
    QCOMPARE(find(history, "testEquDetail")->property("key").toString(), QStringLiteral("100002"));
    QVERIFY(selectRow(orders, woCd(QStringLiteral("WO106"))));
    auto *detail = find<YVQRecordDetailPane>(history, "wosInfoDetail");
    QTRY_COMPARE_WITH_TIMEOUT(detail->fieldText(QStringLiteral("woCd")), woCd(QStringLiteral("WO106")),
                              YVTestWaitMs);
    // Read-only parts: no commands.
    QVERIFY(find<YVQRecordListPane>(history, "wosScheduledPrtList")->getToolbar()->isHidden());
    delete history.data();

    // Jobs: the parts scheduled for the chosen job, and one more filed under the job.
    m_env.open(QStringLiteral("WOS_JobInfo"));
    QPointer<YVQAppMainWin> jobs =
        qobject_cast<YVQAppMainWin *>(m_env.window(QStringLiteral("Wos. Job Management")));
    QVERIFY(jobs);
    QTRY_VERIFY_WITH_TIMEOUT(jobs->rightsState() == YVQAppMainWin::RightsGranted, YVTestWaitMs);
    // Every job a work order or a planned part names is one the equipment module holds (or a
    // temporary job of the work orders' own).
    const auto known = [this](const QString &jobNo) {
        return jobNo.isEmpty() || !m_env.server()->record(QStringLiteral("equ_job"), jobNo).isEmpty() ||
               !m_env.server()->record(QStringLiteral("wos_temp_job"), jobNo).isEmpty();
    };
    for (const char *table : {"wos_work_order", "wos_wo_part_order"}) {
        for (const QVariantMap &row : m_env.server()->records(QLatin1String(table))) {
            const QString jobNo = row.value(QStringLiteral("jobNo")).toString();
            QVERIFY2(known(jobNo), qPrintable(QLatin1String(table) + QLatin1Char(' ') + jobNo));
        }
    }
    // The generator's lube oil change has a part planned.
    QVERIFY(announce(find(jobs, "testJobList"),
                     {{"compNo", "100003"}, {"compName", "100003"}, {"jobNo", "100003"}}));
    auto *parts = find<YVQRecordListPane>(jobs, "wosScheduledPrtList");
    QVERIFY(waitForRows(parts, 1));
    QCOMPARE(cell(parts, 0, 1), QStringLiteral("Lube oil filter element"));
    // A job of the equipment module's store.
    QVERIFY(announce(find(jobs, "testJobList"),
                     {{"compNo", "100002"}, {"compName", "100002"}, {"jobNo", "100002"}}));
    QVERIFY(waitForRows(parts, 0));
    YVQRecordDialog *dialog = openPartDialog(jobs, parts, "YVQSYSACTION_ADD");
    QVERIFY(dialog);
    QVERIFY(pickFromCatalogue(dialog, QStringLiteral("100005"), QStringLiteral("Cooling fan motor")));
    fill(dialog, QStringLiteral("wpoQty"), QStringLiteral("1"));
    QVERIFY2(saveAndWait(dialog),
             qPrintable(YVQDialogSeam::lastShown().text + YVQDialogSeam::lastShown().detail));
    QVERIFY(waitForRows(parts, 1));
    const QString wpoNo = savedPart(QStringLiteral("wos_wo_part_order"), QStringLiteral("jobNo"),
                                    QStringLiteral("100002"), QStringLiteral("100005"));
    QVERIFY(!wpoNo.isEmpty());
    QCOMPARE(m_env.server()->record("wos_wo_part_order", wpoNo).value("woNo").toString(), QString());
    delete jobs.data();
}

void TstWosManage::lendCommonPartPicker()
{
    // Another plug-in borrows the common-use part picker for an equipment (the second ship's main
    // engine, fitted with two parts) and hands it back.
    YVQApp *wos = m_env.app();
    const QVariant lent =
        wos->externalCall(QStringLiteral("YVPRT_NewWosCmnWin"),
                          QVariantMap{{"pParentAppWin", QVariant::fromValue<QObject *>(m_win.data())},
                                      {"parent", QVariant::fromValue<QObject *>(m_win.data())},
                                      {"param", QStringLiteral("100005")}});
    QPointer<QObject> picker = lent.value<QObject *>();
    QVERIFY(picker);
    QVERIFY(waitForRows(find<YVQRecordListPane>(picker, "YVWosPickList"), 2));
    QCOMPARE(wos->externalCall(QStringLiteral("YVEQU_DelWosCmnWin"),
                               QVariant::fromValue<QObject *>(picker.data())),
             QVariant(true));
    QVERIFY(!picker);
    // Without its parent nothing is lent; what was not lent is not deleted.
    QCOMPARE(wos->externalCall(QStringLiteral("YVPRT_NewWosCmnWin"),
                               QVariantMap{{"pParentAppWin", QVariant::fromValue<QObject *>(m_win.data())}})
                 .value<QObject *>(),
             nullptr);
    QCOMPARE(
        wos->externalCall(QStringLiteral("YVEQU_DelWosCmnWin"), QVariant::fromValue<QObject *>(m_win.data())),
        QVariant(false));
    QVERIFY(m_win);
}

void TstWosManage::traceModePanel()
{
    // The closed view: the trace window lists the ship's closed work orders at once.
    m_env.open(QStringLiteral("WOS_TraceInfo"));
    QPointer<YVQAppMainWin> traceWin =
        qobject_cast<YVQAppMainWin *>(m_env.window(QStringLiteral("Wos. Trace")));
    QVERIFY(traceWin);
    auto *traceList = find<YVQRecordListPane>(traceWin, "wosInfoList");
    QWidget *trace = find(traceWin, "wosCommandSelect");
    QTRY_VERIFY_WITH_TIMEOUT(rows(traceList) >= 6, YVTestWaitMs);
    // It opens on the month, though its first search lists every closed work order.
    QVERIFY(trace->findChild<YVQRadioButton *>(QStringLiteral("wosMonth"))->isChecked());
    QCOMPARE(traceList->getTableView()->model()->columnCount(), 10);
    QVERIFY(!commandOf(trace, "ARRANGE"));
    auto act = [&](const char *name) {
        return commandOf(trace, name);
    };
    auto choose = [&](const char *woNo, const char *code, const char *archive) {
        QMetaObject::invokeMethod(trace, "setWosID", Q_ARG(QString, QLatin1String(woNo)),
                                  Q_ARG(QString, QLatin1String(code)), Q_ARG(QString, QString()),
                                  Q_ARG(QString, QString()), Q_ARG(QString, QLatin1String(archive)));
    };
    choose("WO106", "200001", "1");
    // Filing a filed work order says so.
    act("FILED")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("This work order can't be filed since it has been filed."));
    // The window's granted actions may arrive after the list.
    QTRY_VERIFY_WITH_TIMEOUT(act("DEFECTADD")->isEnabled(), YVTestWaitMs);
    choose("WO109", "100005", "0");
    QVERIFY(act("FILED")->isEnabled());
    QVERIFY(!act("DEFECTADD")->isEnabled());
    choose("", "", "");
    act("FILED")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please select a wos. to file."));
    act("ARRANGEAGAIN")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please select a wos. to change status."));
    QVERIFY(!traceWin->isPending(QStringLiteral("YVWosCommandSelect_WosFile")));

    // Filing: the filed work order alone is read again on the server's answer, not before, and not
    // the whole list.
    QVERIFY(selectRow(traceList, woCd(QStringLiteral("WO107"))));
    QSignalSpy search(trace, SIGNAL(wosCommandSignal(QString, int, QString, QString, QString, QString)));
    QSignalSpy answered(traceWin.data(), &YVQAppWinBase::requestEnd);
    act("FILED")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Are you sure to file the work order?"));
    QVERIFY(traceWin->isPending(QStringLiteral("YVWosCommandSelect_WosFile")));
    QVERIFY(!traceWin->isPending(kListGet + QStringLiteral("/row")));
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(answered.cbegin(), answered.cend(),
                                         [](const QList<QVariant> &a) {
                                             return a.at(0).toString() == kListGet + QStringLiteral("/row");
                                         }),
                             YVTestWaitMs);
    QCOMPARE(search.count(), 0);
    QVERIFY(dialogShown(QStringLiteral("A work order has been filed successfully.")));
    QCOMPARE(m_env.server()->record("wos_work_order", "WO107").value("woIsarchive").toString(),
             QStringLiteral("1"));
    // The reload selects it again, filed: no second filing.
    QTRY_COMPARE_WITH_TIMEOUT(traceList->currentKey(), QStringLiteral("WO107"), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(traceList->getCurrentRowData().value("woIsarchive").toString(),
                              QStringLiteral("1"), YVTestWaitMs);
    QMetaObject::invokeMethod(trace, "changeFileStatus");
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text,
                              QStringLiteral("This work order can't be filed since it has been filed."),
                              YVTestWaitMs);
    delete traceWin.data();
}

void TstWosManage::forwardsNameTheirCommands_data()
{
    QTest::addColumn<bool>("management");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("warning");
    const QString change = QStringLiteral("Please select a wos. to change status.");
    for (const char *slot : {"changeArrangeStatus", "changeCancelStatus", "changeLeaveStatus",
                             "changeDefectStatus", "changeFinishStatus"})
        QTest::newRow(slot) << true << slot << change;
    QTest::newRow("openEditWin") << true << "openEditWin"
                                 << "Please select edited wos";
    QTest::newRow("changeArrangeAgainStatus") << false << "changeArrangeAgainStatus" << change;
    QTest::newRow("changeDefectAddStatus") << false << "changeDefectAddStatus" << change;
    QTest::newRow("changeFileStatus") << false << "changeFileStatus"
                                      << "Please select a wos. to file.";
}

void TstWosManage::forwardsNameTheirCommands()
{
    // Called by name with no work order chosen, each forward reaches its command, which asks for
    // one (a name the strip's workflow lacks would do nothing but log an error).
    QFETCH(bool, management);
    QFETCH(QString, slot);
    QFETCH(QString, warning);
    QWidget *strip = panel();
    if (!management) {
        m_env.open(QStringLiteral("WOS_TraceInfo"));
        QWidget *traceWin = m_env.window(QStringLiteral("Wos. Trace"));
        QVERIFY(traceWin);
        strip = find(traceWin, "wosCommandSelect");
    }
    const auto guard = qScopeGuard([&] {
        if (!management) {
            m_env.closeWindows({QStringLiteral("Wos. Trace")});
            return;
        }
        // The management strip follows the list's row again.
        const QVariantMap row = list()->getCurrentRowData();
        QMetaObject::invokeMethod(strip, "setWosID", Q_ARG(QString, row.value("woNo").toString()),
                                  Q_ARG(QString, row.value("woStatusCd").toString()),
                                  Q_ARG(QString, row.value("woDept").toString()),
                                  Q_ARG(QString, row.value("stdName").toString()),
                                  Q_ARG(QString, row.value("woIsarchive").toString()));
    });
    QVERIFY(QMetaObject::invokeMethod(strip, "setWosID", Q_ARG(QString, QString()), Q_ARG(QString, QString()),
                                      Q_ARG(QString, QString()), Q_ARG(QString, QString()),
                                      Q_ARG(QString, QString())));
    QVERIFY(QMetaObject::invokeMethod(strip, slot.toLatin1().constData()));
    QCOMPARE(YVQDialogSeam::lastShown().text, warning);
}

void TstWosManage::shipChangeClearsSelection()
{
    QVERIFY(choose(QStringLiteral("WO105")));
    shipSelect()->changeByKey(QStringLiteral("S002"), QStringLiteral("S002"));
    // The work order of the other ship is no longer the panel's, even before the list answers.
    QCOMPARE(selectedWoNo(), QString());
    YVQDialogSeam::reset();
    command("FINISH")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please select a wos. to change status."));
    // Edit asks for a work order first, before anything of the ship.
    const int children = m_win->childWins().size();
    command("EDITCURWOS")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please select edited wos"));
    QCOMPARE(m_win->childWins().size(), children);
    QVERIFY(waitForList());
    QCOMPARE(rowOf(list(), woCd(QStringLiteral("WO105"))), -1);
    QVERIFY(rowOf(list(), woCd(QStringLiteral("WO112"))) >= 0);
    QVERIFY(!selectedWoNo().isEmpty());
    QVERIFY(showShip(QStringLiteral("S001")));
}

void TstWosManage::reopenRefreshesOnce()
{
    QSignalSpy sent(m_win.data(), &YVQAppWinBase::requestEnd);
    m_env.open(QStringLiteral("WOS_WosManagementInfo"));
    QCOMPARE(m_env.window(kTitle), m_win.data());
    QVERIFY(m_win->isPending(kListGet));
    QVERIFY(waitForList());
    int lists = 0;
    for (const QList<QVariant> &args : sent)
        lists += args.at(0).toString() == kListGet;
    QCOMPARE(lists, 1);
}

void TstWosManage::rightsShowCommands()
{
    // The administrator sees every command.
    QTRY_VERIFY_WITH_TIMEOUT(command("LEGACY")->isVisible() && command("ARRANGE")->isVisible(), YVTestWaitMs);

    // The officer: refresh, print and defect, but not leave out (its own right).
    QVERIFY(m_env.closeWindows({kTitle}));
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    m_env.open(QStringLiteral("WOS_WosManagementInfo"));
    m_win = qobject_cast<YVQAppMainWin *>(m_env.window(kTitle));
    QVERIFY(m_win);
    QTRY_VERIFY_WITH_TIMEOUT(m_win->rightsState() == YVQAppMainWin::RightsGranted, YVTestWaitMs);
    QVERIFY(command("DEFECT")->isVisible());
    QVERIFY(command("REFRESH")->isVisible());
    for (const char *hidden : {"LEGACY", "ARRANGE", "CANCLE", "FINISH", "ADDCURWOS", "EDITCURWOS"})
        QVERIFY2(!command(hidden)->isVisible(), hidden);

    // Nor is the generation's OK offered to him: it stays hidden and disabled once his rights are in.
    QPointer<YVQAppWinBase> init = openInit();
    QVERIFY(init);
    YVQAction *ok = find(init, "wosInitWidget")
                        ->findChild<YVQToolBar *>()
                        ->findActionByName(QStringLiteral("YVQSYSACTION_SAVE"));
    QVERIFY(ok && !ok->isVisible() && !ok->isEnabled());
    const QString rightsRead = QStringLiteral("YVQAppMainWin_GetActionList");
    QTRY_VERIFY_WITH_TIMEOUT(!init->isPending(rightsRead), YVTestWaitMs);
    QVERIFY(!ok->isVisible());
    QVERIFY(!ok->isEnabled());
    // The form is modal over the main window: he leaves it by Close, or by Escape.
    YVQAction *close = find(init, "wosInitWidget")
                           ->findChild<YVQToolBar *>()
                           ->findActionByName(QStringLiteral("YVQSYSACTION_CLOSE"));
    QVERIFY(close && close->isVisible() && close->isEnabled());
    // Every option shows whole, the disabled "Clear History" too.
    for (const char *name :
         {"common", "allNew", "clearHistory", "timed", "dated", "beginDate", "endDate", "memo"}) {
        auto *option = init->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(option && option->isVisible(), name);
        QRect shown = option->rect();
        for (const QWidget *w = option; w != init; w = w->parentWidget())
            shown = shown.translated(w->pos()) & w->parentWidget()->rect();
        QCOMPARE(shown.size(), option->size());
    }
    close->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!init || !init->isVisible(), YVTestWaitMs);
    init = openInit();
    QVERIFY(init);
    init->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(init));
    QTest::keyClick(init, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!init || !init->isVisible(), YVTestWaitMs);
}

// Each part list's columns are at least the widths the window gives them, and never cut their
// titles.
void TstWosManage::partListColumnsAtTheirWidths_data()
{
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QList<int>>("widths");
    QTest::newRow("scheduled") << QStringLiteral("YVWosPartList") << QStringLiteral("wosScheduledPrtList")
                               << QList<int>{120, 150, 100, 150};
    QTest::newRow("consumed") << QStringLiteral("YVWosPartList/consumed")
                              << QStringLiteral("wosPrtConsumption") << QList<int>{120, 150, 100, 150};
}

void TstWosManage::partListColumnsAtTheirWidths()
{
    QFETCH(QString, pane);
    QFETCH(QString, list);
    QFETCH(QList<int>, widths);
    QCOMPARE(declaredWidths(pane), widths);
    auto *shown = find<YVQRecordListPane>(m_win, qPrintable(list));
    QVERIFY(shown);
    QVERIFY(choose(QStringLiteral("WO105")));
    QTRY_VERIFY_WITH_TIMEOUT(rows(shown) >= 0 && !m_win->isPending(shown->listGet().id), YVTestWaitMs);
    const QStringList narrow = narrowColumns(shown, widths);
    QVERIFY2(narrow.isEmpty(), qPrintable(narrow.join(QStringLiteral("; "))));
}

// "All New" tells, beside its success, how many work orders it made, how many untouched plans it
// removed and how many it kept because somebody had worked on them (the server's words: one edited
// plan of the period here).
void TstWosManage::allNewSaysHowManyPlansItKept()
{
    // "All New" for the ship's May of 2027, confirmed; false when the dialog was not there.
    auto allNewInMay = [this] {
        QPointer<YVQAppWinBase> init = openInit();
        if (!init)
            return false;
        QWidget *form = find(init, "wosInitWidget");
        form->findChild<YVQShipSelect *>()->changeByKey(QStringLiteral("S001"), QStringLiteral("S001"));
        form->findChild<QDateEdit *>(QStringLiteral("beginDate"))->setDate(QDate(2027, 5, 1));
        form->findChild<QDateEdit *>(QStringLiteral("endDate"))->setDate(QDate(2027, 5, 31));
        form->findChild<QRadioButton *>(QStringLiteral("allNew"))->setChecked(true);
        YVQAction *ok =
            form->findChild<YVQToolBar *>()->findActionByName(QStringLiteral("YVQSYSACTION_SAVE"));
        if (!QTest::qWaitFor([&] { return ok->isVisible() && ok->isEnabled(); }, YVTestWaitMs))
            return false;
        YVQDialogSeam::pushAnswer(QMessageBox::Yes);
        ok->trigger();
        // The dialog goes, and the window's list is read again.
        return QTest::qWaitFor([&] { return !init || !init->isVisible(); }, YVTestWaitMs) && waitForList();
    };
    QVERIFY(allNewInMay());
    // A plan of May, generated and then edited.
    QString planned;
    int plans = 0;
    for (const QVariantMap &order : m_env.server()->records(QStringLiteral("wos_work_order"))) {
        if (order.value("shipNo") == QLatin1String("S001") && order.value("woSrcCd") == QLatin1String("1") &&
            order.value("woPlanDate").toString().startsWith(QLatin1String("2027-05"))) {
            planned = order.value("woNo").toString();
            ++plans;
        }
    }
    QVERIFY(!planned.isEmpty());
    QVERIFY(m_env.server()->writeRecord(QStringLiteral("wos_work_order"), planned, {{"woTouched", "1"}}));

    QVERIFY(allNewInMay());
    QVERIFY2(
        dialogShown(QStringLiteral("Init wos has been added successfully\nWork orders made: %1; untouched "
                                   "plans removed: %1; plans kept because somebody has worked on them: 1.")
                        .arg(plans - 1)),
        qPrintable(YVQDialogSeam::lastShown().text));
    QVERIFY(!m_env.server()->record(QStringLiteral("wos_work_order"), planned).isEmpty());
}

// Plans "All New" removed: a run of the generation dialog reads the open list again, so its plans
// are the run's; plans removed by a run from elsewhere stay listed until the list is read again,
// and choosing one says once that it is gone and takes it off the list.
// A work order read again alone after a command belongs to the list it was read for: the user
// chooses another period meanwhile, and the list of that period comes without it (it is no order of
// the week), nor is it made current or shown in the detail.
void TstWosManage::rowReadForAnotherPeriodIsDropped()
{
    QVERIFY(m_env.closeWindows({kTitle}));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    m_env.open(QStringLiteral("WOS_WosManagementInfo"));
    m_win = qobject_cast<YVQAppMainWin *>(m_env.window(kTitle));
    QVERIFY(m_win);
    // An order like the ship's others, planned months away: in "All", in no week.
    QVariantMap later = m_env.server()->record(QStringLiteral("wos_work_order"), QStringLiteral("WO101"));
    later.insert("woNo", "WO-LATER");
    later.insert("woCd", "WO-LATER");
    later.insert("woPlanDate", "2027-04-01");
    later.insert("woStatusCd", "100001");
    later.insert("woArrangeDate", QString());
    QVERIFY(m_env.server()->insertRecord("wos_work_order", later));
    find<YVQRadioButton>(panel(), "wosAll")->setChecked(true);
    shipSelect()->changeByKey(QStringLiteral("S001"), QStringLiteral("S001"));
    QTRY_VERIFY_WITH_TIMEOUT(waitForList() && rows(list()) > 0, YVTestWaitMs);
    QVERIFY(choose(QStringLiteral("WO-LATER")));
    YVQRecordDialog *dialog = trigger("ARRANGE");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), int(YVQRecordDialog::StateReady), YVTestWaitMs);
    fill(dialog, {{"memo", "Crew of three"}});
    save(dialog);
    const QString rowRead = kListGet + QStringLiteral("/row");
    QVERIFY2(QTest::qWaitFor([&] { return m_win->isPending(rowRead); }, YVTestWaitMs),
             qPrintable(YVQDialogSeam::lastShown().text));
    YVTestHeldAnswer held(m_win, rowRead);
    QVERIFY(held.waitForArrival());
    QCOMPARE(status("WO-LATER"), QStringLiteral("100004"));

    find<YVQRadioButton>(panel(), "wosWeek")->setChecked(true);
    QVERIFY2(!held.release(), "the order's answer went to the week's list");
    QVERIFY(waitForList());
    QCOMPARE(rowOf(list(), QStringLiteral("WO-LATER")), -1);
    QVERIFY(rows(list()) > 0);
    QVERIFY(list()->currentKey() != QLatin1String("WO-LATER"));
    QTRY_VERIFY_WITH_TIMEOUT(detail()->currentKey() == list()->currentKey(), YVTestWaitMs);
    find<YVQRadioButton>(panel(), "wosAll")->setChecked(true);
    QVERIFY(waitForList());
}

void TstWosManage::opensOnTheUsersShip_data()
{
    QTest::addColumn<QString>("department");
    QTest::addColumn<QString>("ship");
    QTest::newRow("of a ship's engine department") << "512"
                                                   << "S001";
    QTest::newRow("ashore") << "100"
                            << "";
}

// Opened before any ship is chosen (after a fresh log-in ashore), the window opens on the ship of
// the user's department; a user ashore is told that a ship is to be chosen, by the list and by
// Refresh.
void TstWosManage::opensOnTheUsersShip()
{
    QFETCH(QString, department);
    QFETCH(QString, ship);
    QVERIFY(m_env.closeWindows({kTitle}));
    YVQWorkbench *wb = YVQWorkbench::instance();
    wb->setShipNo(QString(), false);
    wb->setShipName(QString());
    wb->setAppSession(QStringLiteral("DEPART_NO"), department);
    const auto restore = qScopeGuard([wb] { wb->setAppSession(QStringLiteral("DEPART_NO"), QString()); });
    m_env.open(QStringLiteral("WOS_WosManagementInfo"));
    m_win = qobject_cast<YVQAppMainWin *>(m_env.window(kTitle));
    QVERIFY(m_win);
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(QStringLiteral("YVQDeptTree_GetDeptList")) &&
                                 !m_win->isPending(kListGet),
                             YVTestWaitMs);
    QCOMPARE(shipSelect()->getShipNo(), ship);
    if (!ship.isEmpty()) {
        QCOMPARE(shipSelect()->findChild<QLineEdit *>()->text(), QStringLiteral("Northern Star"));
        QTRY_VERIFY_WITH_TIMEOUT(rows(list()) > 0, YVTestWaitMs);
        QVERIFY(list()->noticeLine()->isHidden());
        QCOMPARE(wb->getShipNo(), ship);
        return;
    }
    QVERIFY(rows(list()) <= 0);
    QCOMPARE(list()->noticeLine()->text(), QStringLiteral("Please select a ship at first."));
    QVERIFY(!list()->noticeLine()->isHidden());
    command("REFRESH")->trigger();
    QVERIFY(dialogShown(QStringLiteral("Please select a ship at first.")));
    // Chosen, the ship's orders come.
    QVERIFY(showShip(QStringLiteral("S001")));
    QVERIFY(rows(list()) > 0);
    QVERIFY(list()->noticeLine()->isHidden());
}

void TstWosManage::removedPlansLeaveTheList()
{
    // The administrator's window, on every work order of the ship.
    QVERIFY(m_env.closeWindows({kTitle}));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    m_env.open(QStringLiteral("WOS_WosManagementInfo"));
    m_win = qobject_cast<YVQAppMainWin *>(m_env.window(kTitle));
    QVERIFY(m_win);
    find<YVQRadioButton>(panel(), "wosAll")->setChecked(true);
    shipSelect()->changeByKey(QStringLiteral("S001"), QStringLiteral("S001"));
    QTRY_VERIFY_WITH_TIMEOUT(waitForList() && rows(list()) > 0, YVTestWaitMs);
    const QMap<QString, QString> june{
        {"isRegular", "0"},      {"isResetAll", "1"},         {"typeRule1", "1"},        {"typeRule2", "1"},
        {"isClearHistory", "0"}, {"startDate", "2027-06-01"}, {"endDate", "2027-06-30"}, {"memo", ""},
        {"shipNo", "S001"}};
    const auto junePlans = [this] {
        QStringList plans;
        for (const QVariantMap &order : m_env.server()->records(QStringLiteral("wos_work_order"))) {
            if (order.value("shipNo") == QLatin1String("S001") &&
                order.value("woSrcCd") == QLatin1String("1") &&
                order.value("woPlanDate").toString().startsWith(QLatin1String("2027-06")))
                plans << order.value("woNo").toString();
        }
        return plans;
    };
    const auto listed = [this] {
        QStringList keys;
        QAbstractItemModel *model = list()->getTableView()->model();
        for (int row = 0; model && row < model->rowCount(); ++row)
            keys << model->index(row, 0)
                        .data(YVQDtoModel::KeyRole)
                        .toMap()
                        .value(QStringLiteral("woNo"))
                        .toString();
        return keys;
    };
    const auto allListed = [&](const QStringList &plans) {
        return std::all_of(plans.cbegin(), plans.cend(),
                           [&](const QString &p) { return listed().contains(p); });
    };

    // "All New" for June through the dialog: the list shows the plans it made, unasked.
    QPointer<YVQAppWinBase> init = openInit();
    QVERIFY(init);
    QWidget *form = find(init, "wosInitWidget");
    form->findChild<YVQShipSelect *>()->changeByKey(QStringLiteral("S001"), QStringLiteral("S001"));
    form->findChild<QDateEdit *>(QStringLiteral("beginDate"))->setDate(QDate(2027, 6, 1));
    form->findChild<QDateEdit *>(QStringLiteral("endDate"))->setDate(QDate(2027, 6, 30));
    form->findChild<QRadioButton *>(QStringLiteral("allNew"))->setChecked(true);
    YVQAction *ok = form->findChild<YVQToolBar *>()->findActionByName(QStringLiteral("YVQSYSACTION_SAVE"));
    QTRY_VERIFY_WITH_TIMEOUT(ok->isVisible() && ok->isEnabled(), YVTestWaitMs);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    ok->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!init || !init->isVisible(), YVTestWaitMs);
    const QStringList first = junePlans();
    QVERIFY(!first.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(allListed(first) && !m_win->isPending(kListGet), YVTestWaitMs);

    // The same run from elsewhere: June's plans are made anew, the list still shows the old ones.
    QVERIFY(m_win->request(QStringLiteral("YVWosInitWidget_SaveInitWos"), QStringLiteral("wos"),
                           QStringLiteral("YVWosInitWidget_SaveInitWos"), QString(), june));
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(QStringLiteral("YVWosInitWidget_SaveInitWos")), YVTestWaitMs);
    const QStringList second = junePlans();
    QVERIFY(!second.isEmpty());
    QVERIFY(!second.contains(first.first()));
    QVERIFY(listed().contains(first.first()));

    // Chosen, the removed plan is said to be gone, once, and leaves the list.
    YVQDialogSeam::reset();
    list()->getTableView()->setCurrentIndex(
        list()->getTableView()->model()->index(int(listed().indexOf(first.first())), 0));
    QTRY_VERIFY_WITH_TIMEOUT(!listed().contains(first.first()) && !m_win->isPending(kListGet), YVTestWaitMs);
    QVERIFY(allListed(second));
    for (const QString &gone : first)
        QVERIFY(!listed().contains(gone));
    // The list's first row is chosen again, and shown.
    QTRY_VERIFY_WITH_TIMEOUT(!detail()->fieldText(QStringLiteral("woCd")).isEmpty(), YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("The work order does not exist any more."));
}

// Beside the work station at 1366 pixels the window is about 890 wide: too narrow for the ship,
// the period and the five statuses' captions on one row. The captions go on to a second row, each
// whole, and the window grows no wider than it was made.
void TstWosManage::legendWholeInANarrowWindow()
{
    QWidget *window = m_win;
    const QSize before = window->size();
    const bool shown = window->window()->isVisible();
    const auto restore = qScopeGuard([&] {
        window->resize(before);
        window->window()->setVisible(shown);
    });
    window->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(window->window()));
    const QList<QLabel *> captions =
        panel()->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^legend_")));
    QCOMPARE(captions.size(), 5);
    for (int width : {1300, 890, 600}) {
        window->resize(width, 700);
        QTRY_COMPARE_WITH_TIMEOUT(window->width(), width, YVTestWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(panel()->width() <= width, YVTestWaitMs);
        for (QLabel *caption : captions) {
            const QString text = QStringLiteral("%1 at %2: %3 of %4 px")
                                     .arg(caption->text())
                                     .arg(width)
                                     .arg(caption->width())
                                     .arg(caption->fontMetrics().horizontalAdvance(caption->text()));
            QTRY_VERIFY2_WITH_TIMEOUT(caption->width() >=
                                          caption->fontMetrics().horizontalAdvance(caption->text()),
                                      qPrintable(text), YVTestWaitMs);
            const QRect shown(caption->mapTo(panel(), QPoint(0, 0)), caption->size());
            QVERIFY2(panel()->rect().contains(shown), qPrintable(text));
        }
    }
}

bool TstWosManage::loginThroughTheForm()
{
    return m_env.loginThroughTheForm(QStringLiteral("admin"), YVTestEnv::adminPassword());
}

// One instant, 01:00 UTC on 1 March 2027: 28 February at UTC-5, 1 March at UTC+8. Whichever side is
// ahead, the dialog's own date is the stand-in's today, which the stand-in takes: an arrangement
// from today on, a finish not after today.
void TstWosManage::oneTodayWhereverClientAndServerStand_data()
{
    QTest::addColumn<int>("clientHours"); // the client's zone, hours from UTC
    QTest::addColumn<int>("serverHours");
    QTest::addColumn<QString>("woNo");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dateField");
    QTest::addColumn<QString>("today"); // the stand-in's
    QTest::addColumn<QString>("after");
    QTest::newRow("arrange, client at UTC-5, stand-in at UTC+8") << -5 << 8 << "WO112"
                                                                 << "ARRANGE"
                                                                 << "woArrangeDate"
                                                                 << "2027-03-01"
                                                                 << "100004";
    QTest::newRow("finish, client at UTC+8, stand-in at UTC-5") << 8 << -5 << "WO115"
                                                                << "FINISH"
                                                                << "woCompleteDate"
                                                                << "2027-02-28"
                                                                << "200003";
}

void TstWosManage::oneTodayWhereverClientAndServerStand()
{
    QFETCH(int, clientHours);
    QFETCH(int, serverHours);
    QFETCH(QString, woNo);
    QFETCH(QString, command);
    QFETCH(QString, dateField);
    QFETCH(QString, today);
    QFETCH(QString, after);
    const QDateTime instant(QDate(2027, 3, 1), QTime(1, 0), Qt::UTC);
    YVStandinServer *server = m_env.server();
    server->setTimeZone(QTimeZone(serverHours * 3600));
    server->setClock([instant] { return instant; });
    YVQClock::setNow(instant.toOffsetFromUtc(clientHours * 3600));
    const auto back = qScopeGuard([&] {
        server->setTimeZone(QTimeZone::systemTimeZone());
        server->setClock(&YVTestClock::now);
        YVQClock::setNow(QDateTime());
        QVERIFY(loginThroughTheForm());
        QCOMPARE(YVQClock::today(), YVTestClock::today());
        QVERIFY(showShip(QStringLiteral("S001")));
    });
    QVERIFY(loginThroughTheForm());
    QCOMPARE(YVQClock::today().toString(Qt::ISODate), today);

    QVERIFY(showShip(QStringLiteral("S002")));
    QVERIFY(choose(woNo));
    YVQRecordDialog *dialog = trigger(command.toLatin1().constData());
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), int(YVQRecordDialog::StateReady), YVTestWaitMs);
    QCOMPARE(YVQFieldBinding::value(dialog->input(dateField)), today);
    QVERIFY(saveAndWait(dialog));
    QCOMPARE(status(woNo), after);
    QCOMPARE(m_env.stored(QStringLiteral("wos_work_order"), woNo, dateField), today);
}

// A client whose day lags the stand-in's (its clock set wrong) proposes and passes its own today;
// the stand-in refuses that date, and its refusal is shown over the dialog, which stays open with
// nothing stored.
void TstWosManage::serversRefusalOfADateIsShown()
{
    const QString woNo = QStringLiteral("WO114");
    YVQClock::setNow(YVTestClock::now().addDays(-1));
    const auto back = qScopeGuard([this] {
        YVQClock::setNow(QDateTime());
        QVERIFY(showShip(QStringLiteral("S001")));
    });
    QVERIFY(showShip(QStringLiteral("S002")));
    QVERIFY(choose(woNo));
    const QString before = status(woNo);
    const QString arranged =
        m_env.stored(QStringLiteral("wos_work_order"), woNo, QStringLiteral("woArrangeDate"));
    YVQRecordDialog *dialog = trigger("ARRANGE");
    QVERIFY(dialog);
    QPointer<YVQRecordDialog> guard(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), int(YVQRecordDialog::StateReady), YVTestWaitMs);
    QCOMPARE(YVQFieldBinding::value(dialog->input(QStringLiteral("woArrangeDate"))),
             YVTestClock::today().addDays(-1).toString(Qt::ISODate));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    save(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::shownCount(), 2, YVTestWaitMs);
    // The dialog's own checks passed (it asked to go on); the refusal is the stand-in's.
    QCOMPARE(YVQDialogSeam::shown().first().text,
             QStringLiteral("Are you sure to change the wos's status to arrange?"));
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Arrange date can not be earlier than today."));
    QVERIFY(guard);
    QCOMPARE(status(woNo), before);
    QCOMPARE(m_env.stored(QStringLiteral("wos_work_order"), woNo, QStringLiteral("woArrangeDate")), arranged);
}

QTEST_MAIN(TstWosManage)

#include "tst_wosmanage.moc"
