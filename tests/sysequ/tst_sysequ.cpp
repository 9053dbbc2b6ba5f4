// The job classes, planned-maintenance items and CWBT codes of the settings window against the
// stand-in: unit boxes that offer exactly their unit type and keep a stored unit outside it, the
// unit lookup's types taken as bound values, items without delete, codes numbered by the server
// and selected again after a save.
#include "YVQRecordFamily.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"
#include "YVTestWindowSuite.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQAppWinBase.h"
#include "YVQRecordDialog.h"

#include "YVQAction.h"
#include "YVQComboBox.h"
#include "YVQDataListView.h"
#include "YVQDialogSeam.h"
#include "YVQReply.h"

#include "YVStandinServer.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>
#include "YVTestPath.h"

using namespace YVTestPanes;

namespace {

// The unit numbers a combo box offers.
QSet<QString> offered(QWidget *dialog, const QString &property)
{
    // Reads the unit number from the data role Qt::UserRole + 1, not the shown text. A missing box
    // gives an empty set instead of a crash, and an entry without a number adds an empty string,
    // so it shows up in a comparison. A set drops order and repeats, so neither is tested.
    QSet<QString> units;
    auto *combo = dialog->findChild<YVQComboBox *>(property);
    for (int i = 0; combo && i < combo->count(); ++i)
        units << combo->itemData(i, Qt::UserRole + 1).toString();
    return units;
}

// The keys serve twice: fill() uses them as the dialog's field names, and jobClassAddEditDelete()
// reads the stored record back under the same names. The values are text because they are compared
// as text. Code "D" must be free on the server when that test starts.
const QVariantMap kJobClass = {{"jobClassCd", "D"},
                               {"jobClassName", "Weekly"},
                               {"jobClassTimeFerr", "1.5"},
                               {"jobClassTimeBerr", "1"},
                               {"jobClassTimeErrUnit", "100011"},
                               {"jobClassDateFerr", "1"},
                               {"jobClassDateBerr", "0"},
                               {"jobClassDateErrUnit", "100008"},
                               {"jobClassTimeCycle", "168"},
                               {"jobClassTimeCycleUnit", "100012"},
                               {"jobClassDateCycle", "7"},
                               {"jobClassDateCycleUnit", "100008"}};

} // namespace

// All tests share one settings window and one server, so panes opened by an earlier test may still
// be there for a later one. Qt Test runs the private slots in the order they are declared, which
// makes that order part of the set-up.
class TstSysEqu : public QObject, public YVTestWindowSuite
{
    Q_OBJECT
public:
    TstSysEqu()
        : YVTestWindowSuite(yvTestPath(YV_SYS_PLUGIN), QStringLiteral("Yorvan.TivApp.Sys"),
                            QStringLiteral("SYS_Settings"), QStringLiteral("System Settings"))
    {}

private slots:
    // Qt Test calls these four by name: the first two once around the whole run, init() and
    // cleanup() around each test function and each data row.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void jobClassUnitBoxesOfferExactlyTheirType();
    void jobClassAddEditDelete();
    void jobClassKeepsStoredUnitOutsideItsType();
    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // per row.
    void unitLookupTakesTypesAsValues_data();
    void unitLookupTakesTypesAsValues();
    void pmsListDetailAddEditWithoutDelete();
    void cwbtAddAndEditSelectTheSavedCode();
    void validBoxesSayWhatTheyMean_data();
    void validBoxesSayWhatTheyMean();

private:
    // True once the pane named by combine exists and the list shows as many rows as the server's
    // table holds.
    bool openNode(int node, const char *combine, const char *list, const QString &table);
    YVQDataListView *list(const char *name) const { return find<YVQDataListView>(m_win, name); }
    // Sends a request through the settings window and answers its status and data.
    int send(const QString &service, const QString &group, const QString &listKey,
             const QMap<QString, QString> &params, QVariant *data = nullptr);
};

void TstSysEqu::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so none of them has to check that the
    // window exists.
    QVERIFY(startWindow());
}

void TstSysEqu::cleanupTestCase()
{
    stopWindow();
}

void TstSysEqu::init()
{
    resetDialogs();
}

void TstSysEqu::cleanup()
{
    // A failed QVERIFY or QCOMPARE returns from the test at once and may leave its dialog open.
    // cleanup() still runs then, so the next test does not start behind that dialog.
    closeDialogs();
}

bool TstSysEqu::openNode(int node, const char *combine, const char *listName, const QString &table)
{
    // The tree is clicked only when the pane does not exist yet. Node 32, for example, is asked
    // for by three tests, and a pane that is already there is used again.
    if (!find(m_win, combine) && !clickTreeNode(find(m_win, "YVSysTree"), node))
        return false;
    if (!QTest::qWaitFor([&] { return find(m_win, combine) != nullptr; }, YVTestWaitMs))
        return false;
    // The expected number of rows is read from the server at this moment, so callers need no fixed
    // count and may write records before they call.
    return waitForRows(list(listName), m_env.server()->records(table).size());
}

int TstSysEqu::send(const QString &service, const QString &group, const QString &listKey,
                    const QMap<QString, QString> &params, QVariant *data)
{
    // -1 stands for "no answer yet". It is also what the caller gets when request() refuses or the
    // wait runs out, so a comparison with a real status fails in both cases.
    int status = -1;
    // Connected before the request goes out, so that even a reply that comes at once is seen.
    QMetaObject::Connection c =
        connect(m_win.data(), &YVQAppWinBase::requestEnd, this, [&](const QString &key, YVQReply *reply) {
            // The window reports the end of its other requests through the same signal. The
            // service name is passed to request() as the key too, which is why it can be used here
            // to pick out the answer.
            if (key != service || !reply)
                return;
            status = reply->rtnStatus();
            if (data)
                *data = reply->bodyData();
        });
    if (m_win->request(service, group, service, listKey, params))
        (void)QTest::qWaitFor([&] { return status >= 0; }, YVTestWaitMs);
    // The lambda holds references to status and data, which live on this call's stack or the
    // caller's. Left connected, a later reply for the same service would write to variables that
    // are gone.
    disconnect(c);
    return status;
}

void TstSysEqu::jobClassUnitBoxesOfferExactlyTheirType()
{
    // A unit whose type merely contains the date type's code is of another type (stored as it is:
    // no route saves a type nobody has).
    QVERIFY(
        m_env.server()->writeRecord("cmn_unit", "100016", {{"unitTypeCd", "1000066"}, {"unitName", "Day"}}));
    QVERIFY(openNode(32, "YVSysSpecEquJobClassCombine", "YVSysSpecEquJobClassList", "equ_job_class"));
    // A QPointer turns null when its dialog is destroyed. The tests that save rely on this:
    // !dialog is how they see that the save went through and closed it.
    QPointer<YVQAppWinBase> dialog =
        openDialog(m_win, list("YVSysSpecEquJobClassList"), "YVQSYSACTION_ADD", "YVSysSpecEquJobClassAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QSet<QString> time, date;
    // The expected sets come from the server's own records and are matched on the whole type code,
    // so they follow the units the server has.
    for (const QVariantMap &unit : m_env.server()->records("cmn_unit")) {
        if (unit.value("unitTypeCd") == "100007")
            time << unit.value("unitNo").toString();
        if (unit.value("unitTypeCd") == "100006")
            date << unit.value("unitNo").toString();
    }
    // offered() gives an empty set for a missing box, so empty expected sets would let the
    // comparisons below pass without testing anything.
    QVERIFY(!time.isEmpty() && !date.isEmpty());
    // Unit 100016 has type 1000066, which begins with 100006. A lookup that matched part of the
    // code would offer it in the date boxes; the comparison with this set would then fail.
    QVERIFY(!date.contains("100016"));
    for (const char *box : {"jobClassTimeErrUnit", "jobClassTimeCycleUnit"})
        QCOMPARE(offered(dialog, box), time);
    for (const char *box : {"jobClassDateErrUnit", "jobClassDateCycleUnit"})
        QCOMPARE(offered(dialog, box), date);
    // A new class starts without a unit. jobClassAddEditDelete() depends on this when it leaves
    // the unit out to reach the save's check.
    QCOMPARE(value(dialog, "jobClassTimeErrUnit"), QString());
}

void TstSysEqu::jobClassAddEditDelete()
{
    const char *listName = "YVSysSpecEquJobClassList";
    QVERIFY(openNode(32, "YVSysSpecEquJobClassCombine", listName, "equ_job_class"));
    const int before = rows(list(listName));

    // Add: a missing unit stops the save at its check; the whole class is stored as chosen.
    QPointer<YVQAppWinBase> dialog =
        openDialog(m_win, list(listName), "YVQSYSACTION_ADD", "YVSysSpecEquJobClassAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QVariantMap noUnit = kJobClass;
    // fill() gets no entry for this box, so it keeps its empty start value while the other fields
    // are complete. The missing unit is then the only thing for the save to object to.
    noUnit.remove("jobClassTimeErrUnit");
    fill(dialog, noUnit);
    save(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text,
                              QStringLiteral("Please select a equ job class time err unit."), YVTestWaitMs);
    QVERIFY(m_env.server()->record("equ_job_class", "D").isEmpty());
    fill(dialog, "jobClassTimeErrUnit", "100011");
    // A cycle of 0 stops it too: its jobs would never fall due.
    fill(dialog, "jobClassDateCycle", "0");
    // Forgets the message about the unit, so the text compared next can only come from the second
    // save.
    YVQDialogSeam::reset();
    save(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text,
                              QStringLiteral("A cycle must be a number above 0."), YVTestWaitMs);
    QVERIFY(m_env.server()->record("equ_job_class", "D").isEmpty());
    // Puts back the 7 that the 0 replaced; the comparison of the stored record with kJobClass
    // needs it.
    fill(dialog, "jobClassDateCycle", kJobClass.value("jobClassDateCycle").toString());
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QVariantMap added = m_env.server()->record("equ_job_class", "D");
    // Every field of kJobClass is compared as text, so a tolerance of "1.5" must come back as
    // "1.5" and a cycle of "7" not as "7.0".
    for (auto it = kJobClass.begin(); it != kJobClass.end(); ++it)
        QCOMPARE(added.value(it.key()).toString(), it.value().toString());
    QVERIFY(waitForRows(list(listName), before + 1));
    // The row is looked up by key on each try, because the new class may stand anywhere in the
    // list and its row can change while the list reloads.
    QTRY_COMPARE_WITH_TIMEOUT(list(listName)->getTableView()->currentIndex().row(),
                              rowOf(list(listName), "D"), YVTestWaitMs);
    // The detail shows unit names.
    QWidget *detail = find(m_win, "YVSysSpecEquJobClassDetail");
    // The stored value is the number 100012; the detail has to show the name that belongs to it.
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, "jobClassTimeCycleUnitName"), QStringLiteral("Thousand hours"),
                              YVTestWaitMs);

    // Edit: the units loaded first, then the class; a changed unit is stored.
    QVERIFY(selectRow(list(listName), "B"));
    dialog = openDialog(m_win, list(listName), "YVQSYSACTION_EDIT", "YVSysSpecEquJobClassAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, "jobClassDateCycleUnit"), QStringLiteral("100009"));
    fill(dialog, "jobClassDateCycleUnit", "100010");
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown("A equjob class has been edited successfully."), YVTestWaitMs);
    QCOMPARE(m_env.server()->record("equ_job_class", "B").value("jobClassDateCycleUnit").toString(),
             QStringLiteral("100010"));

    // Delete.
    QVERIFY(selectRow(list(listName), "D"));
    // The answer must be queued before the trigger, since the question comes up while the delete
    // runs.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list(listName), "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record("equ_job_class", "D").isEmpty(), YVTestWaitMs);
    // One class was added and the same one deleted, and B was only changed, so the count is back
    // at its start and later tests find the same number of rows.
    QVERIFY(waitForRows(list(listName), before));
}

void TstSysEqu::jobClassKeepsStoredUnitOutsideItsType()
{
    // A class stored with a date unit as its time cycle unit, and one the unit list does not know
    // (stored as it is: no route saves a unit nobody has).
    QVERIFY(m_env.server()->writeRecord(
        "equ_job_class", "C", {{"jobClassTimeCycleUnit", "100009"}, {"jobClassDateErrUnit", "109999"}}));
    // Both units are in the record before the dialog opens, so the dialog meets them as stored
    // values and not as a choice made in its boxes.
    const char *listName = "YVSysSpecEquJobClassList";
    QVERIFY(openNode(32, "YVSysSpecEquJobClassCombine", listName, "equ_job_class"));
    QVERIFY(selectRow(list(listName), "C"));
    QPointer<YVQAppWinBase> dialog =
        openDialog(m_win, list(listName), "YVQSYSACTION_EDIT", "YVSysSpecEquJobClassAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, "jobClassTimeCycleUnit"), QStringLiteral("100009"));
    QCOMPARE(dialog->findChild<YVQComboBox *>("jobClassTimeCycleUnit")->currentText(),
             QStringLiteral("Month"));
    // Only the number is checked here, as the unit list has no name for 109999.
    QCOMPARE(value(dialog, "jobClassDateErrUnit"), QStringLiteral("109999"));
    // Unchanged, the dialog closes without asking.
    QVERIFY(!qobject_cast<YVQAppWinBase *>(dialog.data())->getSaveOrNot());
    // Only the name changes, so the save has to carry the units along from the boxes. A box that
    // had lost its unit would show up in the stored record below.
    fill(dialog, "jobClassName", "Annual, renamed");
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QVariantMap stored = m_env.server()->record("equ_job_class", "C");
    QCOMPARE(stored.value("jobClassName").toString(), QStringLiteral("Annual, renamed"));
    QCOMPARE(stored.value("jobClassTimeCycleUnit").toString(), QStringLiteral("100009"));
    QCOMPARE(stored.value("jobClassDateErrUnit").toString(), QStringLiteral("109999"));
    // This unit was not among the two written at the start; it shows that an ordinary unit passes
    // through the same save unchanged.
    QCOMPARE(stored.value("jobClassTimeErrUnit").toString(), QStringLiteral("100011"));
}

void TstSysEqu::unitLookupTakesTypesAsValues_data()
{
    QTest::addColumn<QString>("types");
    QTest::addColumn<int>("count");
    // Type 100006 has the units 100008 to 100010 and type 100007 has 100011 and 100012, so both
    // codes together give 3 + 2 = 5. Plain and quoted codes must give the same result.
    QTest::newRow("plain codes") << "100006,100007" << 5;
    QTest::newRow("quoted codes") << "'100006','100007'" << 5;
    QTest::newRow("one code") << "100007" << 2;
    // Pasted into the statement, this text would close the bracket and add a condition that is
    // true for every unit. Taken as a value it is just a code no unit has, so the answer is empty.
    QTest::newRow("crafted code") << "100006') OR ('1'='1" << 0;
    QTest::newRow("crafted list") << "'100006' OR unitTypeCd<>''" << 0;
    // A lone quote would break a statement built from text. As a value it matches nothing, and the
    // request still has to succeed.
    QTest::newRow("crafted quote") << "'" << 0;
}

void TstSysEqu::unitLookupTakesTypesAsValues()
{
    QFETCH(QString, types);
    QFETCH(int, count);
    QVariant data;
    // Success is expected in every row, also where nothing matches. It is checked before the count
    // because data that never arrived would give an empty list too, and the rows expecting 0 would
    // pass.
    QCOMPARE(send("YVEquJobAdd_GetUnit", "equ", "cmnUnitList", {{"unitTypeCdAin", types}}, &data),
             int(YVQReplySuccess));
    QCOMPARE(data.toList().size(), count);
    // There must be units outside the two types; otherwise 5 could be the whole table and would
    // not show that the lookup filters.
    QVERIFY(m_env.server()->records("cmn_unit").size() > 5);
}

void TstSysEqu::pmsListDetailAddEditWithoutDelete()
{
    const char *listName = "YVSysEquPmsList";
    QVERIFY(openNode(34, "YVSysSpecEquPmsCombine", listName, "equ_pms"));
    // action() gives null for an action the list does not have. The next line finds the other two
    // in the same way, so the null does mean that delete is missing.
    QVERIFY(!action(list(listName), "YVQSYSACTION_DEL"));
    QVERIFY(action(list(listName), "YVQSYSACTION_ADD") && action(list(listName), "YVQSYSACTION_EDIT"));
    const int before = rows(list(listName));

    // The detail follows the selection.
    QWidget *detail = find(m_win, "YVSysSpecEquPmsDetail");
    QVERIFY(selectRow(list(listName), "PMS002"));
    // Only the first field is waited for. The two after it are compared at once, so the detail has
    // to fill its fields together.
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, "pmsNmCn"), QStringLiteral("Generator oil change"), YVTestWaitMs);
    QCOMPARE(value(detail, "pmsWork"), QStringLiteral("Drain, renew filter, refill"));
    QCOMPARE(value(detail, "isenabled"), QStringLiteral("1"));

    // Add: both unit boxes offer the day and hour units; the work content is required.
    QPointer<YVQAppWinBase> dialog =
        openDialog(m_win, list(listName), "YVQSYSACTION_ADD", "YVSysSpecEquPmsAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // The units of both types, unlike the job class boxes, which offer one type each.
    const QSet<QString> units = {"100008", "100009", "100010", "100011", "100012"};
    QCOMPARE(offered(dialog, "pmsWorkCycleUnit"), units);
    QCOMPARE(offered(dialog, "pmsWorkCycleErrUnit"), units);
    // The unit types go out as one text of quoted codes; the server binds each code.
    auto *form = qobject_cast<YVQRecordDialog *>(dialog.data());
    // The parameter goes through resolve() so that the comparison is with its final text. It is
    // the same text as the "quoted codes" row of unitLookupTakesTypesAsValues(), which brings the
    // five units.
    for (const YVQFieldSpec &field : form->family().inputs) {
        if (field.property == QLatin1String("pmsWorkCycleUnit"))
            QCOMPARE(form->resolve(field.lookup.params.value(QStringLiteral("unitTypeCdAin"))),
                     QStringLiteral("'100006','100007'"));
    }
    // The cycle's unit stands right of the cycle, in its cell, before "Cycle Ferr"; the tolerances'
    // row follows below.
    const auto at = [&dialog](const char *name) {
        // Positions are mapped to the dialog because widgets may have different parents, and their
        // own coordinates could not be compared then.
        QWidget *w = dialog->findChild<QWidget *>(name);
        return w ? QRect(w->mapTo(dialog.data(), QPoint()), w->size()) : QRect();
    };
    // The layout has given the widgets their places only once the window is on screen; the
    // positions below mean nothing before that.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->findChild<QWidget *>("pmsWorkCycleUnit")->parentWidget(),
             dialog->findChild<QWidget *>("pmsWorkCycle")->parentWidget());
    // QRect::right() is left + width - 1. A cycle field at 10 with width 50 ends at 59, so a unit
    // box directly beside it starts at 60 and passes.
    QVERIFY(at("pmsWorkCycleUnit").left() >= at("pmsWorkCycle").right());
    QVERIFY(at("pmsWorkCycleFerr").left() > at("pmsWorkCycleUnit").right());
    // Widgets in one row may differ in height, so their centres may be up to 3 pixels apart.
    QVERIFY(qAbs(at("pmsWorkCycleUnit").center().y() - at("pmsWorkCycle").center().y()) < 4);
    QVERIFY(at("pmsWorkCycleBerr").top() > at("pmsWorkCycle").bottom());
    QVERIFY(qAbs(at("pmsWorkCycleErrUnit").center().y() - at("pmsWorkCycleBerr").center().y()) < 4);
    QVERIFY(qAbs(at("isenabled").center().y() - at("pmsSort").center().y()) < 4);
    fill(dialog, "pmsWorkCycleUnit", "100012");
    QCOMPARE(dialog->findChild<YVQComboBox *>("pmsWorkCycleUnit")->currentText(),
             QStringLiteral("Thousand hours"));
    QCOMPARE(value(dialog, "isenabled"), QStringLiteral("0"));
    // The box says what ticking it means, beside its caption.
    QCOMPARE(dialog->findChild<QCheckBox *>("isenabled")->text(), QStringLiteral("Valid"));
    // The work content is left out on purpose, to reach the required-field check. The valid box is
    // not filled either, so its unticked "0" is what the record must hold later.
    fill(dialog, {{"pmsCd", "PMS010"},
                  {"pmsNmCn", "Purifier cleaning"},
                  {"pmsWorkCycle", "500"},
                  {"pmsWorkCycleUnit", "100011"},
                  {"pmsWorkCycleFerr", "20"},
                  {"pmsWorkCycleBerr", "10"},
                  {"pmsWorkCycleErrUnit", "100011"}});
    save(dialog);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please input pms work."));
    fill(dialog, "pmsWork", "Open bowl, clean discs");
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown("A pms has been added successfully."), YVTestWaitMs);
    const QVariantMap added = m_env.server()->record("equ_pms", "PMS010");
    QCOMPARE(added.value("pmsWork").toString(), QStringLiteral("Open bowl, clean discs"));
    QCOMPARE(added.value("pmsWorkCycleUnit").toString(), QStringLiteral("100011"));
    QCOMPARE(added.value("isenabled").toString(), QStringLiteral("0"));
    QVERIFY(waitForRows(list(listName), before + 1));
    // The detail follows the selection, so the new item's name appearing here shows that the list
    // selected it after the save.
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, "pmsNmCn"), QStringLiteral("Purifier cleaning"), YVTestWaitMs);

    // Edit: units, then the item; the key cannot change.
    QVERIFY(selectRow(list(listName), "PMS003"));
    dialog = openDialog(m_win, list(listName), "YVQSYSACTION_EDIT", "YVSysSpecEquPmsAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, "pmsWorkCycleUnit"), QStringLiteral("100009"));
    QCOMPARE(value(dialog, "pmsWorkCycleErrUnit"), QStringLiteral("100008"));
    fill(dialog, {{"pmsWorkCycle", "2"}, {"isenabled", "0"}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QVariantMap edited = m_env.server()->record("equ_pms", "PMS003");
    // Compared as a number, so it does not matter whether the server holds "2" or "2.0".
    QCOMPARE(edited.value("pmsWorkCycle").toDouble(), 2.0);
    QCOMPARE(edited.value("isenabled").toString(), QStringLiteral("0"));
    QCOMPARE(edited.value("pmsWorkCycleUnit").toString(), QStringLiteral("100009"));
    QTRY_COMPARE_WITH_TIMEOUT(list(listName)->getTableView()->currentIndex().row(),
                              rowOf(list(listName), "PMS003"), YVTestWaitMs);
}

void TstSysEqu::cwbtAddAndEditSelectTheSavedCode()
{
    const char *listName = "YVSysEquCwbtList";
    QVERIFY(openNode(35, "YVSysSpecEquCWBTCombine", listName, "equ_cwbt"));
    QVERIFY(!action(list(listName), "YVQSYSACTION_DEL"));
    // The actions carry the rights' names of the settings window.
    QCOMPARE(action(list(listName), "YVQSYSACTION_ADD")->objectName(),
             QStringLiteral("SYS_SETTINGS_CWBT_LIST_ADD"));
    QTRY_VERIFY_WITH_TIMEOUT(action(list(listName), "YVQSYSACTION_ADD")->isVisible(), YVTestWaitMs);
    // The server chooses the new code, so the codes are noted before the add; the new one is found
    // later as the one not in this list.
    const QStringList before = [&] {
        QStringList keys;
        for (const QVariantMap &r : m_env.server()->records("equ_cwbt"))
            keys << r.value("cwbtCd").toString();
        return keys;
    }();

    // Add: the server numbers the code; the list selects it.
    QPointer<YVQAppWinBase> dialog =
        openDialog(m_win, list(listName), "YVQSYSACTION_ADD", "YVSysSpecEquCWBTAdd");
    QVERIFY(dialog);
    // Saved while the form is still empty, so the check for the name has to stop it.
    save(dialog);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please input cwbt name."));
    fill(dialog,
         {{"cwbtNmCn", "Piping"}, {"cwbtNmEn", "Piping systems"}, {"cwbtSort", "5"}, {"isenabled", "1"}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown("A cwbt has been added successfully."), YVTestWaitMs);
    QString code;
    for (const QVariantMap &r : m_env.server()->records("equ_cwbt")) {
        if (!before.contains(r.value("cwbtCd").toString()))
            code = r.value("cwbtCd").toString();
    }
    // Still empty if no record was added. The row count below, one more than before, shows that
    // there was only one.
    QVERIFY(!code.isEmpty());
    QCOMPARE(m_env.server()->record("equ_cwbt", code).value("cwbtNmCn").toString(), QStringLiteral("Piping"));
    QVERIFY(waitForRows(list(listName), before.size() + 1));
    QTRY_COMPARE_WITH_TIMEOUT(list(listName)->getTableView()->currentIndex().row(),
                              rowOf(list(listName), code), YVTestWaitMs);
    QWidget *detail = find(m_win, "YVSysSpecEquCWBTDetail");
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, "cwbtNmEn"), QStringLiteral("Piping systems"), YVTestWaitMs);

    // Edit a code away from the first row; after the save it is current again.
    QVERIFY(selectRow(list(listName), "100003"));
    dialog = openDialog(m_win, list(listName), "YVQSYSACTION_EDIT", "YVSysSpecEquCWBTAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, "cwbtNmCn"), QStringLiteral("Electrical"));
    fill(dialog, "cwbtNmCn", "Electrical systems");
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown("A cwbt has been edited successfully."), YVTestWaitMs);
    QCOMPARE(m_env.server()->record("equ_cwbt", "100003").value("cwbtNmCn").toString(),
             QStringLiteral("Electrical systems"));
    // Column 1 of the list must show the new name as well, so the list has to take up the change
    // and not only the server.
    QTRY_COMPARE_WITH_TIMEOUT(cell(list(listName), rowOf(list(listName), "100003"), 1),
                              QStringLiteral("Electrical systems"), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(list(listName)->getTableView()->currentIndex().row(),
                              rowOf(list(listName), "100003"), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(value(detail, "cwbtNmCn"), QStringLiteral("Electrical systems"), YVTestWaitMs);
}

void TstSysEqu::validBoxesSayWhatTheyMean_data()
{
    // Column names and types must match the QFETCH calls of the test. The names are QByteArray
    // because openNode() and openDialog() take const char *.
    QTest::addColumn<int>("node");
    QTest::addColumn<QByteArray>("combine");
    QTest::addColumn<QByteArray>("listName");
    QTest::addColumn<QString>("table");
    // The detail pane, or the dialog the list's Add opens.
    QTest::addColumn<QByteArray>("pane");
    QTest::addColumn<bool>("dialog");
    QTest::newRow("pms detail") << 34 << QByteArray("YVSysSpecEquPmsCombine") << QByteArray("YVSysEquPmsList")
                                << QStringLiteral("equ_pms") << QByteArray("YVSysSpecEquPmsDetail") << false;
    QTest::newRow("pms dialog") << 34 << QByteArray("YVSysSpecEquPmsCombine") << QByteArray("YVSysEquPmsList")
                                << QStringLiteral("equ_pms") << QByteArray("YVSysSpecEquPmsAdd") << true;
    QTest::newRow("cwbt detail") << 35 << QByteArray("YVSysSpecEquCWBTCombine")
                                 << QByteArray("YVSysEquCwbtList") << QStringLiteral("equ_cwbt")
                                 << QByteArray("YVSysSpecEquCWBTDetail") << false;
    QTest::newRow("cwbt dialog") << 35 << QByteArray("YVSysSpecEquCWBTCombine")
                                 << QByteArray("YVSysEquCwbtList") << QStringLiteral("equ_cwbt")
                                 << QByteArray("YVSysSpecEquCWBTAdd") << true;
}

void TstSysEqu::validBoxesSayWhatTheyMean()
{
    QFETCH(int, node);
    QFETCH(QByteArray, combine);
    QFETCH(QByteArray, listName);
    QFETCH(QString, table);
    QFETCH(QByteArray, pane);
    QFETCH(bool, dialog);
    // The second row of each node finds the pane already open from the first, so only the list is
    // checked again.
    QVERIFY(openNode(node, combine.constData(), listName.constData(), table));
    // The dialog is not closed by this test; cleanup() does that after the row.
    QPointer<QWidget> shown =
        dialog ? openDialog(m_win, list(listName.constData()), "YVQSYSACTION_ADD", pane.constData())
               : find(m_win, pane.constData());
    QVERIFY(shown);
    auto *box = shown->findChild<QCheckBox *>(QStringLiteral("isenabled"));
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("Valid"));
}

// QTEST_MAIN creates the application object that widgets need. The .moc file is included because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TstSysEqu)
#include "tst_sysequ.moc"
