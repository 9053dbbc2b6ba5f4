// The geography and vendor nodes of the settings window where they go beyond the common family
// table: pickers that fill from the stand-in and save the picked number, the vendors of the
// session's company only, codes the server refuses, list answers that failed, a node clicked
// again while its list is on its way, and an Add right withheld.
#include "YVTestPanes.h"
#include "YVTestWait.h"
#include "YVTestWindowSuite.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQAppWinBase.h"
#include "YVQReply.h"
#include "YVQSelect.h"

#include "YVQAction.h"
#include "YVQDataListView.h"
#include "YVQDialogSeam.h"
#include "YVQToolBar.h"
#include "YVQToolButton.h"

#include "YVStandinServer.h"

#include <QMessageBox>
#include <QPointer>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include "YVTestPath.h"

using namespace YVTestPanes;

namespace {

struct Node
{
    int id;
    // The tests take the presence of this widget to mean that the node is already open, and then
    // skip the click in the tree.
    const char *combine;
    const char *list;
    const char *detail;
    const char *dialog;
    const char *table;
    const char *codeProperty; // the list's first column
    // Also the key for isPending() and requestFinished(), which lets a test wait for the list or
    // answer it by hand.
    const char *listRequest;
    // Sent directly by the officer test, because the button that would send it is hidden there.
    const char *addRequest;
    // The middle part of a right's name: CITY_LIST gives SYS_SETTINGS_CITY_LIST_EDIT.
    const char *pane;
};

// The row order matters in one place: node() falls back to the first row.
const Node kNodes[] = {
    {55, "YVSysCountryCombine", "YVSysCountryList", "YVSysCmnCountryDetail", "YVSysCmnCountryAdd",
     "cmn_country", "countryCode", "YVSysCountryList_GetCountryInfoList", "YVSysCmnCountryAdd_AddCountry",
     "COUNTRY_LIST"},
    {52, "YVSysCityCombine", "YVSysCityList", "YVSysCmnCityDetail", "YVSysCmnCityAdd", "cmn_city", "cityNo",
     "YVSysCityList_GetCityInfoList", "YVSysCmnCityAdd_AddCity", "CITY_LIST"},
    {51, "YVSysPortCombine", "YVSysCmnPortList", "YVSysCmnPortDetail", "YVSysCmnPortAdd", "cmn_port",
     "portNo", "YVSysCmnPortList_GetPortInfoList", "YVSysCmnPortAdd_AddPort", "PORT_LIST"},
    {56, "YVSysLanguageCombine", "YVSysCmnLanguageList", "YVSysCmnLanguageDetail", "YVSysCmnLanguageAdd",
     "cmn_language", "lngCode", "YVSysCmnLanguageList_GetLanguageInfoList", "YVSysCmnLanguageAdd_AddLanguage",
     "LANGUAGE_LIST"},
    {50, "YVSysVendorCombine", "YVSysVendorList", "YVSysCmnVendorDetail", "YVSysCmnVendorAdd", "cmn_vendor",
     "vendorCd", "YVSysVendorList_GetVendorInfoList", "YVSysCmnVendorAdd_AddVendor", "VENDOR_LIST"},
};

// Returns a reference into the constant table, so callers may keep it. An id that is not in the
// table gives the country row and no error, so each id in a data row must have an entry in kNodes.
const Node &node(int id)
{
    for (const Node &n : kNodes) {
        if (n.id == id)
            return n;
    }
    return kNodes[0];
}

// Each data row is tagged with the list's name, so a failure names the pane it happened in.
void addNodeRows()
{
    QTest::addColumn<int>("id");
    for (const Node &n : kNodes)
        QTest::newRow(n.list) << n.id;
}

// The status of the answer to a request sent through the window (-1: none in time).
int sendAndWait(YVQAppWinBase *window, const QString &id, const QString &listKey,
                const QMap<QString, QString> &params)
{
    // -1 stands for "no answer yet"; the wait below ends as soon as a status of 0 or more is
    // stored.
    int status = -1;
    // Context object of the connection. It is declared after status and so destroyed before it;
    // that drops the connection on return, and a late answer cannot write to a variable that is
    // gone.
    QObject guard;
    // Connected before the request goes out, so an answer that comes during the call is not
    // missed. The window may finish other requests meanwhile, hence the check of the name.
    QObject::connect(window, &YVQAppWinBase::requestEnd, &guard, [&](QString name, YVQReply *reply) {
        if (name == id && reply)
            status = reply->rtnStatus();
    });
    // If the window does not take the request, -1 comes back at once instead of after the full
    // wait.
    if (!window->request(id, QStringLiteral("sys"), id, listKey, params))
        return -1;
    (void)QTest::qWaitFor([&] { return status >= 0; }, YVTestWaitMs);
    // The result of the wait can be ignored: after a timeout status is still -1, which differs
    // from YVQReplyFailed, so a caller expecting a refusal fails on silence too.
    return status;
}

} // namespace

class TstSysGeography : public QObject, public YVTestWindowSuite
{
    Q_OBJECT
public:
    TstSysGeography()
        : YVTestWindowSuite(yvTestPath(YV_SYS_PLUGIN), QStringLiteral("Yorvan.TivApp.Sys"),
                            QStringLiteral("SYS_Settings"), QStringLiteral("System Settings"))
    {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pickerFillsFromStandinAndSavesNumber_data();
    void pickerFillsFromStandinAndSavesNumber();
    void pickerShowsNameOfStoredNumber_data();
    void pickerShowsNameOfStoredNumber();
    void vendorsOfSessionCompanyOnly();
    void takenCodeRefusedKeepsInput_data();
    void takenCodeRefusedKeepsInput();
    void failedListAnswerKeepsRows_data() { addNodeRows(); }
    void failedListAnswerKeepsRows();
    void nodeClickedAgainWhileListPending();
    void cityDeleteWithoutRowSaysSo();
    void withheldAddRightHidesAdd();

private:
    // Logs in as that user and opens the window again (the officer's withheld right).
    bool openSettings(const QString &user, const QString &password);
    // Looked up anew on each call, so no test holds a list pointer across a change of node. The
    // result can be null until the pane exists, which is why waits test list(n) before counting
    // rows.
    YVQDataListView *list(const Node &n) const { return find<YVQDataListView>(m_win, n.list); }
    QWidget *pickWindow(YVQSelect *picker);

    // Holds the rights file; the directory is removed together with the suite object.
    QTemporaryDir m_modules;
};

void TstSysGeography::initTestCase()
{
    // The officer may edit, delete and refresh in these nodes, but not add.
    QStringList rights;
    // Five nodes with two actions give ten names, each already in quotes so that joining them with
    // commas yields the inside of a JSON array. ADD is left out on purpose for
    // withheldAddRightHidesAdd. REFRESH is not listed either, yet that test expects its button to
    // be visible.
    for (const Node &n : kNodes) {
        for (const char *action : {"EDIT", "DEL"})
            rights
                << QStringLiteral("\"SYS_SETTINGS_%1_%2\"").arg(QLatin1String(n.pane), QLatin1String(action));
    }
    QFile file(m_modules.filePath(QStringLiteral("tst-withheld.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("{\"module\": \"tst-withheld\", \"grants\": {\"R_OFFICER\": [%1]}}")
                   .arg(rights.join(QLatin1Char(',')))
                   .toUtf8());
    // Closing flushes the buffered text; until then a reader of the file could find it empty or
    // cut short.
    file.close();
    m_env.addModuleDir(m_modules.path());
    QVERIFY(startWindow());
}

void TstSysGeography::cleanupTestCase()
{
    stopWindow();
}

void TstSysGeography::init()
{
    // Runs before every data row as well. Tests compare shownCount() with exactly 0 or 1, which
    // needs a count that starts afresh.
    resetDialogs();
}

void TstSysGeography::cleanup()
{
    // Needed after passing tests too: takenCodeRefusedKeepsInput and pickerShowsNameOfStoredNumber
    // end with their dialog still open. It also runs after a failed check, which leaves the test
    // function early.
    closeDialogs();
}

bool TstSysGeography::openSettings(const QString &user, const QString &password)
{
    // The old window goes before the login, so no window of the former session remains. After a
    // refused login there is therefore no settings window at all.
    delete m_win.data();
    if (!m_env.login(user, password))
        return false;
    return window() != nullptr;
}

// Clicks the picker's button and compares the number of child windows before and after. Exactly
// one more must be there when the click returns; otherwise the result is null and the caller's
// QVERIFY reports it.
QWidget *TstSysGeography::pickWindow(YVQSelect *picker)
{
    // The pick list is a window of the settings window, which carries the picker's requests.
    const int before = m_win->childWins().size();
    picker->findChild<YVQToolButton *>()->click();
    if (m_win->childWins().size() != before + 1)
        return nullptr;
    return m_win->childWins().last();
}

void TstSysGeography::pickerFillsFromStandinAndSavesNumber_data()
{
    QTest::addColumn<int>("id");
    // Serves twice: as the object name of the picker in the dialog and as the field of the saved
    // record that must hold the number.
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("pickTable");
    QTest::addColumn<QVariantMap>("input");
    // The new record's own number is not known beforehand, so the record is found again by this
    // field. The name in each row must therefore be unique within its table; the two vendor rows
    // use different names because both add to cmn_vendor.
    QTest::addColumn<QString>("nameProperty");
    QTest::newRow("city: country") << 52 << "countryCode"
                                   << "cmn_country" << QVariantMap{{"cityName", "Picked city"}} << "cityName";
    QTest::newRow("port: city") << 51 << "cityNo"
                                << "cmn_city" << QVariantMap{{"portName", "Picked port"}} << "portName";
    QTest::newRow("language: country")
        << 56 << "countryCode"
        << "cmn_country" << QVariantMap{{"lngCode", "PK0001"}, {"lngName", "Picked language"}} << "lngName";
    QTest::newRow("vendor: city") << 50 << "cityNo"
                                  << "cmn_city" << QVariantMap{{"vendorName", "Picked city vendor"}}
                                  << "vendorName";
    QTest::newRow("vendor: type") << 50 << "vendorTpCd"
                                  << "cmn_vendor_type" << QVariantMap{{"vendorName", "Picked type vendor"}}
                                  << "vendorName";
}

void TstSysGeography::pickerFillsFromStandinAndSavesNumber()
{
    QFETCH(int, id);
    QFETCH(QString, property);
    QFETCH(QString, pickTable);
    QFETCH(QVariantMap, input);
    QFETCH(QString, nameProperty);
    const Node &n = node(id);
    if (!find(m_win, n.combine))
        QVERIFY(clickTreeNode(find(m_win, "YVSysTree"), n.id));
    QTRY_VERIFY_WITH_TIMEOUT(list(n) && rows(list(n)) > 0, YVTestWaitMs);
    // A guarded pointer, because the dialog deletes itself after a successful save; the pointer
    // turning null is the sign the test waits for.
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(n), "YVQSYSACTION_ADD", n.dialog);
    QVERIFY(dialog);
    YVQSelect *picker = dialog->findChild<YVQSelect *>(property);
    QVERIFY(picker);

    // The pick list holds every row of the dictionary; the last one is taken.
    QPointer<QWidget> win = pickWindow(picker);
    QVERIFY(win);
    QTableView *table = win->findChild<QTableView *>();
    const int count = m_env.server()->records(pickTable).size();
    // The table may have no model at first and its rows arrive later, so the wait runs until the
    // count equals that of the server's table, not just until something is there.
    QTRY_COMPARE_WITH_TIMEOUT(table->model() ? table->model()->rowCount() : 0, count, YVTestWaitMs);
    // With five rows this is index 4. Taking the last row rather than the first means that a
    // picker which always took the top row would be noticed.
    table->setCurrentIndex(table->model()->index(count - 1, 0));
    // Number and name are copied out now, because the table disappears with the pick window once
    // the choice is confirmed.
    const QString number = table->model()->index(count - 1, 0).data().toString();
    const QString name = table->model()->index(count - 1, 1).data().toString();
    YVQToolBar *bar = nullptr;
    // The pick window can hold several tool bars; the one wanted is recognised by the action it
    // carries.
    for (YVQToolBar *b : win->findChildren<YVQToolBar *>()) {
        if (b->findActionByName(QStringLiteral("YVQSYSACTION_RESET")))
            bar = b;
    }
    QVERIFY(bar);
    // In this window the action named RESET takes the current row: it fills the picker and closes
    // the window. The picker is compared without waiting, while the closing is waited for.
    bar->findActionByName(QStringLiteral("YVQSYSACTION_RESET"))->trigger();
    QCOMPARE(picker->getItemNo(), number);
    QCOMPARE(picker->getItemName(), name);
    QTRY_VERIFY_WITH_TIMEOUT(!win, YVTestWaitMs);

    // The saved record carries the picked number.
    fill(dialog, input);
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QVariantMap saved;
    // If no record has the name, saved stays empty and the comparison below finds no number.
    for (const QVariantMap &record : m_env.server()->records(QLatin1String(n.table))) {
        if (record.value(nameProperty) == input.value(nameProperty))
            saved = record;
    }
    QCOMPARE(saved.value(property).toString(), number);
}

void TstSysGeography::pickerShowsNameOfStoredNumber_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("name");
    QTest::newRow("city: country") << 52 << "100003"
                                   << "countryCode"
                                   << "United Kingdom";
    QTest::newRow("port: city") << 51 << "100004"
                                << "cityNo"
                                << "Hamburg";
    QTest::newRow("language: country") << 56 << "DE0001"
                                       << "countryCode"
                                       << "Germany";
    QTest::newRow("vendor: city") << 50 << "V00001"
                                  << "cityNo"
                                  << "Shanghai";
    QTest::newRow("vendor: type") << 50 << "V00001"
                                  << "vendorTpCd"
                                  << "Ship chandler";
}

void TstSysGeography::pickerShowsNameOfStoredNumber()
{
    QFETCH(int, id);
    QFETCH(QString, code);
    QFETCH(QString, property);
    QFETCH(QString, name);
    const Node &n = node(id);
    if (!find(m_win, n.combine))
        QVERIFY(clickTreeNode(find(m_win, "YVSysTree"), n.id));
    QTRY_VERIFY_WITH_TIMEOUT(list(n) && rows(list(n)) > 0, YVTestWaitMs);
    QVERIFY(selectRow(list(n), code));
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(n), "YVQSYSACTION_EDIT", n.dialog);
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    YVQSelect *picker = dialog->findChild<YVQSelect *>(property);
    QVERIFY(picker);
    // Waited for separately, since the record holds only the number and its name may reach the
    // picker after the dialog is ready.
    QTRY_COMPARE_WITH_TIMEOUT(picker->getItemName(), name, YVTestWaitMs);
}

void TstSysGeography::vendorsOfSessionCompanyOnly()
{
    const Node &n = node(50);
    QList<QVariantMap> own;
    QVariantMap other;
    // Splits the vendors by company. Of the foreign ones only the last is kept, which is enough
    // for the refusals below.
    for (const QVariantMap &record : m_env.server()->records(QStringLiteral("cmn_vendor"))) {
        if (record.value("companyNo") == QStringLiteral("C001"))
            own << record;
        else
            other = record;
    }
    // Without a foreign vendor the checks that follow would have nothing to prove.
    QVERIFY(!other.isEmpty());
    if (!find(m_win, n.combine))
        QVERIFY(clickTreeNode(find(m_win, "YVSysTree"), n.id));
    // Waits for the exact number of own vendors; "more than none" would also accept a list with
    // foreign rows in it.
    QTRY_VERIFY_WITH_TIMEOUT(list(n) && rows(list(n)) == own.size(), YVTestWaitMs);
    for (int row = 0; row < rows(list(n)); ++row)
        QVERIFY(cell(list(n), row, 1) != other.value("vendorName").toString());

    // Another company's vendor can be neither read, changed nor deleted.
    const QString otherNo = other.value("vendorNo").toString();
    QCOMPARE(sendAndWait(m_win, QStringLiteral("YVSysVendorDetail_GetVendorDetail"),
                         QStringLiteral("cmnVendorList"), {{"vendorNo", otherNo}}),
             int(YVQReplyFailed));
    QCOMPARE(sendAndWait(m_win, QStringLiteral("YVSysCmnVendorAdd_EditVendor"), QString(),
                         {{"vendorNo", otherNo}, {"vendorName", "Taken over"}}),
             int(YVQReplyFailed));
    QCOMPARE(sendAndWait(m_win, QStringLiteral("YVSysVendorList_DeleteVendorInfo"), QString(),
                         {{"vendorNo", otherNo}}),
             int(YVQReplyFailed));
    // The whole record is compared, because a refusing status alone does not show that the data
    // stayed as it was.
    QCOMPARE(m_env.server()->record(QStringLiteral("cmn_vendor"), otherNo), other);

    // A vendor added with another company's number still belongs to the session's company.
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(n), "YVQSYSACTION_ADD", n.dialog);
    QVERIFY(dialog);
    fill(dialog, {{"vendorCd", "V00077"}, {"vendorName", "Scoped vendor"}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(list(n), QStringLiteral("V00077")) >= 0, YVTestWaitMs);
    for (const QVariantMap &record : m_env.server()->records(QStringLiteral("cmn_vendor"))) {
        if (record.value("vendorCd") == QStringLiteral("V00077"))
            QCOMPARE(record.value("companyNo").toString(), QStringLiteral("C001"));
    }
    // The same code in another company does not clash: V00001 is taken in both.
}

void TstSysGeography::takenCodeRefusedKeepsInput_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QVariantMap>("input");
    QTest::addColumn<QString>("codeProperty");
    QTest::newRow("country") << 55 << QVariantMap{{"countryCode", "CHN001"}, {"countryName", "Twice"}}
                             << "countryCode";
    QTest::newRow("language") << 56 << QVariantMap{{"lngCode", "ZH0001"}, {"lngName", "Twice"}} << "lngCode";
    QTest::newRow("vendor") << 50 << QVariantMap{{"vendorCd", "V00002"}, {"vendorName", "Twice"}}
                            << "vendorCd";
}

void TstSysGeography::takenCodeRefusedKeepsInput()
{
    QFETCH(int, id);
    QFETCH(QVariantMap, input);
    QFETCH(QString, codeProperty);
    const Node &n = node(id);
    if (!find(m_win, n.combine))
        QVERIFY(clickTreeNode(find(m_win, "YVSysTree"), n.id));
    QTRY_VERIFY_WITH_TIMEOUT(list(n) && rows(list(n)) > 0, YVTestWaitMs);
    const int count = m_env.server()->records(QLatin1String(n.table)).size();
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(n), "YVQSYSACTION_ADD", n.dialog);
    QVERIFY(dialog);
    fill(dialog, input);
    save(dialog);
    // The refusal must produce one message box and no more.
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::shownCount(), 1, YVTestWaitMs);
    QCOMPARE(int(YVQDialogSeam::lastShown().icon), int(QMessageBox::Warning));
    // Once the refusal is handled the dialog returns to the state it has when ready, so the user
    // can correct the code and save again.
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QVERIFY(dialog->isVisible());
    QCOMPARE(value(dialog, codeProperty), input.value(codeProperty).toString());
    QCOMPARE(m_env.server()->records(QLatin1String(n.table)).size(), count);
}

void TstSysGeography::failedListAnswerKeepsRows()
{
    QFETCH(int, id);
    const Node &n = node(id);
    if (!find(m_win, n.combine))
        QVERIFY(clickTreeNode(find(m_win, "YVSysTree"), n.id));
    QTRY_VERIFY_WITH_TIMEOUT(list(n) && rows(list(n)) > 0, YVTestWaitMs);
    const QString listId = QLatin1String(n.listRequest);
    // No earlier list request may be open, or the answer made by hand below could be taken for
    // that one.
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(listId), YVTestWaitMs);
    const int before = rows(list(n));
    const QString first = cell(list(n), 0, 0);
    // The detail pane follows the first row, so its code field shows that the list and the detail
    // have both settled.
    QTRY_COMPARE_WITH_TIMEOUT(value(find(m_win, n.detail), QLatin1String(n.codeProperty)), first,
                              YVTestWaitMs);

    // A "failed" answer (status 1) to a refresh is a failure, not an empty list.
    action(list(n), "YVQSYSACTION_REFRESH")->trigger();
    // Checked right after the trigger, before the event loop can deliver the server's own answer;
    // the failed reply has to come first.
    QVERIFY(m_win->isPending(listId));
    YVQReply failed;
    failed.setRtnStatus(YVQReplyFailed);
    failed.setBodyData(QVariantList());
    // Hands the reply to the window directly, as if the server had sent it. The reply is a local
    // object, and the effect on the list is checked straight after the call.
    m_win->requestFinished(listId, &failed);
    // Said in the list, which shows none of the rows of the answer before; read again, it is back.
    QCOMPARE(rows(list(n)), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(listId), YVTestWaitMs);
    // Checked once more when nothing is pending, so that rows coming back in the meantime would be
    // noticed.
    QCOMPARE(rows(list(n)), 0);
    action(list(n), "YVQSYSACTION_REFRESH")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(rows(list(n)), before, YVTestWaitMs);
    QCOMPARE(cell(list(n), 0, 0), first);
    QTRY_COMPARE_WITH_TIMEOUT(value(find(m_win, n.detail), QLatin1String(n.codeProperty)), first, YVTestWaitMs);
    // The failure is told inside the list; a message box would be counted here.
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

void TstSysGeography::nodeClickedAgainWhileListPending()
{
    // Leave the cities and come back twice while the first list is still on its way: the pane
    // on show ends with every city, not an empty list.
    const Node &cities = node(52);
    const Node &ports = node(51);
    QWidget *tree = find(m_win, "YVSysTree");
    // Starts from the ports so that the next click really opens the cities, whichever node an
    // earlier test left on show.
    QVERIFY(clickTreeNode(tree, ports.id));
    QTRY_VERIFY_WITH_TIMEOUT(find(m_win, ports.combine), YVTestWaitMs);
    QVERIFY(clickTreeNode(tree, cities.id));
    // No waiting between these clicks: a wait would let the first city list arrive, and the
    // overlap under test would be gone.
    QVERIFY(clickTreeNode(tree, ports.id));
    QVERIFY(clickTreeNode(tree, cities.id));
    QTRY_VERIFY_WITH_TIMEOUT(find(m_win, cities.combine), YVTestWaitMs);
    QVERIFY(waitForRows(list(cities), m_env.server()->records(QLatin1String(cities.table)).size()));
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(QLatin1String(cities.listRequest)), YVTestWaitMs);
    // Counted again after the last request has ended, since a late answer could still empty the
    // list or fill it twice.
    QCOMPARE(rows(list(cities)), m_env.server()->records(QLatin1String(cities.table)).size());
}

void TstSysGeography::cityDeleteWithoutRowSaysSo()
{
    const Node &cities = node(52);
    if (!find(m_win, cities.combine))
        QVERIFY(clickTreeNode(find(m_win, "YVSysTree"), cities.id));
    QTRY_VERIFY_WITH_TIMEOUT(list(cities) && rows(list(cities)) > 0, YVTestWaitMs);
    // A list answer arriving later could make a row current again and undo the next step.
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(QLatin1String(cities.listRequest)), YVTestWaitMs);
    // An invalid index leaves the table without a current row although it has rows.
    list(cities)->getTableView()->setCurrentIndex(QModelIndex());
    const int count = m_env.server()->records(QLatin1String(cities.table)).size();
    action(list(cities), "YVQSYSACTION_DEL")->trigger();
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please select a city to delete."));
    QVERIFY(YVQDialogSeam::lastShown().detail.endsWith(QStringLiteral("Please select city to delete.")));
    // The message must come instead of the request, not in addition to it.
    QVERIFY(!m_win->isPending(QStringLiteral("YVSysCityList_DeleteCityInfo")));
    QCOMPARE(m_env.server()->records(QLatin1String(cities.table)).size(), count);
}

void TstSysGeography::withheldAddRightHidesAdd()
{
    QVERIFY(openSettings(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    for (const Node &n : kNodes) {
        QVERIFY(clickTreeNode(find(m_win, "YVSysTree"), n.id));
        QTRY_VERIFY_WITH_TIMEOUT(list(n), YVTestWaitMs);
        // Waited for, because the buttons may appear after the list does. It also gives the ADD
        // check below its meaning: on a tool bar not yet shown, ADD would be invisible in any
        // case.
        QTRY_VERIFY2_WITH_TIMEOUT(action(list(n), "YVQSYSACTION_EDIT")->isVisible(), n.list, YVTestWaitMs);
        QVERIFY2(action(list(n), "YVQSYSACTION_DEL")->isVisible(), n.list);
        QVERIFY2(action(list(n), "YVQSYSACTION_REFRESH")->isVisible(), n.list);
        QVERIFY2(!action(list(n), "YVQSYSACTION_ADD")->isVisible(), n.list);
        // What the window hides, the server refuses.
        const int count = m_env.server()->records(QLatin1String(n.table)).size();
        // One set of parameters serves all five add requests, as it holds a name field for each
        // node. A missing answer gives -1 and fails the comparison, so the server must really
        // refuse.
        QCOMPARE(sendAndWait(m_win, QLatin1String(n.addRequest), QString(),
                             {{"TDto.countryCode", "ZZZ001"},
                              {"TDto.lngCode", "ZZ0001"},
                              {"TDto.cityName", "x"},
                              {"TDto.portName", "x"},
                              {"TDto.vendorName", "x"},
                              {"TDto.countryName", "x"},
                              {"TDto.lngName", "x"}}),
                 int(YVQReplyFailed));
        QCOMPARE(m_env.server()->records(QLatin1String(n.table)).size(), count);
    }
}

// The test class is declared in this source file, so its generated moc code has to be included
// here, after the class.
QTEST_MAIN(TstSysGeography)
#include "tst_sysgeography.moc"
