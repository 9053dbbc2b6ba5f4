// Crew certificates and contracts of an employee against the stand-in: the scan uploaded with a
// certificate, its preview and Save As, a contract's attachment uploaded and downloaded into a
// chosen folder, the expiry alarms of a unit, and the rights of these actions.
#include "YVTestPanes.h"
#include "YVTestWait.h"
#include "YVTestWindowSuite.h"

#include "YVQAppMainWin.h"
#include "YVQAppSubWin.h"
#include "YVQClock.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQRecordTreePane.h"
#include "YVQReply.h"
#include "YVQToolBar.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQGraphPreview.h"
#include "YVQListToolBar.h"
#include "YVQPushButton.h"

#include "YVStandinServer.h"

#include <YVQDtoModel.h>

#include "YVTestPath.h"
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGraphicsView>
#include <QImage>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

using namespace YVTestPanes;

namespace {
// These titles serve as lookup keys: the alarm windows are fetched and closed by them, so each
// must equal the caption its function opens with.
const QString kInfo = QStringLiteral("Psn. Information");
const QString kCrtAlarm = QStringLiteral("Psn. Certificate Alarm");
const QString kContractAlarm = QStringLiteral("Psn. Contract Alarm");
// The request name chooseEmployee() watches to learn whether the employee list is still loading.
const QString kEmployees = QStringLiteral("YVPsnInfoList_GetPsnInfoList");
const QString kEmployee = QStringLiteral("E101");

// Chooses the unit in the window's organisation tree, with or without the units below it.
bool chooseUnit(QWidget *window, const QString &stdNo, bool withChildren = false)
{
    QTreeView *view = nullptr;
    QModelIndex node;
    // View, model and node are looked up afresh at each poll, because the tree may not be built or
    // filled yet when the window has just opened. The index found by the last poll is the one used
    // below.
    if (!QTest::qWaitFor(
            [&] {
                view = window->findChild<QTreeView *>();
                node = view && view->model() ? treeNode(view->model(), QStringLiteral("stdNo"), stdNo)
                                             : QModelIndex();
                return node.isValid();
            },
            YVTestWaitMs))
        return false;
    QWidget *tree = find(window, "YVPsnDeptTree");
    // Set before the unit is chosen, so that the choice already goes out with the wanted setting.
    // The default also clears a tick left by an earlier call. A window without the box is accepted
    // silently.
    if (auto *box = tree ? tree->findChild<QCheckBox *>() : nullptr)
        box->setChecked(withChildren);
    view->setCurrentIndex(node);
    // setCurrentIndex() moves the selection but doesn't emit clicked(), so the signal of a real
    // mouse click is sent by hand.
    emit view->clicked(node);
    return true;
}

// Gives a day relative to the application's own clock as ISO text, so the alarm and date checks
// don't age. With today at 2026-01-30, inDays(3) gives "2026-02-02"; a negative count gives a past
// day.
QString inDays(int days)
{
    return YVQClock::today().addDays(days).toString(Qt::ISODate);
}

// A small picture file of its own colour, so two of them differ.
QByteArray writePicture(const QString &path, Qt::GlobalColor colour)
{
    // certificateWithScan() expects this 24 by 16 size again in the file written by Save As, so
    // change both together.
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(colour);
    if (!image.save(path, "PNG"))
        return {};
    // The bytes are read back from the disk rather than taken from the image, since later
    // comparisons are made with the encoded PNG file. An empty result means that writing or
    // reading failed, and callers check for it.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A missing or unreadable file gives the same empty array as an empty one, so callers first make
// sure that the expected bytes aren't empty.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TstPsnCrew : public QObject, public YVTestWindowSuite
{
    Q_OBJECT
public:
    TstPsnCrew()
        : YVTestWindowSuite(yvTestPath(YV_PSN_PLUGIN), QStringLiteral("Yorvan.TivApp.Psn"),
                            QStringLiteral("PSN_BasicInfo"), kInfo)
    {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test runs init() and cleanup() around each test function and, for the data-driven ones,
    // around each row. A dialog left open by a failed check thus meets cleanup() before the next
    // row starts.
    void init();
    void cleanup();

    void certificateWithScan();
    void datesCheckedBeforeUpload_data();
    void datesCheckedBeforeUpload();
    void contractAttachmentDownloaded();
    void contractOfAnEmployeeWithoutContracts();
    void alarmsOfTheChosenUnit_data();
    void alarmsOfTheChosenUnit();
    // Has to stay the last test. Slots run in the order of their declaration, and this one logs in
    // as the officer without going back, so a test placed after it would run with the officer's
    // fewer rights.
    void officerHoldsOnlySomeActions();

private:
    // Searches the present m_win at each call instead of keeping a pointer, because
    // officerHoldsOnlySomeActions() closes the window and works in a new one.
    YVQRecordListPane *tab(const char *name) const { return find<YVQRecordListPane>(m_win, name); }
    bool chooseEmployee(const QString &empCd, const QString &unit = QStringLiteral("511"));
    int send(const QString &service, const QMap<QString, QString> &params, QString *errorCode = nullptr);

    // Lives as long as the test object, so files of different steps need different names. The
    // folder and its contents are removed when the object is destroyed.
    QTemporaryDir m_files;
};

void TstPsnCrew::initTestCase()
{
    // The placeholder picture the build installs into the download folder.
    QVERIFY(QDir().mkpath(m_env.root() + QStringLiteral("/data/tmp")));
    // QFile::copy() neither creates folders nor overwrites a file, hence the mkpath() before it.
    // The picture has to be in place before the preview of a lost scan asks for it.
    QVERIFY(
        QFile::copy(yvTestPath(YV_PSN_NO_PICTURE), m_env.root() + QStringLiteral("/data/tmp/noPicture.png")));
    QVERIFY(startWindow());
}

void TstPsnCrew::cleanupTestCase()
{
    // alarmsOfTheChosenUnit() closes its window only on its last line, and a failed check returns
    // earlier, so the alarm titles are passed here as well.
    stopWindow({kCrtAlarm, kContractAlarm});
}

void TstPsnCrew::init()
{
    resetDialogs();
}

void TstPsnCrew::cleanup()
{
    closeDialogs();
}

bool TstPsnCrew::chooseEmployee(const QString &empCd, const QString &unit)
{
    auto *employees = find<YVQRecordListPane>(m_win, "psnInfoList");
    // The unit is chosen only when the list shows another one. A second employee of the same unit
    // is then picked from the rows already loaded, without a new request.
    if (employees->listParam(QStringLiteral("deptNo")) != unit && !chooseUnit(m_win, unit))
        return false;
    // Both conditions are needed: a finished request alone may have brought other rows, and a
    // matching row alone may still belong to the list that is about to be replaced.
    if (!QTest::qWaitFor([&] { return !m_win->isPending(kEmployees) && rowOf(employees, empCd) >= 0; },
                         YVTestWaitMs))
        return false;
    return selectRow(employees, empCd);
}

int TstPsnCrew::send(const QString &service, const QMap<QString, QString> &params, QString *errorCode)
{
    const Answer answer = ask(m_win, service, QStringLiteral("psn"), service, params);
    if (errorCode)
        *errorCode = answer.errorCode;
    return answer.status;
}

void TstPsnCrew::certificateWithScan()
{
    QVERIFY(chooseEmployee(QStringLiteral("EMP101")));
    YVQRecordListPane *list = tab("psnCrtInfoList");
    const QString table = QStringLiteral("psn_cert");
    const int before = m_env.rowsOf(table, {{"empNo", kEmployee}}).size();
    QTRY_COMPARE_WITH_TIMEOUT(rows(list), before, YVTestWaitMs);

    // Added with a scan: the proposed number names the employee, the file goes up first.
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list, "YVQSYSACTION_ADD", "YVPsnCrtInfoAdd");
    QVERIFY(dialog);
    QVERIFY(ready(dialog));
    QVERIFY2(value(dialog, QStringLiteral("psnCertCd")).startsWith(QLatin1String("CRT-E101")),
             qPrintable(value(dialog, QStringLiteral("psnCertCd"))));
    const QString scanFile = m_files.filePath(QStringLiteral("scan.png"));
    const QByteArray scan = writePicture(scanFile, Qt::darkCyan);
    QVERIFY(!scan.isEmpty());
    // The answer has to be queued before the click, because the file question raised by the button
    // takes it from the seam.
    YVQDialogSeam::pushFile(scanFile);
    find<YVQPushButton>(dialog, "scan")->click();
    // Issue date and start of validity are the same day on purpose: the form refuses only a start
    // earlier than the issue, so equal dates must pass. The proposed certificate code is
    // overwritten to give the record a name that can be searched for.
    fill(dialog, {{"certTypeNo", "100002"},
                  {"psnCertCd", "GMDSS-TEST-1"},
                  {"certIssueDate", "2026-01-10"},
                  {"validityStDate", "2026-01-10"},
                  {"validityEdDate", "2031-01-09"},
                  {"certKeepNo", "KP01"}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QList<QVariantMap> stored =
        m_env.rowsOf(table, {{"empNo", kEmployee}, {"psnCertCd", "GMDSS-TEST-1"}});
    QCOMPARE(stored.size(), 1);
    const QString certNo = stored.first().value("psnCertNo").toString();
    const QString path = stored.first().value("certImagePath").toString();
    // Only the end is compared, since the folder in front of the file name is chosen during the
    // upload.
    QVERIFY2(path.endsWith(QLatin1String("/scan.png")), qPrintable(path));
    QCOMPARE(stored.first().value("certKeepNo").toString(), QStringLiteral("KP01"));
    // PREVIEW works on the current row, so the list must first have reloaded and moved to the new
    // certificate.
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), certNo, YVTestWaitMs);

    // Previewed: the stored scan is fetched and shown; Save As writes it elsewhere.
    action(list, "PREVIEW")->trigger();
    auto *preview = find<YVQAppSubWin>(m_win, "psnCrtInfoPreview");
    QVERIFY(preview);
    // The preview window exists as soon as the action returns, but its picture arrives later. Save
    // As has to wait for it.
    QTRY_VERIFY_WITH_TIMEOUT(preview->property("showsScan").toBool(), YVTestWaitMs);
    const QString copy = m_files.filePath(QStringLiteral("copy.png"));
    YVQDialogSeam::pushFile(copy);
    auto *bar = preview->findChild<YVQToolBar *>();
    QVERIFY(bar && bar->findActionByName(QStringLiteral("SAVEAS")));
    bar->findActionByName(QStringLiteral("SAVEAS"))->trigger();
    // An image that can't be loaded has size 0 by 0, so this fails both for a missing copy and for
    // a file that isn't a picture.
    QCOMPARE(QImage(copy).size(), QSize(24, 16));
    preview->close();

    // Edited: the scan path stays as stored.
    dialog = openDialog(m_win, list, "YVQSYSACTION_EDIT", "YVPsnCrtInfoAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("psnCertCd")), QStringLiteral("GMDSS-TEST-1"));
    // The edit form offers no scan button, so the stored path can't be changed from here; the
    // comparison after saving shows that the save doesn't clear it either.
    QVERIFY(!find(dialog, "scan"));
    fill(dialog, QStringLiteral("certIssuePlace"), QStringLiteral("Qingdao"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QVariantMap edited = m_env.server()->record(table, certNo);
    QCOMPARE(edited.value("certIssuePlace").toString(), QStringLiteral("Qingdao"));
    QCOMPARE(edited.value("certImagePath").toString(), path);

    // Deleted after the question.
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), certNo, YVTestWaitMs);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(table, certNo).isEmpty(), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(rows(list), before, YVTestWaitMs);

    // A certificate without a scan says so instead of opening a preview.
    QVERIFY(selectRow(list, QStringLiteral("Medical Fitness")));
    const int children = m_win->childWins().size();
    action(list, "PREVIEW")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("The person certificate is non-existent, please upload attach first."));
    QCOMPARE(m_win->childWins().size(), children);

    // One whose scan the server no longer has: the placeholder picture and a warning.
    QCOMPARE(
        send(QStringLiteral("YVPsnCrtInfoAdd_AddCrtInfo"),
             {{QStringLiteral("TDto.empNo"), kEmployee},
              {QStringLiteral("TDto.certTypeNo"), QStringLiteral("100001")},
              {QStringLiteral("TDto.certImagePath"), QStringLiteral("0000000000000000000f0999/lost.png")}}),
        0);
    // The service's answer carries no number here, so the record is found by its path. value(0) of
    // an empty list gives an empty map, and the check below then fails instead of reading past the
    // end.
    const QString lost = m_env.rowsOf(table, {{"certImagePath", "0000000000000000000f0999/lost.png"}})
                             .value(0)
                             .value("psnCertNo")
                             .toString();
    QVERIFY(!lost.isEmpty());
    action(list, "YVQSYSACTION_REFRESH")->trigger();
    // The lambda is called anew at each poll, as the refreshed rows arrive later. It makes one row
    // after another current and stops at the match, so on success the lost certificate is also the
    // selected one that PREVIEW takes.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (int row = 0; row < rows(list); ++row) {
                list->getTableView()->setCurrentIndex(list->getTableView()->model()->index(row, 0));
                if (list->currentKey() == lost)
                    return true;
            }
            return false;
        }(),
        YVTestWaitMs);
    action(list, "PREVIEW")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text,
                              QStringLiteral("Failed to get the cert blueprint information."), YVTestWaitMs);
    YVQAppWinBase *failed = nullptr;
    // The loop doesn't stop at a match: of several children with this name the last one is taken.
    for (YVQAppWinBase *child : m_win->childWins())
        failed = child->objectName() == QLatin1String("psnCrtInfoPreview") ? child : failed;
    QVERIFY(failed && !failed->property("showsScan").toBool());
    // The scene has the placeholder's pixel size, which tells the placeholder apart from an empty
    // view.
    QCOMPARE(failed->findChild<QGraphicsView *>()->sceneRect().size(),
             QSizeF(QImage(yvTestPath(YV_PSN_NO_PICTURE)).size()));
}

void TstPsnCrew::datesCheckedBeforeUpload_data()
{
    // The column names must equal the names in the QFETCH lines of the test. Each row breaks just
    // one rule and keeps the others, so the expected warning can't be masked by another.
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("dialogClass");
    QTest::addColumn<QString>("fileButton");
    QTest::addColumn<QVariantMap>("values");
    QTest::addColumn<QString>("warning");
    // Signed tomorrow but valid from today, so the start lies one day before the signature. The
    // type is given, or the warning about the missing type could come instead.
    QTest::newRow("certificate signed after it took effect")
        << "psnCrtInfoList"
        << "YVPsnCrtInfoAdd"
        << "scan"
        << QVariantMap{{"certTypeNo", "100001"}, {"certIssueDate", inDays(1)}, {"validityStDate", inDays(0)}}
        << "Crt Effect Date can not early than Crt Sign Date.";
    QTest::newRow("certificate without type")
        << "psnCrtInfoList"
        << "YVPsnCrtInfoAdd"
        << "scan" << QVariantMap{{"validityEdDate", inDays(30)}} << "Please select a CrtType.";
    // Both dates are three days ahead: a contract has to end after the day it starts, and equal
    // dates are refused.
    QTest::newRow("contract ending the day it starts") << "psnContractInfoList"
                                                       << "YVPsnContractInfoAdd"
                                                       << "scan"
                                                       << QVariantMap{{"contractContent", "Deckhand"},
                                                                      {"contractStDate", inDays(3)},
                                                                      {"contractEdDate", inDays(3)}}
                                                       << "End date can not early than start date.";
    // Start in one day, signature in two, end in 400: the end is well after the start, which
    // leaves the signature as the only fault.
    QTest::newRow("contract signed after it starts") << "psnContractInfoList"
                                                     << "YVPsnContractInfoAdd"
                                                     << "scan"
                                                     << QVariantMap{{"contractDate", inDays(2)},
                                                                    {"contractStDate", inDays(1)},
                                                                    {"contractEdDate", inDays(400)}}
                                                     << "Sign date can not early than start date";
}

void TstPsnCrew::datesCheckedBeforeUpload()
{
    QFETCH(QString, list);
    QFETCH(QString, dialogClass);
    QFETCH(QString, fileButton);
    QFETCH(QVariantMap, values);
    QFETCH(QString, warning);
    QVERIFY(chooseEmployee(QStringLiteral("EMP101")));
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, tab(list.toLatin1().constData()), "YVQSYSACTION_ADD",
                                                dialogClass.toLatin1().constData());
    QVERIFY(dialog);
    QVERIFY(ready(dialog));
    const int before = state(dialog);
    const QString file = m_files.filePath(QStringLiteral("refused.png"));
    QVERIFY(!writePicture(file, Qt::red).isEmpty());
    YVQDialogSeam::pushFile(file);
    find<YVQPushButton>(dialog, fileButton.toLatin1().constData())->click();
    fill(dialog, values);
    // The rows cover certificates and contracts, so the two attachment tables are counted together
    // and one test body fits both dialogs.
    const int uploads = m_env.server()->records(QStringLiteral("cmn_attachment")).size() +
                        m_env.server()->records(QStringLiteral("psn_contract_attach")).size();
    save(dialog);
    // Read at once, without waiting: the check runs inside the save, before any request is sent.
    QCOMPARE(YVQDialogSeam::lastShown().text, warning);
    QVERIFY(dialog);
    // The refused form stays open in the state it had, so the user can correct the entries.
    QCOMPARE(state(dialog), before);
    // Nothing went up for a form that was refused.
    QCOMPARE(m_env.server()->records(QStringLiteral("cmn_attachment")).size() +
                 m_env.server()->records(QStringLiteral("psn_contract_attach")).size(),
             uploads);

    // The question on closing saves the same way: the same check refuses before any upload.
    auto *form = qobject_cast<YVQRecordDialog *>(dialog.data());
    QVERIFY(form->getSaveOrNot());
    form->saveInfo();
    QCOMPARE(YVQDialogSeam::lastShown().text, warning);
    QCOMPARE(m_env.server()->records(QStringLiteral("cmn_attachment")).size() +
                 m_env.server()->records(QStringLiteral("psn_contract_attach")).size(),
             uploads);
}

void TstPsnCrew::contractAttachmentDownloaded()
{
    QVERIFY(chooseEmployee(QStringLiteral("EMP101")));
    YVQRecordListPane *list = tab("psnContractInfoList");
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(list, QStringLiteral("CON-EMP-E10120250201")) >= 0, YVTestWaitMs);

    // The demo contract's attachment lands in the chosen folder as the stand-in holds it.
    QTemporaryDir first;
    // DOWNLOAD acts on the selected contract, so the row is chosen first. The folder question
    // takes its answer from the same queue as the file questions.
    QVERIFY(selectRow(list, QStringLiteral("CON-EMP-E10120250201")));
    YVQDialogSeam::pushFile(first.path());
    action(list, "DOWNLOAD")->trigger();
    const QString demoCopy = first.filePath(QStringLiteral("contract-wang.png"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(demoCopy), YVTestWaitMs);
    // The file can exist before the message appears, so each gets its own wait.
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text,
                              QStringLiteral("A attachment has been downloaded successfully."), YVTestWaitMs);
    const QByteArray demoBytes = contentsOf(demoCopy);
    QVERIFY(!demoBytes.isEmpty());

    // A contract added with an attachment of the same name but other bytes.
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list, "YVQSYSACTION_ADD", "YVPsnContractInfoAdd");
    QVERIFY(dialog);
    QVERIFY(ready(dialog));
    QVERIFY(value(dialog, QStringLiteral("contractCd")).startsWith(QLatin1String("CON-EMP-E101")));
    QTemporaryDir local;
    const QString upload = local.filePath(QStringLiteral("contract-wang.png"));
    const QByteArray uploaded = writePicture(upload, Qt::darkYellow);
    // The bytes must differ from the demo file, or the comparison after the second download
    // couldn't tell a fresh copy from the earlier one.
    QVERIFY(!uploaded.isEmpty() && uploaded != demoBytes);
    YVQDialogSeam::pushFile(upload);
    find<YVQPushButton>(dialog, "scan")->click();
    // Signed yesterday, starting today and ending in 365 days: this keeps the rules of
    // datesCheckedBeforeUpload_data(), signature not after the start and end after it.
    fill(dialog, {{"contractCd", "CON-TEST-1"},
                  {"contractDate", inDays(-1)},
                  {"contractStDate", inDays(0)},
                  {"contractEdDate", inDays(365)},
                  {"contractContent", "Bosun, one year."}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QList<QVariantMap> stored =
        m_env.rowsOf(QStringLiteral("psn_contract"), {{"empNo", kEmployee}, {"contractCd", "CON-TEST-1"}});
    QCOMPARE(stored.size(), 1);
    // The contract row holds only the attachment's code; the file name is in the row of the other
    // table that this code leads to.
    const QVariantMap attachment = m_env.server()->record(QStringLiteral("psn_contract_attach"),
                                                          stored.first().value("attachCode").toString());
    QCOMPARE(attachment.value("attachName").toString(), QStringLiteral("contract-wang.png"));

    // Its download copies the file fetched now, not the earlier one of that name.
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), stored.first().value("contractNo").toString(),
                              YVTestWaitMs);
    // A fresh folder is needed, because a folder that already holds the name is refused, as the
    // next step shows.
    QTemporaryDir second;
    YVQDialogSeam::pushFile(second.path());
    action(list, "DOWNLOAD")->trigger();
    const QString newCopy = second.filePath(QStringLiteral("contract-wang.png"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(newCopy), YVTestWaitMs);
    QCOMPARE(contentsOf(newCopy), uploaded);

    // A folder that already holds the name keeps its file.
    YVQDialogSeam::pushFile(second.path());
    action(list, "DOWNLOAD")->trigger();
    // The text is compared letter by letter, including its double blank.
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::lastShown().text,
                              QStringLiteral("The dir you choose  has already exit the file with the name."),
                              YVTestWaitMs);
    QCOMPARE(contentsOf(newCopy), uploaded);

    // A contract without an attachment says so.
    QVERIFY(chooseEmployee(QStringLiteral("EMP102")));
    // selectRow() is repeated until the contracts of the newly chosen employee have arrived; the
    // poll that succeeds also selects the row.
    QTRY_VERIFY_WITH_TIMEOUT(selectRow(list, QStringLiteral("CON-EMP-E10220260301")), YVTestWaitMs);
    action(list, "DOWNLOAD")->trigger();
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("The attach of contract is not exist."));
}

void TstPsnCrew::contractOfAnEmployeeWithoutContracts()
{
    QVERIFY(chooseEmployee(QStringLiteral("EMP104"), QStringLiteral("200")));
    YVQRecordListPane *list = tab("psnContractInfoList");
    // An empty list alone proves nothing, since it is also empty before its answer comes. The
    // employee number shows that the list was asked for E104, and the finished request that the
    // answer is in.
    QTRY_VERIFY_WITH_TIMEOUT(list->listParam(QStringLiteral("empNo")) == QLatin1String("E104") &&
                                 !m_win->isPending(list->currentRequestId()) && rows(list) == 0,
                             YVTestWaitMs);

    // Nothing to download from: the user is asked to choose a contract.
    YVQDialogSeam::reset();
    action(list, "DOWNLOAD")->trigger();
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().text,
             QStringLiteral("Please select a piece of contract to download its attachment."));

    // What the new contract's dialog proposes is saved as it stands.
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list, "YVQSYSACTION_ADD", "YVPsnContractInfoAdd");
    QVERIFY(dialog);
    QVERIFY(ready(dialog));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    const QList<QVariantMap> stored = m_env.rowsOf(QStringLiteral("psn_contract"), {{"empNo", "E104"}});
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().value("contractDate").toString(), inDays(0));
    QCOMPARE(stored.first().value("contractStDate").toString(), inDays(0));
    // The proposed end is tomorrow, not today: with start and end on the same day the form would
    // refuse its own proposal.
    QCOMPARE(stored.first().value("contractEdDate").toString(), inDays(1));
}

void TstPsnCrew::alarmsOfTheChosenUnit_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("addService");
    QTest::addColumn<QString>("endColumn");
    QTest::addColumn<QString>("codeColumn");
    // The code of a record in a neighbouring unit. It must be missing while unit 511 is shown
    // alone and accounts for the one extra row when the units below 510 are included.
    QTest::addColumn<QString>("otherUnitCode");
    QTest::newRow("certificates") << "PSN_CrtAlarm" << kCrtAlarm << "psnCrtAlarmList"
                                  << "psnCrtDetail"
                                  << "YVPsnCrtInfoAdd_AddCrtInfo"
                                  << "validityEdDate"
                                  << "psnCertCd"
                                  << "GMDSS-2022-0131";
    QTest::newRow("contracts") << "PSN_ContractAlarm" << kContractAlarm << "psnContractAlarmList"
                               << "psnContractDetail"
                               << "YVPsnContractInfoAdd_AddContract"
                               << "contractEdDate"
                               << "contractCd"
                               << "CON-EMP-E10320250101";
}

void TstPsnCrew::alarmsOfTheChosenUnit()
{
    QFETCH(QString, function);
    QFETCH(QString, title);
    QFETCH(QString, list);
    QFETCH(QString, detail);
    QFETCH(QString, addService);
    QFETCH(QString, endColumn);
    QFETCH(QString, codeColumn);
    QFETCH(QString, otherUnitCode);
    // Two records of the employee in unit 511: one ending in ten days, one in three years.
    const QString soon = QStringLiteral("SOON-") + function;
    const QString later = QStringLiteral("LATER-") + function;
    for (const auto &[code, end] : {std::pair{soon, inDays(10)}, std::pair{later, inDays(1100)}}) {
        // One parameter set serves both services: the code and end columns come from the data row,
        // and the certificate type is sent along for contracts too.
        QMap<QString, QString> params{{"TDto.empNo", kEmployee},
                                      {"TDto." + codeColumn, code},
                                      {"TDto." + endColumn, end},
                                      {"TDto.certTypeNo", "100002"}};
        QCOMPARE(send(addService, params), int(YVQReplySuccess));
    }
    // Key column and table follow from the code column: "psnCertCd" leads to psnCertNo in
    // psn_cert, "contractCd" to contractNo in psn_contract.
    const QString key =
        codeColumn == QLatin1String("psnCertCd") ? QStringLiteral("psnCertNo") : QStringLiteral("contractNo");
    const QString table = codeColumn == QLatin1String("psnCertCd") ? QStringLiteral("psn_cert")
                                                                   : QStringLiteral("psn_contract");
    const QString soonNo = m_env.rowsOf(table, {{codeColumn, soon}}).value(0).value(key).toString();
    QVERIFY(!soonNo.isEmpty());

    m_env.open(function);
    auto *win = qobject_cast<YVQAppMainWin *>(m_env.window(title));
    QVERIFY(win);
    auto *alarms = find<YVQRecordListPane>(win, list.toLatin1().constData());
    auto *card = find<YVQRecordDetailPane>(win, detail.toLatin1().constData());
    QVERIFY(alarms && card);
    // In the main window on a screen of 1366 by 768 the tree's Refresh keeps its text, and the
    // include-children box its caption, in the narrow pane.
    QPointer<QWidget> frame = win->window();
    frame->resize(1366, 768);
    frame->show();
    // The window is closed at the end, its tab with it.
    QPointer<QMdiSubWindow> tab = qobject_cast<QMdiSubWindow *>(win->parentWidget());
    if (tab)
        tab->showMaximized();
    // A failed QVERIFY returns from the function, so the frame is restored by a guard and not by
    // lines at the end. The guard also runs after closeWindows() has destroyed the tab, which is
    // why it holds QPointers and tests them.
    const auto hide = qScopeGuard([frame, tab] {
        if (tab)
            tab->showNormal();
        if (frame)
            frame->hide();
    });
    auto *tree = find<YVQRecordTreePane>(win, "YVPsnDeptTree");
    QVERIFY(tree);
    QTRY_VERIFY_WITH_TIMEOUT(tree->toolBar()->isVisible(), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(tree->toolBar()->toolButtonStyle(), Qt::ToolButtonTextBesideIcon, YVTestWaitMs);
    auto *include = tree->findChild<QCheckBox *>(QStringLiteral("includeChildren"));
    // A width below the size hint would cut off the caption.
    QVERIFY(include && include->isVisible() && include->width() >= include->sizeHint().width());

    // The unit alone: the record ending soon is listed, the one ending in years is not, nor a
    // record of the unit's neighbour.
    QVERIFY(chooseUnit(win, QStringLiteral("511")));
    // The unit number shows that the list was asked for 511, the finished request that its rows
    // have arrived. Reading the rows earlier could pick up an older result.
    QTRY_VERIFY_WITH_TIMEOUT(alarms->listParam(QStringLiteral("stdNo")) == QLatin1String("511") &&
                                 !win->isPending(alarms->currentRequestId()) && rows(alarms) > 0,
                             YVTestWaitMs);
    // The list carries the tick of the include-children box as a parameter: "0" for the unit
    // alone, "1" with the units below.
    QTRY_VERIFY_WITH_TIMEOUT(alarms->listParam(QStringLiteral("queryType")) == QLatin1String("0"),
                             YVTestWaitMs);
    QStringList keys;
    for (int row = 0; row < rows(alarms); ++row) {
        // The pane tells only the key of its current row, so each row is made current in turn to
        // collect them all.
        alarms->getTableView()->setCurrentIndex(alarms->getTableView()->model()->index(row, 0));
        keys << alarms->currentKey();
    }
    QVERIFY(keys.contains(soonNo));
    for (const QVariantMap &r : m_env.rowsOf(table, {{codeColumn, later}}))
        QVERIFY(!keys.contains(r.value(key).toString()));
    for (const QVariantMap &r : m_env.rowsOf(table, {{codeColumn, otherUnitCode}}))
        QVERIFY(!keys.contains(r.value(key).toString()));

    // Its detail follows the chosen row.
    alarms->getTableView()->setCurrentIndex(alarms->getTableView()->model()->index(keys.indexOf(soonNo), 0));
    QTRY_COMPARE_WITH_TIMEOUT(card->fieldText(codeColumn), soon, YVTestWaitMs);

    // With the units below the ship: the neighbour's record joins.
    QVERIFY(chooseUnit(win, QStringLiteral("510"), true));
    // Exactly one row more than for 511 alone: with three rows there, four are expected here. A
    // larger number would mean that records of further units had come in.
    QTRY_VERIFY_WITH_TIMEOUT(alarms->listParam(QStringLiteral("queryType")) == QLatin1String("1") &&
                                 !win->isPending(alarms->currentRequestId()) &&
                                 rows(alarms) == keys.size() + 1,
                             YVTestWaitMs);
    QVERIFY(m_env.closeWindows({title}));
}

void TstPsnCrew::officerHoldsOnlySomeActions()
{
    // The window is closed before the login, so that the next one is built with the officer's
    // rights instead of keeping those already applied.
    QVERIFY(m_env.closeWindows({kInfo}));
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    window();
    QVERIFY(m_win);
    QSignalSpy rights(m_win.data(), &YVQAppMainWin::rightsApplied);
    // The rights may have been applied before this line, and then no further signal comes, so the
    // state is asked first. The spy is set up before that question, so a signal in between isn't
    // lost.
    QVERIFY(m_win->rightsState() == YVQAppMainWin::RightsGranted || rights.wait(YVTestWaitMs));
    const struct
    {
        const char *name;
        bool shown;
    } actions[] = {{"PSN_INFO_CRTLIST_PREVIEW", true},      {"PSN_INFO_CRTLIST_REFRESH", true},
                   {"PSN_INFO_CRTLIST_ADD", false},         {"PSN_INFO_CRTLIST_EDIT", false},
                   {"PSN_INFO_CRTLIST_DEL", false},         {"PSN_INFO_CONTRACTLIST_DOWNLOAD", true},
                   {"PSN_INFO_CONTRACTLIST_REFRESH", true}, {"PSN_INFO_CONTRACTLIST_ADD", false},
                   {"PSN_INFO_CONTRACTLIST_DEL", false},    {"PSN_INFO_CONTRACTLIST_PRINT", false}};
    for (const auto &a : actions) {
        YVQAction *found = m_win->findChild<YVQAction *>(QLatin1String(a.name));
        // A forbidden action still exists in the window and is only hidden, so a missing one
        // counts as an error and not as hidden.
        QVERIFY2(found, a.name);
        QVERIFY2(found->isVisible() == a.shown, a.name);
    }
    QVERIFY(chooseEmployee(QStringLiteral("EMP101")));
    QTRY_VERIFY_WITH_TIMEOUT(rows(tab("psnCrtInfoList")) > 0 && rows(tab("psnContractInfoList")) > 0,
                             YVTestWaitMs);

    // What stays hidden, the stand-in refuses.
    const struct
    {
        const char *service;
        QMap<QString, QString> params;
    } refused[] = {
        {"YVPsnCrtInfoAdd_AddCrtInfo", {{"TDto.empNo", "E101"}, {"TDto.certTypeNo", "100001"}}},
        {"YVPsnCrtInfoList_DelCrtInfo", {{"psnCertNo", "PC102"}}},
        {"YVPsnContractInfoAdd_EditContract", {{"contractNo", "CT101"}, {"contractCd", "Probe"}}},
        {"YVPsnContractInfoList_DelContract", {{"contractNo", "CT102"}}},
        {"YVPsnContractInfoAdd_AddContract", {{"TDto.empNo", "E101"}, {"TDto.contractCd", "Probe"}}}};
    for (const auto &r : refused) {
        QString code;
        QVERIFY2(send(QLatin1String(r.service), r.params, &code) != YVQReplySuccess, r.service);
        // The status alone could also come from a wrong parameter; the code proves that the
        // missing right was the reason.
        QCOMPARE(code, QStringLiteral("tiv-standin-right-missing"));
    }
    // The refused deletion must not have touched the record either.
    QVERIFY(!m_env.server()->record(QStringLiteral("psn_cert"), QStringLiteral("PC102")).isEmpty());
}

// Supplies main() with the application object the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TstPsnCrew)
#include "tst_psncrew.moc"
