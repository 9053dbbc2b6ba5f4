// Every dictionary family of the settings window, as a user meets it: the node clicked in the
// settings tree, the list, the detail, add, edit and delete, each change checked in the stand-in's
// store. A new family joins with one row of familyCases().
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQAppWinBase.h"

#include "YVQAction.h"
#include "YVQDataListView.h"
#include "YVQDialogSeam.h"
#include "YVQLineEdit.h"

#include "YVStandinServer.h"

#include <QMessageBox>
#include <QPointer>
#include <QTableView>
#include <QtTest>

using namespace YVTestPanes;

namespace {

struct Family
{
    int node;
    const char *combine;
    const char *list;
    const char *detail;
    const char *dialog;
    QString table;
    QString keyProperty;
    QString nameProperty;
    QString codeTooShort; // refused by the code check
    QString codeTooShortText;
    QString newCode;    // added by the test
    QString editCode;   // a demo row the test edits
    QString deleteCode; // a demo row the test deletes
    QString added;
    QString edited;
    QString deleted;
};

QList<Family> familyCases()
{
    return {
        {53, "YVSysCurrencyCombine", "YVSysCmnCurrencyList", "YVSysCmnCurrencyDetail", "YVSysCmnCurrencyAdd",
         QStringLiteral("cmn_currency"), QStringLiteral("cryCd"), QStringLiteral("cryName"),
         QStringLiteral("HKD01"), QStringLiteral("Please update a currency code set 6 characters."),
         QStringLiteral("CHF001"), QStringLiteral("EUR001"), QStringLiteral("JPY001"),
         QStringLiteral("A currency has been added successfully."),
         QStringLiteral("A currency has been edited successfully."),
         QStringLiteral("A currency has been deleted successfully.")},
        {4, "YVSysDictBpTypeCombine", "YVSysDictCmnBpTypeList", "YVSysDictCmnBpTypeDetail",
         "YVSysDictCmnBpTypeAdd", QStringLiteral("cmn_blueprint_type"), QStringLiteral("bluetypeCd"),
         QStringLiteral("bluetypeName"), QStringLiteral("BPT05"),
         QStringLiteral("Please update a BlueprintType code set 6 characters."), QStringLiteral("BPT009"),
         QStringLiteral("BPT002"), QStringLiteral("BPT003"),
         QStringLiteral("A blueprint type has been added successfully."),
         QStringLiteral("A blueprint type has been edited successfully."),
         QStringLiteral("A blueprint type has been deleted successfully.")},
        {12, "YVSysDictEquJobTypeCombine", "YVSysDictEquJobTypeList", "YVSysDictEquJobTypeDetail",
         "YVSysDictEquJobTypeAdd", QStringLiteral("equ_job_type"), QStringLiteral("jobTypeCd"),
         QStringLiteral("jobTypeName"), QStringLiteral("10001"),
         QStringLiteral("Please update an EquJobType code set 6 characters."), QStringLiteral("100009"),
         QStringLiteral("100002"), QStringLiteral("100004"),
         QStringLiteral("A equ job type has been added successfully."),
         QStringLiteral("A equ job type has been edited successfully."),
         QStringLiteral("A equjob type has been deleted successfully.")},
        {14, "YVSysDictEquClassCombine", "YVSysDictEquClassList", "YVSysDictEquClassDetail",
         "YVSysDictEquClassAdd", QStringLiteral("equ_comp_class"), QStringLiteral("compClassCd"),
         QStringLiteral("compClassName"), QStringLiteral("10001"),
         QStringLiteral("Please update a equipment class code set 6 characters."), QStringLiteral("100009"),
         QStringLiteral("100002"), QStringLiteral("100004"),
         QStringLiteral("An equipment class has been added successfully."),
         QStringLiteral("An equipment class has been edited successfully."),
         QStringLiteral("An Equipment class has been deleted successfully.")},
        {15, "YVSysDictEquStatusCombine", "YVSysDictEquStatusList", "YVSysDictEquStatusDetail",
         "YVSysDictEquStatusAdd", QStringLiteral("equ_comp_status"), QStringLiteral("cosCd"),
         QStringLiteral("cosName"), QStringLiteral("10001"),
         QStringLiteral("Please update a EquStatus code set 6 characters."), QStringLiteral("100009"),
         QStringLiteral("100002"), QStringLiteral("100003"),
         QStringLiteral("A equ status has been added successfully."),
         QStringLiteral("A equ status has been edited successfully."),
         QStringLiteral("A equ status has been deleted successfully.")},
    };
}

bool shownWith(const QString &text)
{
    for (const YVQShownDialog &s : YVQDialogSeam::shown()) {
        if (s.text == text)
            return true;
    }
    return false;
}

} // namespace

class TstSysDict : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void listAndDetail_data() { families(); }
    void listAndDetail();
    void addEditDelete_data() { families(); }
    void addEditDelete();
    void codeCheckAndReadOnlyKey_data() { families(); }
    void codeCheckAndReadOnlyKey();
    void twoDialogsOpenWhileListStaysUsable();
    void paneAddedAfterRightsAnswerShowsGrantedOnly();

private:
    void families();
    bool openNode(const Family &family);
    YVQDataListView *list(const Family &f) const { return find<YVQDataListView>(m_win, f.list); }
    QWidget *detail(const Family &f) const { return find(m_win, f.detail); }

    YVTestEnv m_env{QStringLiteral(YV_SYS_PLUGIN), QStringLiteral("Yorvan.TivApp.Sys")};
    QPointer<YVQAppMainWin> m_win;
};

void TstSysDict::families()
{
    QTest::addColumn<int>("index");
    const QList<Family> cases = familyCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).list) << i;
}

void TstSysDict::initTestCase()
{
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    m_env.open(QStringLiteral("SYS_Settings"));
    m_win = qobject_cast<YVQAppMainWin *>(m_env.app()->findWindowByName(QStringLiteral("System Settings")));
    QVERIFY(m_win);
}

void TstSysDict::cleanupTestCase()
{
    delete m_win.data();
    m_env.stop();
}

void TstSysDict::init()
{
    YVQDialogSeam::reset();
}

void TstSysDict::cleanup()
{
    if (m_win) {
        for (YVQAppWinBase *child : m_win->childWins())
            delete child;
    }
}

bool TstSysDict::openNode(const Family &f)
{
    if (!find(m_win, f.combine) && !clickTreeNode(find(m_win, "YVSysTree"), f.node))
        return false;
    if (!QTest::qWaitFor([&] { return find(m_win, f.combine) != nullptr; }, YVTestWaitMs))
        return false;
    return waitForRows(list(f), m_env.server()->records(f.table).size());
}

void TstSysDict::listAndDetail()
{
    QFETCH(int, index);
    const Family f = familyCases().at(index);
    QVERIFY(openNode(f));
    // The rows are the store's, the first is current and shown in the detail.
    const QList<QVariantMap> stored = m_env.server()->records(f.table);
    QVERIFY(!stored.isEmpty());
    for (const QVariantMap &record : stored) {
        const int row = rowOf(list(f), record.value(f.keyProperty).toString());
        QVERIFY(row >= 0);
        QCOMPARE(cell(list(f), row, 1), record.value(f.nameProperty).toString());
    }
    QCOMPARE(list(f)->getTableView()->currentIndex().row(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(f), f.keyProperty), cell(list(f), 0, 0), YVTestWaitMs);
    QVERIFY(selectRow(list(f), f.editCode));
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(f), f.keyProperty), f.editCode, YVTestWaitMs);
    QCOMPARE(value(detail(f), f.nameProperty),
             m_env.server()->record(f.table, f.editCode).value(f.nameProperty).toString());
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

void TstSysDict::addEditDelete()
{
    QFETCH(int, index);
    const Family f = familyCases().at(index);
    QVERIFY(openNode(f));
    const int before = rows(list(f));

    // Add.
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(f), "YVQSYSACTION_ADD", f.dialog);
    QVERIFY(dialog);
    fill(dialog, f.keyProperty, f.newCode);
    fill(dialog, f.nameProperty, QStringLiteral("Added by the test"));
    fill(dialog, QStringLiteral("memo"), QStringLiteral("Memo of the test"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QVERIFY(shownWith(f.added));
    const QVariantMap added = m_env.server()->record(f.table, f.newCode);
    QCOMPARE(added.value(f.nameProperty).toString(), QStringLiteral("Added by the test"));
    QCOMPARE(added.value("memo").toString(), QStringLiteral("Memo of the test"));
    QVERIFY(waitForRows(list(f), before + 1));

    // Edit: the list is read again and the edited row is current, in the detail too.
    QVERIFY(selectRow(list(f), f.editCode));
    dialog = openDialog(m_win, list(f), "YVQSYSACTION_EDIT", f.dialog);
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, f.keyProperty), f.editCode);
    fill(dialog, f.nameProperty, QStringLiteral("Edited by the test"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QVERIFY(shownWith(f.edited));
    QCOMPARE(m_env.server()->record(f.table, f.editCode).value(f.nameProperty).toString(),
             QStringLiteral("Edited by the test"));
    QTRY_COMPARE_WITH_TIMEOUT(cell(list(f), rowOf(list(f), f.editCode), 1),
                              QStringLiteral("Edited by the test"), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(list(f)->getTableView()->currentIndex().row(), rowOf(list(f), f.editCode),
                              YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(value(detail(f), f.nameProperty), QStringLiteral("Edited by the test"),
                              YVTestWaitMs);

    // Delete: No sends nothing, Yes deletes.
    QVERIFY(selectRow(list(f), f.deleteCode));
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    action(list(f), "YVQSYSACTION_DEL")->trigger();
    QVERIFY(!m_env.server()->record(f.table, f.deleteCode).isEmpty());
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list(f), "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(f.table, f.deleteCode).isEmpty(), YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(shownWith(f.deleted), YVTestWaitMs);
    QVERIFY(waitForRows(list(f), before));
    QCOMPARE(rowOf(list(f), f.deleteCode), -1);
}

void TstSysDict::codeCheckAndReadOnlyKey()
{
    QFETCH(int, index);
    const Family f = familyCases().at(index);
    QVERIFY(openNode(f));
    const int stored = m_env.server()->records(f.table).size();
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(f), "YVQSYSACTION_ADD", f.dialog);
    QVERIFY(dialog);
    fill(dialog, f.keyProperty, f.codeTooShort);
    fill(dialog, f.nameProperty, QStringLiteral("Short code"));
    save(dialog);
    QCOMPARE(YVQDialogSeam::lastShown().text, f.codeTooShortText);
    QVERIFY(dialog->isVisible());
    QCOMPARE(m_env.server()->records(f.table).size(), stored);
    delete dialog.data();

    QVERIFY(selectRow(list(f), f.editCode));
    dialog = openDialog(m_win, list(f), "YVQSYSACTION_EDIT", f.dialog);
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QVERIFY(dialog->findChild<YVQLineEdit *>(f.keyProperty)->isReadOnly());
    delete dialog.data();
}

void TstSysDict::twoDialogsOpenWhileListStaysUsable()
{
    const Family f = familyCases().at(1);
    QVERIFY(openNode(f));
    QPointer<YVQAppWinBase> first = openDialog(m_win, list(f), "YVQSYSACTION_ADD", f.dialog);
    QPointer<YVQAppWinBase> second = openDialog(m_win, list(f), "YVQSYSACTION_ADD", f.dialog);
    QVERIFY(first && second && first != second);
    QVERIFY(!first->isModal() && !second->isModal());
    // The list still answers: it reads its rows again while both dialogs are open.
    action(list(f), "YVQSYSACTION_REFRESH")->trigger();
    QVERIFY(m_win->isPending(QStringLiteral("YVSysDictCmnBpTypeList_GetBpTypeList")));
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(QStringLiteral("YVSysDictCmnBpTypeList_GetBpTypeList")),
                             YVTestWaitMs);
    fill(second, f.keyProperty, QStringLiteral("BPT010"));
    fill(second, f.nameProperty, QStringLiteral("Second dialog"));
    save(second);
    QTRY_VERIFY_WITH_TIMEOUT(!second, YVTestWaitMs);
    QVERIFY(first && first->isVisible());
    QCOMPARE(m_env.server()->record(f.table, QStringLiteral("BPT010")).value(f.nameProperty).toString(),
             QStringLiteral("Second dialog"));
}

void TstSysDict::paneAddedAfterRightsAnswerShowsGrantedOnly()
{
    QTRY_COMPARE_WITH_TIMEOUT(int(m_win->rightsState()), int(YVQAppMainWin::RightsGranted), YVTestWaitMs);
    YVQWidget *pane = new YVQWidget(m_win);
    YVQAction *granted = new YVQAction(pane);
    granted->setObjectName(QStringLiteral("SYS_SETTINGS_BPTYPE_LIST_ADD"));
    YVQAction *refused = new YVQAction(pane);
    refused->setObjectName(QStringLiteral("SYS_SETTINGS_NO_SUCH_RIGHT"));
    YVQAction *unnamed = new YVQAction(pane);
    m_win->addAppWidget(QStringLiteral("late pane"), YVQAppMainWinRightTop, pane);
    QVERIFY(granted->isVisible());
    QVERIFY(!refused->isVisible());
    QVERIFY(!unnamed->isVisible());
    m_win->removeAppWidget(QStringLiteral("late pane"));
    delete pane;
}

QTEST_MAIN(TstSysDict)
#include "tst_sysdict.moc"
