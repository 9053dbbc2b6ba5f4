// The crew plug-in's employee window against the stand-in: a unit's employees, the card with its
// photo fetched once, adding with a photo, editing and deleting an employee, the dialog's checks
// before any upload, the person picker lent to a borrower, the card lent to the users window,
// and the rights of the window's actions.
#include "YVTestPanes.h"
#include "YVTestWait.h"
#include "YVTestWindowSuite.h"

#include "YVQAppMainWin.h"
#include "YVQBorrow.h"
#include "YVQClock.h"
#include "YVQPickerWin.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQListToolBar.h"

#include "YVStandinServer.h"

#include <YVQDataEngine.h>
#include <YVQDtoModel.h>

#include "YVTestPath.h"
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

using namespace YVTestPanes;

namespace {
// The title is also the key by which rightsShowOrHideActions closes the window, so it has to match
// what the plug-in shows.
const QString kTitle = QStringLiteral("Psn. Information");
const QString kEmployees = QStringLiteral("psn_employee");
// Request id that showUnit watches to learn that the list has finished loading.
const QString kListGet = QStringLiteral("YVPsnInfoList_GetPsnInfoList");
const QString kTreeGet = QStringLiteral("YVPsnDeptTree_GetTreeList");
// Request id counted by the card test to tell a photo fetched from the server from one taken from
// the download folder.
const QString kPhoto = QStringLiteral("YVPsnInfoDetail_FileDownload");

// Clicks the node of the first tree under root once the tree holds it.
bool clickNode(QWidget *root, const QString &stdNo)
{
    // Declared outside the lambda so that the view and node found by the last poll are still there
    // for the click.
    QTreeView *view = nullptr;
    QModelIndex node;
    // The view is looked up afresh on each poll, since neither the tree nor its model need exist
    // yet. A view without a model gives an invalid index, which just means another round until the
    // timeout.
    if (!QTest::qWaitFor(
            [&] {
                view = root->findChild<QTreeView *>();
                node = view && view->model() ? treeNode(view->model(), QStringLiteral("stdNo"), stdNo)
                                             : QModelIndex();
                return node.isValid();
            },
            YVTestWaitMs))
        return false;
    // Setting the current index does not emit clicked(), which a view sends only for a mouse
    // click. The signal is therefore emitted by hand, after the index is current, so that slots
    // listening for clicks run as they would for a user.
    view->setCurrentIndex(node);
    emit view->clicked(node);
    return true;
}

// Text of the message the dialog seam recorded last. It says nothing about when the message came,
// so read it straight after the step that should cause it.
QString shownText()
{
    return YVQDialogSeam::lastShown().text;
}

// The picture a pane's photo shows: the photo's own, or the installation's placeholder.
QImage photoOf(QWidget *pane)
{
    // A null pane, or one without a label named photo, gives a null image, so a comparison fails
    // with a message instead of crashing the run.
    auto *label = pane ? pane->findChild<QLabel *>(QStringLiteral("photo")) : nullptr;
    return label ? label->pixmap().toImage() : QImage();
}

// The installation's placeholder, as its build installs it.
QImage placeholder()
{
    // A file that cannot be read gives a null image, and two null images would compare equal. That
    // is why initTestCase checks this one before anything relies on it.
    return QImage(yvTestPath(YV_PSN_NO_PICTURE));
}

} // namespace

class TstPsnInfo : public QObject, public YVTestWindowSuite
{
    Q_OBJECT
public:
    // The second argument is the plug-in name under which personPickerHandsBackThePerson borrows
    // the picker as well.
    TstPsnInfo()
        : YVTestWindowSuite(yvTestPath(YV_PSN_PLUGIN), QStringLiteral("Yorvan.TivApp.Psn"),
                            QStringLiteral("PSN_BasicInfo"), kTitle)
    {}

private slots:
    // Qt Test finds these four by name. The first two run once for the whole class, while init and
    // cleanup wrap each data row, so the four rows of checksComeBeforeTheUpload each get their own
    // round.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // Has to stay first: it looks at the unit the window chose by itself, and a showUnit call from
    // an earlier function would already have changed it.
    void opensOnTheFirstDepartment();
    void unitListsItsEmployeesAndCardFetchesPhotoOnce();
    void addWithPhotoEditDelete();
    void checksComeBeforeTheUpload_data();
    void checksComeBeforeTheUpload();
    void saveFromTheCloseQuestionUploadsToo();
    void personPickerHandsBackThePerson();
    void cardLentToTheUsersWindow();
    // The administrator's row comes last, so tabOrders, which follows, works in a window opened
    // with that login.
    void rightsShowOrHideActions_data();
    void rightsShowOrHideActions();
    void tabOrders_data();
    void tabOrders();

private:
    // Looked up by object name on each call. A stored pointer could outlive its window, because
    // rightsShowOrHideActions replaces m_win in the middle of the run.
    YVQRecordListPane *list() const { return find<YVQRecordListPane>(m_win, "psnInfoList"); }
    YVQRecordDetailPane *card() const { return find<YVQRecordDetailPane>(m_win, "psnInfoDetail"); }
    // Shows the employees of the unit.
    bool showUnit(const QString &stdNo);
    // A picture file of the colour in the test's folder.
    QString picture(const QString &name, Qt::GlobalColor colour);
    // Sends a service directly instead of through an action and returns the reply's status;
    // errorCode may be null.
    int send(const QString &service, const QMap<QString, QString> &params, QString *errorCode = nullptr);

    // Lives as long as the test object, so a picture stays readable after the function that made
    // it, and the folder goes away with the object.
    QTemporaryDir m_dir;
};

// Plug-ins and placeholder are put in place before startWindow, because the window loads a
// department on opening and its card may want the placeholder at once.
void TstPsnInfo::initTestCase()
{
    // The users window borrows its tree from the spare-parts plug-in and the card from this one.
    m_env.addPlugin(yvTestPath(YV_AUTH_PLUGIN));
    m_env.addPlugin(yvTestPath(YV_PRT_PLUGIN));
    // The placeholder picture the build installs into the download folder.
    QVERIFY(!placeholder().isNull());
    // QFile::copy does not create folders, so the path is made first. mkpath also succeeds when
    // the folder is already there.
    QVERIFY(QDir().mkpath(m_env.root() + QStringLiteral("/data/tmp")));
    // QFile::copy refuses to overwrite and returns false, so this also requires a root that does
    // not hold the picture yet.
    QVERIFY(
        QFile::copy(yvTestPath(YV_PSN_NO_PICTURE), m_env.root() + QStringLiteral("/data/tmp/noPicture.png")));
    QVERIFY(startWindow());
}

void TstPsnInfo::cleanupTestCase()
{
    // cardLentToTheUsersWindow closes the users window itself, but a failed check leaves that
    // function early. Naming the window here covers that case.
    stopWindow({QStringLiteral("User Management")});
}

// Runs before each function and data row. When a check fails here, Qt Test does not run the
// function's body, so the body can use m_win without testing it again.
void TstPsnInfo::init()
{
    resetDialogs();
    // The window's rights are in before a function opens anything from it, as a user's action can
    // only come after them (run alone, a function starts right after the window opened).
    QVERIFY(m_win);
    QTRY_VERIFY_WITH_TIMEOUT(m_win->rightsState() == YVQAppMainWin::RightsGranted, YVTestWaitMs);
}

// Runs after a failed function too. checksComeBeforeTheUpload counts on it even when it passes, as
// it ends with its refused dialog still open.
void TstPsnInfo::cleanup()
{
    closeDialogs();
}

// Clicks the unit and returns true once the list has settled on it. An empty unit such as 521
// counts as shown, so callers that need a certain number of rows wait for that separately.
bool TstPsnInfo::showUnit(const QString &stdNo)
{
    if (!clickNode(m_win, stdNo))
        return false;
    return QTest::qWaitFor(
        [&] {
            // All three conditions are needed. An idle list alone could be one that has not
            // reacted to the click yet, and the unit number alone is set while the rows may still
            // be on their way. For a unit that is already shown, the condition may hold at once.
            return !m_win->isPending(kListGet) && list()->listParam("deptNo") == stdNo && rows(list()) >= 0;
        },
        YVTestWaitMs);
}

// Returns the full path, or an empty string when the file could not be written. The same name used
// twice overwrites the earlier picture, as happens with refused.png in each data row.
QString TstPsnInfo::picture(const QString &name, Qt::GlobalColor colour)
{
    const QString file = m_dir.filePath(name);
    // The size marks a test picture: 40 by 30 can be told from the 120 by 120 photo of EMP101. The
    // file name's suffix picks the format, and PNG keeps the fill colour exactly, so a single
    // pixel can be compared later.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(file) ? file : QString();
}

// Bypasses the window's actions, so a right can be tested on the server side even where the action
// is hidden.
int TstPsnInfo::send(const QString &service, const QMap<QString, QString> &params, QString *errorCode)
{
    const Answer answer = ask(m_win, service, QStringLiteral("psn"), service, params);
    // Written on success as well, so a caller must look at the status before reading a meaning
    // into the code.
    if (errorCode)
        *errorCode = answer.errorCode;
    return answer.status;
}

void TstPsnInfo::opensOnTheFirstDepartment()
{
    // The company at the root has no employees of its own: the window opens on its first
    // department, which lists its employees.
    QTRY_COMPARE_WITH_TIMEOUT(list()->listParam(QStringLiteral("deptNo")), QStringLiteral("100"),
                              YVTestWaitMs);
    auto *view = find(m_win, "psnDeptTree")->findChild<QTreeView *>();
    // The tree's current node and the list's parameter have to name the same unit: 100 is the
    // Technical Department.
    QCOMPARE(view->currentIndex().data().toString(), QStringLiteral("Technical Department"));
    // The rows come with a later reply than the unit number, hence a second wait.
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(list(), QStringLiteral("EMP007")) >= 0, YVTestWaitMs);
    QVERIFY(list()->getToolbar()->isEnabled());
}

// Follows the photo requests over three selections: EMP101 fetches one, EMP102 a second, and going
// back to EMP101 adds none, so the total stays at 2.
void TstPsnInfo::unitListsItsEmployeesAndCardFetchesPhotoOnce()
{
    // Set up before the unit is shown. The list may make a row current by itself and start a photo
    // request, which a later spy would miss.
    QSignalSpy ended(m_win.data(), &YVQAppWinBase::requestEnd);
    QVERIFY(showUnit(QStringLiteral("511")));
    QVERIFY(waitForRows(list(), 2));
    // rowOf gives -1 for a missing employee, so the row is checked before it is used to read
    // cells.
    const int master = rowOf(list(), QStringLiteral("EMP101"));
    QVERIFY(master >= 0);
    // Columns are addressed by position: 2 holds the department's name and 3 the duty's. A column
    // put in before them shifts both numbers.
    QCOMPARE(cell(list(), master, 2), QStringLiteral("Deck Department"));
    QCOMPARE(cell(list(), master, 3), QStringLiteral("Master"));
    // The current row's card, with the names of its codes and its photo.
    QVERIFY(selectRow(list(), QStringLiteral("EMP101")));
    // Only the name is waited for. The code names below are read at once, which works as long as
    // the card fills its fields in one step.
    QTRY_COMPARE_WITH_TIMEOUT(value(card(), QStringLiteral("empName")), QStringLiteral("Wang Hai"),
                              YVTestWaitMs);
    QCOMPARE(value(card(), QStringLiteral("sexName")), QStringLiteral("Male"));
    QCOMPARE(value(card(), QStringLiteral("educationName")), QStringLiteral("Bachelor"));
    // The card is known here only by its base type, so photoFile is called by name through the
    // meta-object. Should the method be renamed, this still compiles and the file stays empty,
    // which shows up as a timeout below.
    const auto photoFile = [this] {
        QString file;
        QMetaObject::invokeMethod(card(), "photoFile", Q_RETURN_ARG(QString, file));
        return file;
    };
    // The photo has a request of its own and can arrive after the card's text.
    QTRY_VERIFY_WITH_TIMEOUT(!photoFile().isEmpty(), YVTestWaitMs);
    // The folder is cleaned first because a prefix comparison needs the same separators and no
    // redundant parts.
    QVERIFY(photoFile().startsWith(QDir::cleanPath(YVQDataEngine::downloadFolder())));
    // Decoding the file shows that a real picture was saved; anything unreadable would have the
    // size 0 by 0.
    QCOMPARE(QImage(photoFile()).size(), QSize(120, 120));
    // Holds the spy by reference, so each call counts again over the requests ended so far. The
    // comparison adds 1 for a photo request and 0 for others.
    const auto downloads = [&ended] {
        int n = 0;
        for (const QList<QVariant> &e : ended)
            n += e.at(0).toString() == kPhoto;
        return n;
    };
    // Only a lower bound here; the exact number is checked once both employees have been shown.
    QVERIFY(downloads() >= 1);
    // Another employee and back: the photo comes from the download folder.
    QVERIFY(selectRow(list(), QStringLiteral("EMP102")));
    QTRY_COMPARE_WITH_TIMEOUT(value(card(), QStringLiteral("empName")), QStringLiteral("Olga Petrova"),
                              YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(downloads(), 2, YVTestWaitMs);
    QVERIFY(selectRow(list(), QStringLiteral("EMP101")));
    QTRY_COMPARE_WITH_TIMEOUT(value(card(), QStringLiteral("empName")), QStringLiteral("Wang Hai"),
                              YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!photoFile().isEmpty(), YVTestWaitMs);
    // Read after the photo file is known again, since an earlier look could miss a request still
    // running. A third download would mean that the stored file was not reused.
    QCOMPARE(downloads(), 2);

    // An employee without a photo: the placeholder in its place.
    QVERIFY(showUnit(QStringLiteral("512")));
    QVERIFY(selectRow(list(), QStringLiteral("EMP103")));
    QTRY_COMPARE_WITH_TIMEOUT(value(card(), QStringLiteral("empName")), QStringLiteral("Liu Yang"),
                              YVTestWaitMs);
    QVERIFY(photoFile().isEmpty());
    // QImage's comparison also takes the pixel format into account, and a picture that went
    // through a pixmap may have changed its format. The placeholder is converted to the shown
    // one's format, so only the content decides.
    QCOMPARE(photoOf(card()), placeholder().convertToFormat(photoOf(card()).format()));

    // A unit without employees empties the list and the card.
    QVERIFY(showUnit(QStringLiteral("521")));
    QVERIFY(waitForRows(list(), 0));
    // The card still held Liu Yang, so an empty name shows that it was cleared and not merely left
    // alone.
    QTRY_COMPARE_WITH_TIMEOUT(value(card(), QStringLiteral("empName")), QString(), YVTestWaitMs);
    QVERIFY(photoFile().isEmpty());
}

void TstPsnInfo::addWithPhotoEditDelete()
{
    QVERIFY(showUnit(QStringLiteral("200")));
    // Later counts are relative to this one, so the test does not depend on how many employees
    // unit 200 holds at the start.
    const int before = rows(list());
    // The space in the name matters: the stored path then needs encoding when the photo is fetched
    // again.
    const QString photo = picture(QStringLiteral("new face.png"), Qt::darkGreen);
    // A QPointer, because the dialog is expected to be destroyed after a successful save. The wait
    // for a null pointer further down depends on it.
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(), "YVQSYSACTION_ADD", "YVPsnInfoAdd");
    QVERIFY(dialog);
    // The values below are read without waiting, so the dialog has to reach this state first.
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    // At least its own size, grown so that no input beside the photo opens squashed.
    QVERIFY(dialog->width() >= 600);
    for (const QLineEdit *input : dialog->findChildren<QLineEdit *>()) {
        // Date and number inputs contain a line edit of their own whose width the outer widget
        // decides, so those are left out by their parent's type. Hidden inputs are skipped because
        // the layout gives them no width.
        if (input->isVisible() && !qobject_cast<QAbstractSpinBox *>(input->parentWidget()))
            QTRY_VERIFY2(input->width() >= input->sizeHint().width(), qPrintable(input->objectName()));
    }
    // A new employee: a proposed code, the tree's unit, no birthday yet.
    QVERIFY(value(dialog, QStringLiteral("empCd")).startsWith(QLatin1String("EMP-")));
    QCOMPARE(value(dialog, QStringLiteral("deptNo")), QStringLiteral("200"));
    QCOMPARE(value(dialog, QStringLiteral("empBirthday")), QString());
    QCOMPARE(value(dialog, QStringLiteral("empStatCd")), QStringLiteral("100001"));
    // Codes are filled in where the input offers names: the duty and the sex go in as their stored
    // values.
    fill(dialog, {{QStringLiteral("empName"), QStringLiteral("Ivo Novak")},
                  {QStringLiteral("empDuties"), QStringLiteral("DU03")},
                  {QStringLiteral("sex"), QStringLiteral("010001")}});
    // No photo has been chosen yet, so the picture must have the placeholder's size.
    QCOMPARE(photoOf(dialog).size(), placeholder().size());
    // The file is queued before the click, because the dialog asks for it while the click is being
    // handled.
    YVQDialogSeam::pushFile(photo);
    dialog->findChild<QPushButton *>(QStringLiteral("scan"))->click();
    // photoFile holds the local file waiting to be uploaded, not the path in the store. With
    // nothing to upload it is empty, as the edit below shows.
    QCOMPARE(value(dialog, QStringLiteral("photoFile")), photo);
    QCOMPARE(photoOf(dialog).pixelColor(0, 0), QColor(Qt::darkGreen));
    // Counted just before saving, so that exactly one new attachment can be demanded afterwards.
    const int uploads = m_env.server()->records(QStringLiteral("cmn_attachment")).size();
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QCOMPARE(m_env.server()->records(QStringLiteral("cmn_attachment")).size(), uploads + 1);
    QVERIFY(waitForRows(list(), before + 1));
    // The employee's number is not known in advance, so the record is searched for by name. If
    // none matches, the map stays empty and the first comparison below fails.
    QVariantMap stored;
    for (const QVariantMap &row : m_env.server()->records(kEmployees)) {
        if (row.value(QStringLiteral("empName")) == QLatin1String("Ivo Novak"))
            stored = row;
    }
    QCOMPARE(stored.value("deptNo").toString(), QStringLiteral("200"));
    // The test never filled in the company; it has to be added on the way to the store.
    QCOMPARE(stored.value("companyNo").toString(), QStringLiteral("C001"));
    // A birthday left open must be stored as empty and not turned into some default date.
    QCOMPARE(stored.value("empBirthday").toString(), QString());
    const QString stdPath = stored.value("photoPath").toString();
    QVERIFY(stdPath.endsWith(QLatin1String("/new face.png")));
    // Kept because the edit and the deletion are checked by this number.
    const QString empNo = stored.value("empNo").toString();

    // The saved employee is the current row; its card shows the stored photo, fetched by its
    // encoded path and holding the bytes sent.
    QTRY_COMPARE_WITH_TIMEOUT(value(card(), QStringLiteral("empName")), QStringLiteral("Ivo Novak"),
                              YVTestWaitMs);
    QString fetched;
    // The comma expression calls photoFile again on each poll and then tests the result. The outer
    // parentheses keep the macro from taking the comma as the end of its argument.
    QTRY_VERIFY_WITH_TIMEOUT(
        (QMetaObject::invokeMethod(card(), "photoFile", Q_RETURN_ARG(QString, fetched)), !fetched.isEmpty()),
        YVTestWaitMs);
    // Compared byte by byte: a photo that was encoded again on the way could still show the right
    // size and colour.
    QFile sent(photo), got(fetched);
    QVERIFY(sent.open(QIODevice::ReadOnly) && got.open(QIODevice::ReadOnly));
    QCOMPARE(got.readAll(), sent.readAll());

    // Edited: the dialog shows the stored photo; the school end date changes in the store, the
    // stored photo stays.
    QVERIFY(selectRow(list(), stored.value("empCd").toString()));
    dialog = openDialog(m_win, list(), "YVQSYSACTION_EDIT", "YVPsnInfoAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, QStringLiteral("empName")), QStringLiteral("Ivo Novak"));
    // The stored photo is fetched separately from the record, so its size is waited for before a
    // pixel is read.
    QTRY_COMPARE_WITH_TIMEOUT(photoOf(dialog).size(), QSize(40, 30), YVTestWaitMs);
    QCOMPARE(photoOf(dialog).pixelColor(0, 0), QColor(Qt::darkGreen));
    // No new file is pending, so saving has nothing to upload, and photoPath must come out
    // unchanged below.
    QCOMPARE(value(dialog, QStringLiteral("photoFile")), QString());
    // The school dates are in order, 2006 before 2010, so they pass the check that refuses the
    // reversed pair in checksComeBeforeTheUpload.
    fill(dialog, {{QStringLiteral("schoolStDate"), QStringLiteral("2006-09-01")},
                  {QStringLiteral("schoolEdDate"), QStringLiteral("2010-07-01")},
                  {QStringLiteral("empBirthday"), QStringLiteral("1985-05-05")}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    // Read again without polling: the test relies on the dialog going away only after the change
    // has been stored.
    stored = m_env.server()->record(kEmployees, empNo);
    QCOMPARE(stored.value("schoolEdDate").toString(), QStringLiteral("2010-07-01"));
    QCOMPARE(stored.value("empBirthday").toString(), QStringLiteral("1985-05-05"));
    QCOMPARE(stored.value("photoPath").toString(), stdPath);

    // Deleted after the question.
    QVERIFY(selectRow(list(), stored.value("empCd").toString()));
    // Queued first, since the question is asked while trigger() is still running.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list(), "YVQSYSACTION_DEL")->trigger();
    QVERIFY(waitForRows(list(), before));
    QVERIFY(m_env.server()->record(kEmployees, empNo).isEmpty());
}

// Each row breaks one rule and supplies what the other rows' rules demand, so that no different
// warning appears in its place. The birthday row, for example, also has a name and a duty.
void TstPsnInfo::checksComeBeforeTheUpload_data()
{
    QTest::addColumn<QVariantMap>("values");
    // Compared character by character with the dialog's text, so the spelling and the spaces, even
    // the trailing one, must be the same here as there.
    QTest::addColumn<QString>("warning");
    QTest::newRow("no name") << QVariantMap{{"empDuties", "DU03"}}
                             << "employ name can not be null,please input  chinese name ";
    QTest::newRow("no duty") << QVariantMap{{"empName", "Nobody"}} << "Please select a duty of employee.";
    // The boundary itself: a birthday of today is already refused. The date comes from YVQClock
    // instead of the system date and is written like 1985-05-05, the form the other fill calls
    // use.
    QTest::newRow("born today") << QVariantMap{{"empName", "Nobody"},
                                               {"empDuties", "DU03"},
                                               {"empBirthday", YVQClock::today().toString(Qt::ISODate)}}
                                << "The birthday can not early than today.";
    // The end, 2010-07-01, lies two months before the start, 2010-09-01.
    QTest::newRow("school ends before it starts") << QVariantMap{{"empName", "Nobody"},
                                                                 {"empDuties", "DU03"},
                                                                 {"schoolStDate", "2010-09-01"},
                                                                 {"schoolEdDate", "2010-07-01"}}
                                                  << "The SchoolStDate can not later than SchoolEdDate.";
}

// Runs once for each row. A photo is chosen each time, so an upload made before the checks would
// have something to send and would show up in the attachment count.
void TstPsnInfo::checksComeBeforeTheUpload()
{
    QFETCH(QVariantMap, values);
    QFETCH(QString, warning);
    QVERIFY(showUnit(QStringLiteral("200")));
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(), "YVQSYSACTION_ADD", "YVPsnInfoAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    fill(dialog, values);
    YVQDialogSeam::pushFile(picture(QStringLiteral("refused.png"), Qt::red));
    dialog->findChild<QPushButton *>(QStringLiteral("scan"))->click();
    const int uploads = m_env.server()->records(QStringLiteral("cmn_attachment")).size();
    const int employees = m_env.server()->records(kEmployees).size();
    save(dialog);
    // Read without waiting, because the checks have to answer while save() is still running.
    QCOMPARE(shownText(), warning);
    // The dialog stays in the state it had before saving, so the user can correct the input and
    // try again.
    QCOMPARE(state(dialog), 2);
    QCOMPARE(m_env.server()->records(QStringLiteral("cmn_attachment")).size(), uploads);
    QCOMPARE(m_env.server()->records(kEmployees).size(), employees);
}

// Saves by way of closing the dialog instead of its save action; both ways must upload the photo
// before the record. The employee made here is not deleted and stays in unit 200 for the functions
// that follow.
void TstPsnInfo::saveFromTheCloseQuestionUploadsToo()
{
    QVERIFY(showUnit(QStringLiteral("200")));
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, list(), "YVQSYSACTION_ADD", "YVPsnInfoAdd");
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    fill(dialog, {{QStringLiteral("empName"), QStringLiteral("Closing Question")},
                  {QStringLiteral("empDuties"), QStringLiteral("DU05")}});
    YVQDialogSeam::pushFile(picture(QStringLiteral("asked.png"), Qt::blue));
    dialog->findChild<QPushButton *>(QStringLiteral("scan"))->click();
    // "Save your changes?" Yes: the photo goes up, then the record.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    // The answer must already be queued, because close() asks its question before it returns.
    dialog->close();
    // The dialog may be destroyed or merely hidden; either counts as closed.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog || !dialog->isVisible(), YVTestWaitMs);
    QVariantMap stored;
    // The lambda is called on the spot in each poll and keeps the record it finds in stored for
    // the check below. Polling is needed because a closed dialog does not prove that the record
    // has arrived.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const QVariantMap &row : m_env.server()->records(kEmployees)) {
                if (row.value(QStringLiteral("empName")) == QLatin1String("Closing Question"))
                    stored = row;
            }
            return !stored.isEmpty();
        }(),
        YVTestWaitMs);
    // The record can only carry this path if the upload was finished when the record was sent.
    QVERIFY(stored.value("photoPath").toString().endsWith(QLatin1String("/asked.png")));
}

// Borrows the picker four times and checks what OK hands back: the chosen person, a person chosen
// before the list became empty, nobody, and finally who is offered at all.
void TstPsnInfo::personPickerHandsBackThePerson()
{
    // Offers everybody, those on board included. A missing window or one of another type gives
    // null, which each caller checks.
    const auto borrow = [this] {
        return qobject_cast<YVQPickerWin *>(YVQPickerWinBase::borrow(
            QStringLiteral("Yorvan.TivApp.Psn"), QStringLiteral("YVPSN_NewPsnSelectWin"), m_win, m_win,
            {{QStringLiteral("isShowAllPeople"), true}}));
    };
    QPointer<YVQPickerWin> picker = borrow();
    QVERIFY(picker);
    QCOMPARE(picker->windowTitle(), QStringLiteral("Select Person"));
    // The string form of connecting is used since the base type known here is not the class that
    // declares the signal. A misspelt signature compiles and then counts nothing.
    QSignalSpy picked(picker.data(), SIGNAL(sendPsnInfoSignal(QString, QString)));
    QVERIFY(clickNode(picker, QStringLiteral("511")));
    QVERIFY(waitForRows(picker->list(), 2));
    QTRY_VERIFY_WITH_TIMEOUT(picker->okAction()->isEnabled(), YVTestWaitMs);
    QVERIFY(selectRow(picker->list(), QStringLiteral("EMP102")));
    picker->okAction()->trigger();
    QCOMPARE(picked.count(), 1);
    // The borrower gets the employee number E102, not the code EMP102 by which the row was
    // selected.
    QCOMPARE(picked.first().at(0).toString(), QStringLiteral("E102"));
    QCOMPARE(picked.first().at(1).toString(), QStringLiteral("Olga Petrova"));
    QTRY_VERIFY_WITH_TIMEOUT(!picker || !picker->isVisible(), YVTestWaitMs);
    // Deleting is harmless if the picker is already gone, as the pointer is then null. It also
    // leaves the pointer free for the next picker.
    delete picker;

    // A person chosen, then a unit without employees: the person stays chosen, and OK hands him
    // back.
    picker = borrow();
    QVERIFY(picker);
    // Shown explicitly, so that the wait for it to disappear at the end has something to observe.
    picker->show();
    QSignalSpy kept(picker.data(), SIGNAL(sendPsnInfoSignal(QString, QString)));
    QVERIFY(clickNode(picker, QStringLiteral("511")));
    QVERIFY(waitForRows(picker->list(), 2));
    QVERIFY(selectRow(picker->list(), QStringLiteral("EMP102")));
    QVERIFY(clickNode(picker, QStringLiteral("521")));
    QVERIFY(waitForRows(picker->list(), 0));
    // The list has no current row any more, yet OK stays enabled: the chosen person is kept apart
    // from the list's selection.
    QVERIFY(picker->list()->currentKey().isEmpty());
    QVERIFY(picker->okAction()->isEnabled());
    picker->okAction()->trigger();
    QCOMPARE(kept.count(), 1);
    QCOMPARE(kept.first(), (QList<QVariant>{QStringLiteral("E102"), QStringLiteral("Olga Petrova")}));
    QTRY_VERIFY_WITH_TIMEOUT(!picker || !picker->isVisible(), YVTestWaitMs);
    delete picker;

    // Confirmed before anybody was chosen (the tree has not answered yet): nobody is handed back,
    // and the picker closes all the same.
    picker = borrow();
    QVERIFY(picker);
    picker->show();
    QSignalSpy nobody(picker.data(), SIGNAL(sendPsnInfoSignal(QString, QString)));
    // Nothing may wait between borrowing the picker and this check. Once the event loop runs, the
    // tree can answer, a person can become current and the case is lost.
    QVERIFY(!picker->okAction()->isEnabled());
    // Called by name because a disabled action ignores trigger().
    QVERIFY(QMetaObject::invokeMethod(picker, "selected"));
    // The zero means something because the same signature counted one signal in both cases above.
    QCOMPARE(nobody.count(), 0);
    QVERIFY(!picker->isVisible());
    delete picker;

    // Only those who may go on board are offered: nobody on board now (Wang Hai of the deck, Marco
    // Rossi of the engine), whatever his record's status says.
    picker = qobject_cast<YVQPickerWin *>(
        YVQPickerWinBase::borrow(QStringLiteral("Yorvan.TivApp.Psn"), QStringLiteral("YVPSN_NewPsnSelectWin"),
                                 m_win, m_win, {{QStringLiteral("isShowAllPeople"), false}}));
    QVERIFY(picker);
    QVERIFY(clickNode(picker, QStringLiteral("511")));
    // Unit 511 has two employees; without EMP101, who is on board, one is left.
    QVERIFY(waitForRows(picker->list(), 1));
    QVERIFY(rowOf(picker->list(), QStringLiteral("EMP102")) >= 0);
    QCOMPARE(rowOf(picker->list(), QStringLiteral("EMP101")), -1);
    QVERIFY(clickNode(picker, QStringLiteral("200")));
    // Waits for a name instead of a row count, because other functions add employees to unit 200.
    // It must also come before the next check, which an unloaded list would pass as well.
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(picker->list(), QStringLiteral("EMP004")) >= 0, YVTestWaitMs);
    QCOMPARE(rowOf(picker->list(), QStringLiteral("EMP104")), -1);
    // Shown, the picker grows wide enough for the whole card beside the tree, unless the screen is
    // narrower: then the card scrolls.
    picker->show();
    const auto *cardArea = picker->findChild<QScrollArea *>(QStringLiteral("yvDetailScroll"));
    QVERIFY(cardArea && cardArea->widget());
    // Either the card fits without scrolling, or the picker is within 16 pixels of the width the
    // screen offers. With 1024 pixels available, a width of 1008 is enough.
    QTRY_VERIFY_WITH_TIMEOUT(cardArea->viewport()->width() >= cardArea->widget()->minimumWidth() ||
                                 picker->width() >= picker->screen()->availableGeometry().width() - 16,
                             YVTestWaitMs);
    QVERIFY(picker->width() > 700);
    // Told to offer everyone, the list's next load holds those aboard too.
    QVERIFY(QMetaObject::invokeMethod(picker->list(), "showAllPeopleSlot", Q_ARG(bool, true)));
    QCOMPARE(picker->list()->listGet().id, QStringLiteral("YVPsnInfoList_GetPsnInfoList"));
    // The click makes the list load again. Two rows instead of the earlier one show that EMP101 is
    // back.
    QVERIFY(clickNode(picker, QStringLiteral("511")));
    QVERIFY(waitForRows(picker->list(), 2));
    delete picker;
}

// Opens the users window, lets it borrow the employee card and checks the card against the store.
// The expected name comes from the record of whichever user is current, so no particular user is
// assumed.
void TstPsnInfo::cardLentToTheUsersWindow()
{
    QVERIFY(YVQBorrow::open(QStringLiteral("Yorvan.TivApp.Auth"), QStringLiteral("AUTH_UserInfo")));
    QPointer<YVQAppMainWin> users =
        qobject_cast<YVQAppMainWin *>(m_env.window(QStringLiteral("User Management")));
    QVERIFY(users);
    auto *userList = find<YVQRecordListPane>(users, "YVAuthUserList");
    QVERIFY(userList);
    // The users of the marine engineering department.
    QVERIFY(clickNode(users, QStringLiteral("110")));
    QTRY_VERIFY_WITH_TIMEOUT(rows(userList) > 0, YVTestWaitMs);
    // Rows can be there before one of them is current, and the action below needs a current user
    // with an employee number.
    QTRY_VERIFY_WITH_TIMEOUT(
        !userList->getCurrentRowData().value(QStringLiteral("empNo")).toString().isEmpty(), YVTestWaitMs);
    const QString empNo = userList->getCurrentRowData().value(QStringLiteral("empNo")).toString();
    const QVariantMap employee = m_env.server()->record(kEmployees, empNo);
    QVERIFY(!employee.isEmpty());
    // The card opens as a child window. One more than this count proves that it was opened, and
    // the last entry is the new one.
    const int before = users->childWins().size();
    action(userList, "PSNDETAIL")->trigger();
    QCOMPARE(users->childWins().size(), before + 1);
    YVQAppWinBase *cardWin = users->childWins().last();
    QCOMPARE(cardWin->windowTitle(), QStringLiteral("Employee Detail Info"));
    auto *shown = find<YVQRecordDetailPane>(cardWin, "psnInfoDetail");
    QVERIFY(shown);
    QTRY_COMPARE_WITH_TIMEOUT(value(shown, QStringLiteral("empName")), employee.value("empName").toString(),
                              YVTestWaitMs);
    // The card's values keep their own width.
    for (const QLineEdit *field : shown->findChildren<QLineEdit *>()) {
        // Polled for each field, as the layout may still be settling after the values arrive.
        if (field->isVisible())
            QTRY_VERIFY2(field->width() >= field->sizeHint().width(), qPrintable(field->objectName()));
    }
    // Unfolded the card may grow; folded again it is 300 pixels high.
    auto *toggle = shown->findChild<QAbstractButton *>(QStringLiteral("foldToggle"));
    QVERIFY(toggle);
    toggle->click();
    // QWIDGETSIZE_MAX is Qt's value for no limit on the height.
    QCOMPARE(shown->maximumHeight(), QWIDGETSIZE_MAX);
    toggle->click();
    // The height follows only when the layout has run, so it is waited for, while the limit can be
    // read directly afterwards.
    QTRY_COMPARE_WITH_TIMEOUT(shown->height(), 300, YVTestWaitMs);
    QCOMPARE(shown->maximumHeight(), 300);
    // The card goes first, while the window that owns it is still open.
    delete cardWin;
    QVERIFY(m_env.closeWindows({QStringLiteral("User Management")}));
}

// The flag says whether the user may change employees. It decides both which actions must be
// visible and whether the server accepts a new employee.
void TstPsnInfo::rightsShowOrHideActions_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("changes");
    QTest::newRow("officer: reads only") << "C001-officer" << YVTestEnv::officerPassword() << false;
    QTest::newRow("administrator: every action") << "C001-admin" << YVTestEnv::adminPassword() << true;
}

void TstPsnInfo::rightsShowOrHideActions()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, changes);
    // The window is closed before the login changes, so that the one opened next gets the new
    // user's rights from the start.
    QVERIFY(m_env.closeWindows({kTitle}));
    QVERIFY(m_env.login(user, password));
    window();
    QVERIFY(m_win);
    // The rights may have arrived before the spy existed, and then the signal would never be seen.
    // The state is therefore asked first, and the wait happens only if they are still missing.
    QSignalSpy rights(m_win.data(), &YVQAppMainWin::rightsApplied);
    QVERIFY(m_win->rightsState() == YVQAppMainWin::RightsGranted || rights.wait(YVTestWaitMs));
    for (const char *name : {"PSN_INFO_INFOLIST_ADD", "PSN_INFO_INFOLIST_EDIT", "PSN_INFO_INFOLIST_DEL"}) {
        YVQAction *a = m_win->findChild<YVQAction *>(QLatin1String(name));
        QVERIFY2(a, name);
        // Compared with the flag in both directions: an action wrongly shown to the officer fails
        // as much as one hidden from the administrator.
        QVERIFY2(a->isVisible() == changes, name);
    }
    for (const char *name :
         {"PSN_INFO_INFOLIST_REFRESH", "PSN_INFO_INFOLIST_PRINT", "PSN_INFO_DEPT_STD_REFRESH"}) {
        YVQAction *a = m_win->findChild<YVQAction *>(QLatin1String(name));
        QVERIFY2(a, name);
        QVERIFY2(a->isVisible(), name);
    }
    // Both read the employees.
    QVERIFY(showUnit(QStringLiteral("511")));
    QVERIFY(waitForRows(list(), 2));
    // What stays hidden, the stand-in refuses.
    QString code;
    // Sent to the server directly, so the officer's request goes out although the action is
    // hidden. For the administrator it succeeds and leaves one more employee in unit 200.
    const int status = send(QStringLiteral("YVPsnInfoAdd_AddPsnInfo"),
                            {{"TDto.empName", "Rights probe"}, {"TDto.deptNo", "200"}}, &code);
    if (changes) {
        QCOMPARE(status, int(YVQReplySuccess));
    } else {
        // The status alone could come from any failure; the code below shows that the missing
        // right was the cause.
        QVERIFY(status != YVQReplySuccess);
        QCOMPARE(code, QStringLiteral("tiv-standin-right-missing"));
    }
}

void TstPsnInfo::tabOrders_data()
{
    // A dialog made by its list (the employee's, the contract's) is that list's family; the others
    // their own. The ship's vendor stays beside its maker.
    QTest::addColumn<QString>("family");
    // Object names of the inputs in the order in which the Tab key has to reach them. A renamed
    // input must be renamed here too.
    QTest::addColumn<QStringList>("order");
    // The photo's path and its button follow the memo, before the further personal details start.
    QTest::newRow("employee") << "YVPsnInfoList"
                              << QStringList{"empCd",
                                             "empName",
                                             "empNameEn",
                                             "empStatCd",
                                             "empDuties",
                                             "deptNo",
                                             "sex",
                                             "empBirthday",
                                             "empTel",
                                             "empEmail",
                                             "empDigiSign",
                                             "homeTel",
                                             "empAddr",
                                             "memo",
                                             "photoFile",
                                             "scan",
                                             "formerName",
                                             "bloodGroup",
                                             "postcode",
                                             "empIdcard",
                                             "idIssuePlace",
                                             "marriage",
                                             "empNativePlace",
                                             "comeDate",
                                             "religionNo",
                                             "policitalStatusCd",
                                             "educationNo",
                                             "professionNo",
                                             "graduateSchool",
                                             "schoolStDate",
                                             "schoolEdDate",
                                             "hobby",
                                             "speciality"};
    QTest::newRow("family member") << "YVPsnFamilyAdd"
                                   << QStringList{"memberName", "kinshipCd", "sex",     "policitalStatusCd",
                                                  "birthday",   "memberId",  "workOrg", "duties",
                                                  "memberTel",  "memo"};
    QTest::newRow("reward or punishment")
        << "YVPsnRewardPunishmentAdd"
        << QStringList{"rpTypeCd", "psnRpDate", "psnRpCause", "psnRpOrg", "psnRpDesc", "memo"};
    QTest::newRow("relief") << "YVPsnRewardPunishmentRelief"
                            << QStringList{"reliefPDate", "reliefPCause", "memo"};
    QTest::newRow("looks") << "YVPsnSingalementAdd" << QStringList{"looksTypeCd", "looksValue"};
    // Named after the list that makes the dialog, as with the employee. The attachment's path
    // comes directly before the button that chooses the file.
    QTest::newRow("contract")
        << "YVPsnContractInfoList"
        << QStringList{"contractCd", "contractDate", "contractStDate", "contractEdDate", "contractContent",
                       "attachFile", "scan"};
    QTest::newRow("application") << "YVPsnApplyAdd"
                                 << QStringList{"empName",      "pickApplicant",   "applyTypeCd",
                                                "psnApplyDate", "psnApplyContent", "psnApplyCause",
                                                "memo"};
    QTest::newRow("sign-on") << "YVPsnAboardAdd" << QStringList{"realUpDate", "realUpPort", "memo"};
    QTest::newRow("sign-off") << "YVPsnDisembarkAdd"
                              << QStringList{"realDownDate", "downCause", "realDownPort", "workAppraise",
                                             "memo"};
    QTest::newRow("wage") << "YVPsnSalaryAdd"
                          << QStringList{"wageTypeCd", "wageAmount", "unitNo", "wageDate", "memo"};
    QTest::newRow("company department")
        << "YVPsnCorpDeptAdd" << QStringList{"deptName", "deptNameEn", "deptTel", "memo"};
    QTest::newRow("fleet") << "YVPsnFleetDeptAdd"
                           << QStringList{"fleetCd", "fleetName", "fleetNameEn", "memo"};
    QTest::newRow("ship department") << "YVPsnShipDeptAdd"
                                     << QStringList{"deptName", "deptNameEn", "deptTel", "memo"};
    // The longest walk: identification first, then the responsible persons, the means of
    // communication, and the technical figures last.
    QTest::newRow("ship") << "YVPsnShipAdd"
                          << QStringList{"shipTypeCd",
                                         "shipCd",
                                         "shipNameCn",
                                         "shipNameEn",
                                         "serviceDate",
                                         "compServiceDate",
                                         "identityNum",
                                         "checkinNum",
                                         "buildDate",
                                         "finishDate",
                                         "manufacture",
                                         "vendor",
                                         "imoNum",
                                         "definiteAnchorage",
                                         "proxy",
                                         "supervisorEnginePsn",
                                         "supervisorSeaPsn",
                                         "supervisorStockPsn",
                                         "supervisorPartPsn",
                                         "supervisorPaintPsn",
                                         "supervisorElectricPsn",
                                         "callNum",
                                         "telephone",
                                         "email",
                                         "mmsi",
                                         "replycode",
                                         "nbdp",
                                         "satcomtlx",
                                         "satcomtel",
                                         "satcomfax",
                                         "satcomdata",
                                         "eletype",
                                         "elecapacity",
                                         "mainpower",
                                         "crane",
                                         "tanks",
                                         "reftanks",
                                         "dsgspeed",
                                         "svrspeed",
                                         "relspeed",
                                         "lengthoa",
                                         "lengthbp",
                                         "breadthm",
                                         "depthm",
                                         "maxheigh",
                                         "maxbth",
                                         "pitch",
                                         "sgrosston",
                                         "snetton",
                                         "grosston",
                                         "pgrosston",
                                         "pnetton",
                                         "netton",
                                         "loadton",
                                         "unloadton",
                                         "ulsgauge",
                                         "lsgauge",
                                         "ultonnage",
                                         "ltonnage"};
}

// Opens the dialog of one family and compares the whole walk at once, so a single swapped pair
// fails the row. Each family gets the employee E101 as its parameter, whether or not it deals with
// a person.
void TstPsnInfo::tabOrders()
{
    QFETCH(QString, family);
    QFETCH(QStringList, order);
    QPointer<YVQRecordDialog> dialog =
        declaredDialog(family, m_win, {{QStringLiteral("empNo"), QStringLiteral("E101")}});
    QVERIFY(dialog);
    // A failed check returns from the function at once; the guard deletes the dialog on that way
    // out as well. It reads the pointer only then, and deleting null does nothing.
    const auto gone = qScopeGuard([&] { delete dialog.data(); });
    // Any state other than 1 will do, because only the order of the inputs is examined and no
    // values are.
    QTRY_VERIFY_WITH_TIMEOUT(state(dialog) != 1, YVTestWaitMs);
    QCOMPARE(tabWalk(dialog, order), order);
}

// Creates the application object and runs the class. As the class is declared in a source file,
// its moc output has to be included after it, or its meta-object would be missing when linking.
QTEST_MAIN(TstPsnInfo)
#include "tst_psninfo.moc"
