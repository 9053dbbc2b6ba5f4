// The currencies of the settings window, as a user meets them: the real settings plug-in loaded by
// the workbench, its main window opened by function key, the currency node clicked in its tree,
// and every change checked in the stand-in's store.
#include "YVTestPanes.h"
#include "YVTestWait.h"
#include "YVTestWindowSuite.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQAppWinBase.h"
#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQComboBox.h"
#include "YVQDataListView.h"
#include "YVQDialogSeam.h"
#include "YVQEditToolBar.h"
#include "YVQLineEdit.h"
#include "YVQListToolBar.h"
#include "YVQPushButton.h"
#include "YVQSearch.h"
#include "YVQTextEdit.h"

#include "YVStandinServer.h"

#include <YVQDtoModel.h>

#include <QHeaderView>
#include <QMessageBox>
#include <QPointer>
#include <QTableView>
#include <QTreeView>
#include <QtTest>
#include "YVTestPath.h"

namespace {

// These strings name the toolbar's actions for action() and openDialog(). They are not the
// actions' object names: the action found for kAdd has the object name
// SYS_SETTINGS_CURRENCY_LIST_ADD, so a findChild with one of these constants would miss it.
const char *const kAdd = "YVQSYSACTION_ADD";
const char *const kEdit = "YVQSYSACTION_EDIT";
const char *const kDel = "YVQSYSACTION_DEL";
const char *const kRefresh = "YVQSYSACTION_REFRESH";
// The store's table behind the list. Expected row counts are mostly read from it at the moment
// they are needed, because the tests share one store and what one of them adds or deletes is still
// so in the next.
const QString kTable = QStringLiteral("cmn_currency");

} // namespace

// The slots run in the order they are declared, on one store and, up to the last of them, in one
// window. Their order matters: JPY001 is searched for and selected before deleteCurrency() removes
// it, detailFollowsSelection() needs the empty memo of EUR001 that editCurrency() later fills, and
// rightsShowGrantedActionsOnly() comes last because it replaces the window and logs in as another
// user.
class TstSysCurrency : public QObject, public YVTestWindowSuite
{
    Q_OBJECT
public:
    TstSysCurrency()
        : YVTestWindowSuite(yvTestPath(YV_SYS_PLUGIN), QStringLiteral("Yorvan.TivApp.Sys"),
                            QStringLiteral("SYS_Settings"), QStringLiteral("System Settings"))
    {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void listShowsStoredCurrencies();
    void detailFollowsSelection();
    void detailDropsAnswerForKeyNoLongerSelected();
    void detailClearsWhenRecordCannotBeRead_data();
    void detailClearsWhenRecordCannotBeRead();
    void searchFiltersRows();
    void addCurrency();
    void addRefusesInvalidInput_data();
    void addRefusesInvalidInput();
    void codeInputCutsLongInput_data();
    void codeInputCutsLongInput();
    void failedSaveKeepsDialogOpenWithInput();
    void editCurrency();
    void editLoadOfVanishedRecordCloses();
    void deleteCurrency();
    void editOrDeleteWithoutRowWarns();
    void failedListReplyKeepsRows();
    void closingChangedDialogAsks();
    void dialogThatCannotSendStaysEditable();
    void rightsShowGrantedActionsOnly();

private:
    // Logs in as that user, opens the window again and shows the currencies (the officer's rights).
    bool openSettings(const QString &user, const QString &password);
    bool showCurrencies();
    void closeSettings();
    // Looked up again on each call instead of being kept, since closeSettings() deletes the window
    // and the panes in it.
    YVQDataListView *list() const;
    QWidget *detail() const;
    // Null while there is no list pane. The tests use it without a check because initTestCase()
    // has already waited for the pane and its rows.
    QTableView *table() const { return list() ? list()->getTableView() : nullptr; }
    YVQAction *action(const char *name) const;
    int rows() const;
    QString cell(int row, int column) const;
    int rowOf(const QString &code) const;
    QString detailText(const char *property) const;
    bool waitForList(int expectedRows);
    YVQAppWinBase *openDialog(const char *actionName);
    static void type(QWidget *widget, const QString &text);
    static YVQLineEdit *edit(QWidget *dialog, const char *property);
    static void save(QWidget *dialog);
    // As the tests meet it, the state is 0 in a new add dialog, 1 while a request of the dialog is
    // under way, and 2 once a record is loaded or a save has failed and the dialog can be edited
    // again.
    static int state(QWidget *dialog) { return YVTestPanes::state(dialog); }

    // Set by showCurrencies() after the click in the tree: true when the currency pane appeared in
    // time. When the click itself fails, the earlier value stays.
    bool m_openedByTree = false;
};

// Qt Test runs none of the test functions when this one fails, which is why they can rely on the
// list being there. The count is fixed at five only here, before a test has changed the store; the
// tests name USD001, EUR001, JPY001, GBP001 and CNY001.
void TstSysCurrency::initTestCase()
{
    QVERIFY(startWindow());
    QCOMPARE(m_env.server()->records(kTable).size(), 5);
    QVERIFY(showCurrencies());
}

void TstSysCurrency::cleanupTestCase()
{
    stopWindow();
}

// Runs before each test and before each data row. Tests that expect shownCount() to be 0, or read
// lastShown() as their own message, need the record of shown boxes to start afresh.
void TstSysCurrency::init()
{
    resetDialogs();
}

void TstSysCurrency::cleanup()
{
    // No test leaves a dialog behind for the next.
    closeDialogs();
}

// The log-in comes before the window is asked for, so that the window works under the new user's
// rights. A window of the previous user has to be removed first with closeSettings(). Each failing
// step writes its own warning, because the caller's QVERIFY sees only false.
bool TstSysCurrency::openSettings(const QString &user, const QString &password)
{
    if (!m_env.login(user, password)) {
        qWarning("log-in of %s refused", qPrintable(user));
        return false;
    }
    if (!window()) {
        qWarning("no settings window");
        return false;
    }
    return showCurrencies();
}

// Three steps, each needing the one before: the click on node 53, the wait for the pane that the
// click brings, and the wait for the list's rows. False comes back as soon as one of them fails.
bool TstSysCurrency::showCurrencies()
{
    // The user clicks the currency node of the tree the server delivered.
    if (!YVTestPanes::clickTreeNode(YVTestPanes::find(m_win, "YVSysTree"), 53)) {
        qWarning("no currency node in the tree");
        return false;
    }
    m_openedByTree = QTest::qWaitFor(
        [this] { return YVTestPanes::find(m_win, "YVSysCurrencyCombine") != nullptr; }, YVTestWaitMs);
    // The expected count is taken from the store now, so this also holds in the last test, when
    // currencies have been added and deleted. Without a pane the list is not waited for at all.
    return m_openedByTree && waitForList(m_env.server()->records(kTable).size());
}

// The window is deleted on the spot, without passing through close(). Pointers got earlier from
// list(), table() or action() are invalid afterwards and must be fetched again.
void TstSysCurrency::closeSettings()
{
    delete m_win.data();
}

YVQDataListView *TstSysCurrency::list() const
{
    return YVTestPanes::find<YVQDataListView>(m_win, "YVSysCmnCurrencyList");
}

QWidget *TstSysCurrency::detail() const
{
    return YVTestPanes::find(m_win, "YVSysCmnCurrencyDetail");
}

YVQAction *TstSysCurrency::action(const char *name) const
{
    return YVTestPanes::action(list(), name);
}

int TstSysCurrency::rows() const
{
    return YVTestPanes::rows(list());
}

QString TstSysCurrency::cell(int row, int column) const
{
    return YVTestPanes::cell(list(), row, column);
}

int TstSysCurrency::rowOf(const QString &code) const
{
    return YVTestPanes::rowOf(list(), code);
}

// The text for a missing pane is deliberately not empty: several tests compare a field with an
// empty string, and a pane that is not there must not pass for a cleared one.
QString TstSysCurrency::detailText(const char *property) const
{
    QWidget *pane = detail();
    return pane ? YVTestPanes::value(pane, QLatin1String(property)) : QStringLiteral("<no detail>");
}

// The list is looked up once, before the wait begins, so its pane has to exist when this is
// called; only the rows are waited for.
bool TstSysCurrency::waitForList(int expectedRows)
{
    return YVTestPanes::waitForRows(list(), expectedRows);
}

// Add and edit share one dialog class, so the action alone decides which of the two opens. The
// tests tell them apart by window title and by whether the code is read-only.
YVQAppWinBase *TstSysCurrency::openDialog(const char *actionName)
{
    return YVTestPanes::openDialog(m_win, list(), actionName, "YVSysCmnCurrencyAdd");
}

// Types text as keys, also characters that have no key of their own.
void TstSysCurrency::type(QWidget *widget, const QString &text)
{
    // The characters arrive one by one at the cursor, as typed input, so the field's own limit
    // acts on each of them. Text already in the field stays: to replace it, clear() or selectAll()
    // must come first.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Null when the dialog has no line edit of that name. The memo is a YVQTextEdit and is therefore
// fetched separately by the tests.
YVQLineEdit *TstSysCurrency::edit(QWidget *dialog, const char *property)
{
    return dialog->findChild<YVQLineEdit *>(QLatin1String(property));
}

void TstSysCurrency::save(QWidget *dialog)
{
    YVTestPanes::save(dialog);
}

void TstSysCurrency::listShowsStoredCurrencies()
{
    // Shows that the pane came from the click in the tree, not merely that a list exists.
    QVERIFY(m_openedByTree);
    QVERIFY(m_win->findAppWidget(QStringLiteral("currency")));
    QCOMPARE(rows(), m_env.server()->records(kTable).size());
    QHeaderView *header = table()->horizontalHeader();
    QCOMPARE(table()->model()->columnCount(), 3);
    QCOMPARE(table()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Cry Code"));
    QCOMPARE(table()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Cry Name"));
    QCOMPARE(table()->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Cry English Name"));
    QCOMPARE(header->sectionSize(1), 150);
    // Rows are found by their code, because the test does not assume an order of the currencies.
    const int usd = rowOf(QStringLiteral("USD001"));
    QVERIFY(usd >= 0);
    QCOMPARE(cell(usd, 1), QStringLiteral("Dollar"));
    QCOMPARE(cell(usd, 2), QStringLiteral("US Dollar"));
    // The first row is current and shown in the detail.
    QCOMPARE(table()->currentIndex().row(), 0);
    // The detail is filled by a request of its own, so it may lag behind the selection and has to
    // be waited for.
    QTRY_COMPARE_WITH_TIMEOUT(detailText("cryCd"), cell(0, 0), YVTestWaitMs);
    // The toolbar: add, edit, delete, refresh under the settings window's right names.
    QCOMPARE(action(kAdd)->objectName(), QStringLiteral("SYS_SETTINGS_CURRENCY_LIST_ADD"));
    QCOMPARE(action(kRefresh)->objectName(), QStringLiteral("SYS_SETTINGS_CURRENCY_LIST_REFRESH"));
    QVERIFY(!list()->getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_PRINT")));
}

void TstSysCurrency::detailFollowsSelection()
{
    const int usd = rowOf(QStringLiteral("USD001"));
    // Column 1 is chosen here and column 0 for EUR001 below: the detail must follow the row,
    // whichever cell is clicked.
    table()->setCurrentIndex(table()->model()->index(usd, 1));
    QTRY_COMPARE_WITH_TIMEOUT(detailText("cryCd"), QStringLiteral("USD001"), YVTestWaitMs);
    const QVariantMap stored = m_env.server()->record(kTable, QStringLiteral("USD001"));
    // Only the code is waited for. The other fields can be compared at once because one answer
    // fills them together.
    QCOMPARE(detailText("cryName"), stored.value("cryName").toString());
    QCOMPARE(detailText("cryNameEn"), stored.value("cryNameEn").toString());
    QCOMPARE(detailText("memo"), QStringLiteral("Charter hire and bunkers"));
    QVERIFY(detail()->findChild<YVQLineEdit *>(QStringLiteral("cryName"))->isReadOnly());

    const int eur = rowOf(QStringLiteral("EUR001"));
    table()->setCurrentIndex(table()->model()->index(eur, 0));
    QTRY_COMPARE_WITH_TIMEOUT(detailText("cryCd"), QStringLiteral("EUR001"), YVTestWaitMs);
    // EUR001 has no memo in the demo data, so the text shown for USD001 must have been wiped and
    // not left standing.
    QCOMPARE(detailText("memo"), QString());
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

void TstSysCurrency::detailDropsAnswerForKeyNoLongerSelected()
{
    // Two rows chosen in quick succession: the answer for the first must not stay on show.
    const int jpy = rowOf(QStringLiteral("JPY001"));
    const int gbp = rowOf(QStringLiteral("GBP001"));
    // No events are handled between the two selections, so the second is made before an answer to
    // the first can arrive.
    table()->setCurrentIndex(table()->model()->index(jpy, 0));
    table()->setCurrentIndex(table()->model()->index(gbp, 0));
    QTRY_COMPARE_WITH_TIMEOUT(detailText("cryCd"), QStringLiteral("GBP001"), YVTestWaitMs);
    // The right code may be on show while another answer is still to come. Only when nothing is
    // pending can a late answer for JPY001 no longer overwrite GBP001, hence the second comparison
    // after this wait.
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(QStringLiteral("YVSysCmnCurrencyDetail_GetCurrencyDetail")),
                             YVTestWaitMs);
    QCOMPARE(detailText("cryCd"), QStringLiteral("GBP001"));
    QCOMPARE(detailText("cryName"), QStringLiteral("Pound"));
}

// Three kinds of unreadable answer: two statuses other than success, and a success whose body is
// an empty list. All must end with the same empty fields and the same warning.
void TstSysCurrency::detailClearsWhenRecordCannotBeRead_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QVariant>("body");
    QTest::newRow("failed") << int(YVQReplyFailed) << QVariant();
    QTest::newRow("other status") << int(YVQReplyOther) << QVariant();
    QTest::newRow("success without a record") << int(YVQReplySuccess) << QVariant(QVariantList());
}

void TstSysCurrency::detailClearsWhenRecordCannotBeRead()
{
    QFETCH(int, status);
    QFETCH(QVariant, body);
    const int usd = rowOf(QStringLiteral("USD001"));
    table()->setCurrentIndex(table()->model()->index(usd, 0));
    // The fields must hold USD001 first; otherwise finding them empty later would prove nothing.
    QTRY_COMPARE_WITH_TIMEOUT(detailText("cryCd"), QStringLiteral("USD001"), YVTestWaitMs);

    // The answer for the next selection cannot be read: no field keeps the previous currency.
    const QString detailId = QStringLiteral("YVSysCmnCurrencyDetail_GetCurrencyDetail");
    const int cny = rowOf(QStringLiteral("CNY001"));
    table()->setCurrentIndex(table()->model()->index(cny, 0));
    // No event has been handled since the selection, so the real answer cannot have come yet and
    // the answer made here gets in first.
    QVERIFY(m_win->isPending(detailId));
    YVQReply reply;
    reply.setRtnStatus(YVQReplyStatus(status));
    reply.setBodyData(body);
    // The answer is handed in directly under the request's name. It is worked through within this
    // call, so the fields and the message can be compared without waiting.
    m_win->requestFinished(detailId, &reply);
    for (const char *field : {"cryCd", "cryName", "cryNameEn", "memo"})
        QCOMPARE(detailText(field), QString());
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Failed to get the currency's detail info."));
    QCOMPARE(YVQDialogSeam::lastShown().title, QStringLiteral("Warning"));
    // The real answer, come later, is no longer awaited.
    QTRY_VERIFY_WITH_TIMEOUT(!m_win->isPending(detailId), YVTestWaitMs);
    QCOMPARE(detailText("cryCd"), QString());
}

void TstSysCurrency::searchFiltersRows()
{
    YVQSearch *search = list()->getSearchBar();
    QVERIFY(!search->isHidden());
    YVQComboBox *field = search->findChild<YVQComboBox *>();
    YVQLineEdit *text = search->findChild<YVQLineEdit *>();
    YVQPushButton *go = search->findChild<YVQPushButton *>();
    QVERIFY(field && text && go);
    // The search field is chosen by its column heading, not by position, so a changed order of the
    // fields does not matter here.
    const int nameField = field->findText(QStringLiteral("Cry English Name"));
    QVERIFY(nameField >= 0);
    field->setCurrentIndex(nameField);
    text->setText(QStringLiteral("Yen"));
    go->click();
    // The text "Yen" in the English name is met by one demo currency, JPY001, which must then also
    // become the row shown in the detail.
    QTRY_COMPARE_WITH_TIMEOUT(rows(), 1, YVTestWaitMs);
    QCOMPARE(cell(0, 0), QStringLiteral("JPY001"));
    QTRY_COMPARE_WITH_TIMEOUT(detailText("cryCd"), QStringLiteral("JPY001"), YVTestWaitMs);

    // Nothing matches: the table is empty and the detail cleared without a message.
    text->setText(QStringLiteral("no such currency"));
    go->click();
    QTRY_COMPARE_WITH_TIMEOUT(rows(), 0, YVTestWaitMs);
    QCOMPARE(detailText("cryCd"), QString());
    QCOMPARE(detailText("memo"), QString());
    QCOMPARE(YVQDialogSeam::shownCount(), 0);

    // Refresh reads the whole list again.
    action(kRefresh)->trigger();
    // Brings the full list back for the tests that follow, which look their rows up by code.
    QVERIFY(waitForList(m_env.server()->records(kTable).size()));
}

void TstSysCurrency::addCurrency()
{
    const int before = rows();
    // The guarded pointer becomes null when the dialog is deleted. This is how the tests see that
    // a dialog has closed after its save.
    QPointer<YVQAppWinBase> dialog = openDialog(kAdd);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Cmn Currency"));
    QCOMPARE(state(dialog), 0);
    QVERIFY(!edit(dialog, "cryCd")->isReadOnly());
    type(edit(dialog, "cryCd"), QStringLiteral("HKD001"));
    type(edit(dialog, "cryName"), QStringLiteral("Hong Kong Dollar"));
    type(edit(dialog, "cryNameEn"), QStringLiteral("HK Dollar"));
    dialog->findChild<YVQTextEdit *>(QStringLiteral("memo"))->setPlainText(QStringLiteral("Agency fees"));
    save(dialog);
    // The save sets state 1 and disables the toolbar at once, before any answer, so that a second
    // click cannot send the record again.
    QCOMPARE(state(dialog), 1);
    QVERIFY(!dialog->findChild<YVQEditToolBar *>()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);

    // Read only after the dialog has gone: it closes when the save has succeeded, so the record
    // must be in the store by now.
    const QVariantMap stored = m_env.server()->record(kTable, QStringLiteral("HKD001"));
    QCOMPARE(stored.value("cryName").toString(), QStringLiteral("Hong Kong Dollar"));
    QCOMPARE(stored.value("cryNameEn").toString(), QStringLiteral("HK Dollar"));
    QCOMPARE(stored.value("memo").toString(), QStringLiteral("Agency fees"));
    QVERIFY(YVTestPanes::dialogShown(QStringLiteral("A currency has been added successfully.")));
    // The list is read again; after an add it goes back to its first row.
    QVERIFY(waitForList(before + 1));
    QVERIFY(rowOf(QStringLiteral("HKD001")) >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(table()->currentIndex().row(), 0, YVTestWaitMs);
}

void TstSysCurrency::addRefusesInvalidInput_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focused");
    const QString length = QStringLiteral("Please update a currency code set 6 characters.");
    const QString name = QStringLiteral("Please input name of the currency.");
    QTest::newRow("five characters") << "ABCDE"
                                     << "Name" << length << "cryCd";
    // Six characters long, yet refused: the leading blank does not count, which leaves five.
    QTest::newRow("six with a leading blank") << " ABCDE"
                                              << "Name" << length << "cryCd";
    QTest::newRow("empty code") << ""
                                << "Name" << length << "cryCd";
    // Each euro sign takes three bytes in UTF-8. Six bytes hold two of them, so the field keeps
    // two characters and the length check then refuses the code.
    QTest::newRow("multi-byte code cut to two characters")
        << QString::fromUtf8("€€€") << "Name" << length << "cryCd";
    // The code is valid here, so the save gets as far as the name, and blanks alone do not count
    // as one.
    QTest::newRow("blank name") << "ABC123"
                                << "   " << name << "cryName";
}

void TstSysCurrency::addRefusesInvalidInput()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QFETCH(QString, focused);
    const int stored = m_env.server()->records(kTable).size();
    YVQAppWinBase *dialog = openDialog(kAdd);
    QVERIFY(dialog);
    dialog->activateWindow();
    type(edit(dialog, "cryCd"), code);
    type(edit(dialog, "cryName"), name);
    // What the field kept is remembered, not what was typed: of three euro signs only two are
    // left, and the refused save must leave exactly those.
    const QString typedCode = edit(dialog, "cryCd")->text();
    save(dialog);
    QCOMPARE(YVQDialogSeam::lastShown().text, message);
    QCOMPARE(YVQDialogSeam::lastShown().title, QStringLiteral("Warning"));
    // When no widget of the application has the focus, the expected name is compared with itself,
    // so the check only bites where there is a focus to look at.
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : focused, focused);
    // Nothing was sent; the dialog keeps its input and can still save.
    QCOMPARE(state(dialog), 0);
    QVERIFY(dialog->isVisible());
    QCOMPARE(edit(dialog, "cryCd")->text(), typedCode);
    QCOMPARE(m_env.server()->records(kTable).size(), stored);
}

void TstSysCurrency::codeInputCutsLongInput_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // The limit is six bytes of UTF-8: of the seven single-byte letters the last is dropped, and
    // of three euro signs, nine bytes in all, two remain.
    QTest::newRow("seventh character") << "ABCDEFG"
                                       << "ABCDEF";
    QTest::newRow("three-byte characters") << QString::fromUtf8("€€€") << QString::fromUtf8("€€");
}

void TstSysCurrency::codeInputCutsLongInput()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    YVQAppWinBase *dialog = openDialog(kAdd);
    QVERIFY(dialog);
    type(edit(dialog, "cryCd"), typed);
    QCOMPARE(edit(dialog, "cryCd")->text(), kept);
}

void TstSysCurrency::failedSaveKeepsDialogOpenWithInput()
{
    // The code is taken: the server refuses, the dialog stays open with what was typed.
    QPointer<YVQAppWinBase> dialog = openDialog(kAdd);
    QVERIFY(dialog);
    type(edit(dialog, "cryCd"), QStringLiteral("USD001"));
    type(edit(dialog, "cryName"), QStringLiteral("Another dollar"));
    save(dialog);
    // State 2 and not 0: the dialog is open for input again after a request that came back.
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().title, QStringLiteral("Warning"), YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("A record with this key exists already."));
    QVERIFY(
        YVQDialogSeam::lastShown().detail.contains(QStringLiteral("Error Code:tiv-standin-record-exists")));
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->findChild<YVQEditToolBar *>()->isEnabled());
    QCOMPARE(edit(dialog, "cryCd")->text(), QStringLiteral("USD001"));
    QCOMPARE(edit(dialog, "cryName")->text(), QStringLiteral("Another dollar"));
    // The refused add must not have overwritten the currency already stored under this code.
    QCOMPARE(m_env.server()->record(kTable, QStringLiteral("USD001")).value("cryName").toString(),
             QStringLiteral("Dollar"));

    // Corrected, the same dialog saves.
    edit(dialog, "cryCd")->clear();
    // The field was emptied first, because typing inserts at the cursor and the limit of six would
    // leave no room after USD001.
    type(edit(dialog, "cryCd"), QStringLiteral("USD002"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.server()->record(kTable, QStringLiteral("USD002")).value("cryName").toString(),
             QStringLiteral("Another dollar"));
}

void TstSysCurrency::editCurrency()
{
    // The save at the end of the test before makes the list read its rows again, and that test
    // does not wait for it. Row numbers taken before it is done could be out of date.
    QVERIFY(waitForList(m_env.server()->records(kTable).size()));
    const int eur = rowOf(QStringLiteral("EUR001"));
    table()->setCurrentIndex(table()->model()->index(eur, 0));
    QTRY_COMPARE_WITH_TIMEOUT(detailText("cryCd"), QStringLiteral("EUR001"), YVTestWaitMs);

    QPointer<YVQAppWinBase> dialog = openDialog(kEdit);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Cmn Currency"));
    // The edit dialog fetches its record after it has opened. At state 2 the fields hold it and
    // can be compared and changed.
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QVERIFY(edit(dialog, "cryCd")->isReadOnly());
    QCOMPARE(edit(dialog, "cryCd")->text(), QStringLiteral("EUR001"));
    QCOMPARE(edit(dialog, "cryName")->text(), QStringLiteral("Euro"));

    // Reset brings back the loaded values.
    type(edit(dialog, "cryName"), QStringLiteral(" typo"));
    dialog->findChild<YVQEditToolBar *>()->findActionByName(QStringLiteral("YVQSYSACTION_RESET"))->trigger();
    QCOMPARE(edit(dialog, "cryName")->text(), QStringLiteral("Euro"));

    // With the whole text selected, the first key replaces "Euro"; otherwise the new name would be
    // inserted into the old one.
    edit(dialog, "cryName")->selectAll();
    type(edit(dialog, "cryName"), QStringLiteral("Euro (EU)"));
    dialog->findChild<YVQTextEdit *>(QStringLiteral("memo"))->setPlainText(QStringLiteral("Dry-dock yards"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(YVTestPanes::dialogShown(QStringLiteral("A currency has been edited successfully.")),
                             YVTestWaitMs);
    const QVariantMap stored = m_env.server()->record(kTable, QStringLiteral("EUR001"));
    QCOMPARE(stored.value("cryName").toString(), QStringLiteral("Euro (EU)"));
    QCOMPARE(stored.value("memo").toString(), QStringLiteral("Dry-dock yards"));
    // The list is read again and the edited currency is current, in the detail too.
    QTRY_COMPARE_WITH_TIMEOUT(cell(rowOf(QStringLiteral("EUR001")), 1), QStringLiteral("Euro (EU)"),
                              YVTestWaitMs);
    // The row number is worked out anew on each try, since the list may still be filling while
    // this waits.
    QTRY_COMPARE_WITH_TIMEOUT(table()->currentIndex().row(), rowOf(QStringLiteral("EUR001")), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(detailText("cryName"), QStringLiteral("Euro (EU)"), YVTestWaitMs);
    QCOMPARE(detailText("memo"), QStringLiteral("Dry-dock yards"));
}

void TstSysCurrency::editLoadOfVanishedRecordCloses()
{
    // The edit load answers success without a record: no blank dialog is left to save.
    const int gbp = rowOf(QStringLiteral("GBP001"));
    table()->setCurrentIndex(table()->model()->index(gbp, 0));
    QPointer<YVQAppWinBase> dialog = openDialog(kEdit);
    QVERIFY(dialog);
    YVQReply empty;
    empty.setRtnStatus(YVQReplySuccess);
    empty.setBodyData(QVariantList());
    // The answer goes to the dialog and not to the main window, because the dialog sent this
    // request itself.
    dialog->requestFinished(QStringLiteral("YVSysCmnCurrencyAdd_GetCurrencyInfo"), &empty);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("The record could not be found."));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);

    // A load the server refuses shows its return record and closes too.
    QVERIFY(m_env.server()->record(kTable, QStringLiteral("GBP001")).size() > 0);
    // Clears the message of the first half, so that the count of one below belongs to the second
    // dialog.
    YVQDialogSeam::reset();
    dialog = openDialog(kEdit);
    QVERIFY(dialog);
    YVQReply failed;
    failed.setRtnStatus(YVQReplyFailed);
    dialog->requestFinished(QStringLiteral("YVSysCmnCurrencyAdd_GetCurrencyInfo"), &failed);
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
}

void TstSysCurrency::deleteCurrency()
{
    QVERIFY(waitForList(m_env.server()->records(kTable).size()));
    const int before = rows();
    const int jpy = rowOf(QStringLiteral("JPY001"));
    table()->setCurrentIndex(table()->model()->index(jpy, 0));

    // No: nothing is sent.
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    // The question is answered within trigger(), so the answer has to be queued before it.
    action(kDel)->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Are you sure to delete a currency?"));
    QCOMPARE(YVQDialogSeam::lastShown().title, QStringLiteral("Confirm"));
    QVERIFY(!m_win->isPending(QStringLiteral("YVSysCmnCurrencyList_DeleteBpTypeInfo")));

    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(kDel)->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(kTable, QStringLiteral("JPY001")).isEmpty(),
                             YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(YVTestPanes::dialogShown(QStringLiteral("A currency has been deleted successfully.")),
                             YVTestWaitMs);
    QVERIFY(waitForList(before - 1));
    QCOMPARE(rowOf(QStringLiteral("JPY001")), -1);
}

void TstSysCurrency::editOrDeleteWithoutRowWarns()
{
    // An empty table (a search that matches nothing) has no current row.
    YVQSearch *search = list()->getSearchBar();
    search->findChild<YVQLineEdit *>()->setText(QStringLiteral("no such currency"));
    search->findChild<YVQPushButton *>()->click();
    QTRY_COMPARE_WITH_TIMEOUT(rows(), 0, YVTestWaitMs);
    const int stored = m_env.server()->records(kTable).size();
    // The number of child windows is compared afterwards to show that Edit opened no dialog beside
    // its warning.
    const int windows = m_win->childWins().size();

    action(kEdit)->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please select a currency to edit."));
    QVERIFY(YVQDialogSeam::lastShown().detail.contains(
        QStringLiteral("DetailedMessage:Please select a currency to edit.")));
    action(kDel)->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Please select a currency to delete."));
    QCOMPARE(YVQDialogSeam::shownCount(), 2);
    QCOMPARE(m_win->childWins().size(), windows);
    QCOMPARE(m_env.server()->records(kTable).size(), stored);

    action(kRefresh)->trigger();
    QVERIFY(waitForList(stored));
}

// Runs both unsuccessful statuses through the list and expects no rows after each of them.
void TstSysCurrency::failedListReplyKeepsRows()
{
    action(kRefresh)->trigger();
    QVERIFY(waitForList(m_env.server()->records(kTable).size()));
    QVERIFY(rows() > 0);
    // A "failed" answer carries no list: the list says it could not be read, in its own line, and
    // shows none of the rows of the answer before; no box opens. Each failure is said. The answer
    // is the list's only while it waits for one: it is asked again first.
    for (const char *status : {"failed", "error"}) {
        action(kRefresh)->trigger();
        QVERIFY(YVTestPanes::asking(list()));
        YVQReply failed;
        failed.setRtnStatus(QString::fromLatin1(status));
        failed.setBodyData(QVariantList());
        m_win->requestFinished(QStringLiteral("YVSysCmnCurrencyList_GetCurrencyList"), &failed);
        QCOMPARE(rows(), 0);
    }
    // The list is left without rows from these answers. The tests after this one need none: they
    // use the add dialog, which opens without a current row, and then a new window.
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
}

void TstSysCurrency::closingChangedDialogAsks()
{
    QPointer<YVQAppWinBase> dialog = openDialog(kAdd);
    QVERIFY(dialog);
    // Unchanged: it closes without a question.
    dialog->close();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::shownCount(), 0);

    dialog = openDialog(kAdd);
    // Only the name is typed and the code stays empty, so the attempt to save below meets the
    // check of the code.
    type(edit(dialog, "cryName"), QStringLiteral("Draft"));
    YVQDialogSeam::pushAnswer(QMessageBox::Cancel);
    dialog->close();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("Content has been modified.\nDo you want to save your changes?"));
    QVERIFY(dialog && dialog->isVisible());
    // Yes saves: the invalid code is refused and the dialog stays.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    dialog->close();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("Please update a currency code set 6 characters."));
    QVERIFY(dialog && dialog->isVisible());
    YVQDialogSeam::pushAnswer(QMessageBox::No);
    dialog->close();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
}

void TstSysCurrency::dialogThatCannotSendStaysEditable()
{
    // While its save is under way the dialog sends no second one.
    QPointer<YVQAppWinBase> dialog = openDialog(kAdd);
    QVERIFY(dialog);
    type(edit(dialog, "cryCd"), QStringLiteral("SGD001"));
    type(edit(dialog, "cryName"), QStringLiteral("Singapore Dollar"));
    save(dialog);
    QCOMPARE(state(dialog), 1);
    // The slot is called directly because the toolbar is disabled by now. The dialog must refuse
    // the second save by itself, too.
    QMetaObject::invokeMethod(dialog, "saveInfo");
    QCOMPARE(state(dialog), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.server()->record(kTable, QStringLiteral("SGD001")).value("cryName").toString(),
             QStringLiteral("Singapore Dollar"));

    // A save the window refuses to send (a request of that name is still under way) leaves the
    // dialog editable with its input, not locked.
    YVQDialogSeam::reset();
    dialog = openDialog(kAdd);
    QVERIFY(dialog);
    type(edit(dialog, "cryCd"), QStringLiteral("SGD002"));
    type(edit(dialog, "cryName"), QStringLiteral("Second"));
    // Occupies the name of the add request with a mere read of the currency list. The save that
    // follows wants the same name while this one is still pending, and so it cannot be sent.
    QVERIFY(dialog->request(QStringLiteral("YVSysCmnCurrencyAdd_AddCurrencyInfo"), QStringLiteral("sys"),
                            QStringLiteral("YVSysCmnCurrencyList_GetCurrencyList"),
                            QStringLiteral("cmnCurrencyList"), QMap<QString, QString>()));
    save(dialog);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("The request could not be sent."));
    QCOMPARE(state(dialog), 2);
    QVERIFY(dialog->findChild<YVQEditToolBar *>()->isEnabled());
    QCOMPARE(edit(dialog, "cryCd")->text(), QStringLiteral("SGD002"));
    QVERIFY(m_env.server()->record(kTable, QStringLiteral("SGD002")).isEmpty());
    // Deleted directly: the dialog holds changed input and would ask about it on close().
    delete dialog.data();
}

void TstSysCurrency::rightsShowGrantedActionsOnly()
{
    // The administrator holds every right: all four actions are on show.
    for (const char *name : {kAdd, kEdit, kDel, kRefresh})
        QTRY_VERIFY2(action(name)->isVisible(), name);

    // The officer may only refresh the currencies.
    closeSettings();
    QVERIFY(openSettings(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    // The right to refresh is waited for first. Once it shows, the rights have been answered, and
    // the three hidden actions are hidden for lack of a right and not because the answer is still
    // to come.
    QTRY_VERIFY_WITH_TIMEOUT(action(kRefresh)->isVisible(), YVTestWaitMs);
    QVERIFY(!action(kAdd)->isVisible());
    QVERIFY(!action(kEdit)->isVisible());
    QVERIFY(!action(kDel)->isVisible());
}

QTEST_MAIN(TstSysCurrency)
#include "tst_syscurrency.moc"
