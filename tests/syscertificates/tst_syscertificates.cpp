// The certificate dictionaries whose lists show names only (check types, check statuses), a save
// the server refuses, and the alarm unit of a crew certificate type, against the stand-in.
#include "YVTestPanes.h"
#include "YVTestWait.h"
#include "YVTestWindowSuite.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQAppWinBase.h"

#include "YVQAction.h"
#include "YVQComboBox.h"
#include "YVQDataListView.h"
#include "YVQDialogSeam.h"
#include "YVQDtoModel.h"

#include "YVStandinServer.h"

#include <QMessageBox>
#include <QPointer>
#include <QTableView>
#include <QtTest>
#include "YVTestPath.h"

using namespace YVTestPanes;

namespace {

// Lets one test body run against several dictionaries: whatever differs between them is data here.
// The property names serve twice, as keys into the stored records and as the field names given to
// fill() and value(), so the two must stay the same. editName and deleteName must name different
// rows, because the edit step renames its row before the delete step looks for its own.
struct NameFamily
{
    int node;
    const char *combine;
    const char *list;
    const char *dialog;
    QString table;
    QString keyProperty;
    QString nameProperty;
    QString memoProperty; // empty: none
    QString editName;     // a demo row
    QString deleteName;   // a row no record names (a check schedule keeps its type)
    // The last three strings are the messages awaited through dialogShown() after the add, the
    // edit and the delete.
    QString added;
    QString edited;
    QString deleted;
};

// Position matters: the refused save test takes entry 0 and needs it to be the check types, so a
// further family belongs at the end.
QList<NameFamily> nameFamilies()
{
    return {
        {16, "YVSysDictCrtCheckTypeCombine", "YVSysDictCrtCheckTypeList", "YVSysDictCrtCheckTypeAdd",
         QStringLiteral("crt_certificate_chk_type"), QStringLiteral("crtChkTypeNo"),
         QStringLiteral("crtChkTypeName"), QString(), QStringLiteral("Intermediate survey"),
         QStringLiteral("Added by the test"), QStringLiteral("Success to get the CrtCheckType info."),
         QStringLiteral("A CrtCheckType has been edited successfully."),
         QStringLiteral("A crt check type info been deleted successfully.")},
        {17, "YVSysDictCrtCheckStatusCombine", "YVSysDictCrtCheckStatusList", "YVSysDictCrtCheckStatusAdd",
         QStringLiteral("crt_certificate_chk_status"), QStringLiteral("crtChkStatusNo"),
         QStringLiteral("crtChkStatusName"), QStringLiteral("crtChkStatusMemo"), QStringLiteral("Done"),
         QStringLiteral("Overdue"), QStringLiteral("Success to get the CrtCheckStatus info."),
         QStringLiteral("A CrtCheckStatus has been edited successfully."),
         QStringLiteral("A crt check status info been deleted successfully.")},
    };
}

// Gives the first record with that name, or an empty map if there is none. A key read from an
// empty map is an empty string, which callers have to rule out before they look a record up by it.
QVariantMap storedByName(const YVStandinServer *server, const NameFamily &f, const QString &name)
{
    for (const QVariantMap &record : server->records(f.table)) {
        if (record.value(f.nameProperty).toString() == name)
            return record;
    }
    return QVariantMap();
}

// Reads the keys behind the combo's entries, in row order, not the texts shown. A missing combo,
// one without a model and one without entries all give an empty list.
QStringList comboKeys(QWidget *dialog, const QString &property)
{
    QStringList keys;
    auto *combo = dialog->findChild<YVQComboBox *>(property);
    if (!combo || !combo->model())
        return keys;
    for (int row = 0; row < combo->count(); ++row)
        keys.append(combo->model()->index(row, 0).data(YVQDtoModel::KeyRole).toString());
    return keys;
}

} // namespace

// The window and the server are started once and shared, so what one test function stores is still
// there for the next. Expected counts and names are therefore read from the server when needed
// instead of being fixed numbers.
class TstSysCertificates : public QObject, public YVTestWindowSuite
{
    Q_OBJECT
public:
    TstSysCertificates()
        : YVTestWindowSuite(yvTestPath(YV_SYS_PLUGIN), QStringLiteral("Yorvan.TivApp.Sys"),
                            QStringLiteral("SYS_Settings"), QStringLiteral("System Settings"))
    {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Runs before every test function and also before every data row, so each dictionary starts
    // with its dialog record reset.
    void init();
    void cleanup();

    void nameListsAddEditDelete_data();
    void nameListsAddEditDelete();
    void refusedCheckTypeSaveKeepsDialogAndInput();
    void certTypeUnitsWithheldButKeptByTheirType();

private:
    bool openNode(int node, const char *combine, const char *listName, const QString &table);
    YVQDataListView *list(const char *name) const { return find<YVQDataListView>(m_win, name); }
};

void TstSysCertificates::initTestCase()
{
    m_env.addModuleDir(yvTestPath(YV_TEST_MODULES));
    QVERIFY(startWindow());
}

void TstSysCertificates::cleanupTestCase()
{
    stopWindow();
}

void TstSysCertificates::init()
{
    resetDialogs();
}

void TstSysCertificates::cleanup()
{
    closeDialogs();
}

// Succeeds only when the pane exists and its list has as many rows as the table has records at
// that moment, which keeps it valid after earlier adds and deletes. It returns a bool so that the
// caller's QVERIFY ends the test function.
bool TstSysCertificates::openNode(int node, const char *combine, const char *listName, const QString &table)
{
    // The pane may still be there from an earlier test function in the same window; the tree is
    // then left alone.
    if (!find(m_win, combine) && !clickTreeNode(find(m_win, "YVSysTree"), node))
        return false;
    if (!QTest::qWaitFor([&] { return find(m_win, combine) != nullptr; }, YVTestWaitMs))
        return false;
    return waitForRows(list(listName), m_env.server()->records(table).size());
}

// Each row carries only an index, which needs no metatype registration for the struct; the list's
// name serves as the row's tag.
void TstSysCertificates::nameListsAddEditDelete_data()
{
    QTest::addColumn<int>("index");
    const QList<NameFamily> cases = nameFamilies();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).list) << i;
}

// The steps build on each other: with 5 rows at the start, the list must reach 6 after the add,
// stay at 6 through the edit and return to 5 after the delete.
void TstSysCertificates::nameListsAddEditDelete()
{
    QFETCH(int, index);
    const NameFamily f = nameFamilies().at(index);
    QVERIFY(openNode(f.node, f.combine, f.list, f.table));
    YVQDataListView *names = list(f.list);
    // Names only: the number is carried by each row but not shown; no detail pane.
    for (const QVariantMap &record : m_env.server()->records(f.table))
        QVERIFY(rowOf(names, record.value(f.nameProperty).toString()) >= 0);
    // The search starts at this pane, so a detail pane elsewhere in the window does not count.
    QVERIFY(!find(find(m_win, f.combine), "YVSysDetailBase"));
    const int before = rows(names);

    // Add: the prefixed parameters reach the store, which numbers the new row; it becomes current.
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, names, "YVQSYSACTION_ADD", f.dialog);
    QVERIFY(dialog);
    fill(dialog, f.nameProperty, QStringLiteral("Added by the test"));
    if (!f.memoProperty.isEmpty())
        fill(dialog, f.memoProperty, QStringLiteral("Memo of the test"));
    save(dialog);
    // The QPointer turns null when the dialog object is destroyed, so this waits for its deletion,
    // not merely for it to be hidden.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(f.added), YVTestWaitMs);
    const QVariantMap added = storedByName(m_env.server(), f, QStringLiteral("Added by the test"));
    // Also fails if nothing was stored, since the key is then empty.
    QVERIFY(added.value(f.keyProperty).toString().startsWith(QLatin1String("101")));
    if (!f.memoProperty.isEmpty())
        QCOMPARE(added.value(f.memoProperty).toString(), QStringLiteral("Memo of the test"));
    QVERIFY(waitForRows(names, before + 1));
    // Both sides are evaluated again at each try, so the row may still move while the list
    // settles.
    QTRY_COMPARE_WITH_TIMEOUT(names->getTableView()->currentIndex().row(),
                              rowOf(names, QStringLiteral("Added by the test")), YVTestWaitMs);

    // Edit: sent under the number the user never sees.
    const QString editKey = storedByName(m_env.server(), f, f.editName).value(f.keyProperty).toString();
    // The key is taken while the old name is still stored; after the save that name finds nothing.
    QVERIFY(!editKey.isEmpty());
    QVERIFY(selectRow(names, f.editName));
    dialog = openDialog(m_win, names, "YVQSYSACTION_EDIT", f.dialog);
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, f.nameProperty), f.editName);
    fill(dialog, f.nameProperty, QStringLiteral("Edited by the test"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(f.edited), YVTestWaitMs);
    // Looking up by the old key shows that the same record was renamed, not that a second one was
    // added.
    QCOMPARE(m_env.server()->record(f.table, editKey).value(f.nameProperty).toString(),
             QStringLiteral("Edited by the test"));
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(names, QStringLiteral("Edited by the test")) >= 0, YVTestWaitMs);

    // Delete.
    const QString deleteKey = storedByName(m_env.server(), f, f.deleteName).value(f.keyProperty).toString();
    // For check types this is the row added above, so the renamed row stays behind; for check
    // statuses it is "Overdue", and the added row stays.
    QVERIFY(selectRow(names, f.deleteName));
    // The answer has to be queued before the trigger, which raises the question.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(names, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(f.table, deleteKey).isEmpty(), YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(f.deleted), YVTestWaitMs);
    QVERIFY(waitForRows(names, before));
}

void TstSysCertificates::refusedCheckTypeSaveKeepsDialogAndInput()
{
    // Relies on "Annual survey" being stored; the add, edit and delete steps leave that name
    // alone.
    const NameFamily f = nameFamilies().at(0);
    QVERIFY(openNode(f.node, f.combine, f.list, f.table));
    const int stored = m_env.server()->records(f.table).size();
    // A name another check type holds already: the stand-in refuses the add and says why.
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(f.list), "YVQSYSACTION_ADD", f.dialog);
    QVERIFY(dialog);
    fill(dialog, f.nameProperty, QStringLiteral("Annual survey"));
    save(dialog);
    // The count comes first, so that the text is read only once a message exists.
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::shownCount(), 1, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text,
                              QStringLiteral("\"Annual survey\" is in use by another record already."),
                              YVTestWaitMs);
    // The pointer is tested first because a closed dialog would leave it null.
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(value(dialog, f.nameProperty), QStringLiteral("Annual survey"));
    QCOMPARE(m_env.server()->records(f.table).size(), stored);

    // The same for an edit; a second refusal in a row is shown too.
    YVQDialogSeam::reset();
    // The refused dialog is still open, so it is removed here before the pointer is used again.
    // With the seam reset, counting starts anew for the loop below.
    delete dialog.data();
    // Another check type, as stored now (the add function may have renamed and deleted some).
    QString other;
    // Without a break the last match wins: if "Annual survey" and "Edited by the test" are stored,
    // the latter is chosen.
    for (const QVariantMap &record : m_env.server()->records(f.table)) {
        if (record.value(f.nameProperty).toString() != QLatin1String("Annual survey"))
            other = record.value(f.nameProperty).toString();
    }
    QTRY_VERIFY_WITH_TIMEOUT(selectRow(list(f.list), other), YVTestWaitMs);
    dialog = openDialog(m_win, list(f.list), "YVQSYSACTION_EDIT", f.dialog);
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        fill(dialog, f.nameProperty, QStringLiteral("Annual survey"));
        save(dialog);
        // The texts of both refusals are equal, so only the count, 1 and then 2, proves that the
        // second one was shown.
        QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::shownCount(), attempt, YVTestWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text,
                                  QStringLiteral("\"Annual survey\" is in use by another record already."),
                                  YVTestWaitMs);
        QCOMPARE(value(dialog, f.nameProperty), QStringLiteral("Annual survey"));
    }
    // The record is still found under its old name, so neither attempt renamed it.
    QVERIFY(storedByName(m_env.server(), f, other).size() > 0);
}

void TstSysCertificates::certTypeUnitsWithheldButKeptByTheirType()
{
    const QString table = QStringLiteral("psn_cert_type");
    QVERIFY(openNode(39, "YVSysPsnCertType", "YVSysPsnCertTypeList", table));
    YVQDataListView *types = list("YVSysPsnCertTypeList");

    // A new type is offered the frequency units less the withheld ones, the day chosen.
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, types, "YVQSYSACTION_ADD", "YVSysPsnCertTypeAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // The comparison covers the order as well as the set of keys.
    QCOMPARE(comboKeys(dialog, QStringLiteral("unitNo")), QStringList({"100003", "100004", "100305"}));
    QCOMPARE(value(dialog, QStringLiteral("unitNo")), QStringLiteral("100305"));
    // Dropped without saving, so no type is added.
    delete dialog.data();

    // A type stored with a withheld unit shows it and saves it unchanged.
    QVERIFY(selectRow(types, QStringLiteral("CT0010")));
    dialog = openDialog(m_win, types, "YVQSYSACTION_EDIT", "YVSysPsnCertTypeAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("unitNo")), QStringLiteral("100301"));
    // Only the alarm value is changed, so the save has to carry the unit along untouched.
    fill(dialog, QStringLiteral("certTypeAlarm"), QStringLiteral("4"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    // The list row is picked by its code CT0010, the stored record by its key 100010.
    const QVariantMap stored = m_env.server()->record(table, QStringLiteral("100010"));
    QCOMPARE(stored.value("certTypeAlarm").toString(), QStringLiteral("4"));
    QCOMPARE(stored.value("unitNo").toString(), QStringLiteral("100301"));

    // Another type's dialog still does not offer it.
    QVERIFY(selectRow(types, QStringLiteral("CT0001")));
    // Opened after the dialog for CT0010 on purpose: a withheld unit added to a list shared
    // between dialogs would show up here.
    dialog = openDialog(m_win, types, "YVQSYSACTION_EDIT", "YVSysPsnCertTypeAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QVERIFY(!comboKeys(dialog, QStringLiteral("unitNo")).contains(QStringLiteral("100301")));
    // Shows too that the combo is filled, which the absence check alone would not.
    QCOMPARE(value(dialog, QStringLiteral("unitNo")), QStringLiteral("100003"));
}

// Runs the private slots in the order they are declared; the moc include is needed because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstSysCertificates)
#include "tst_syscertificates.moc"
