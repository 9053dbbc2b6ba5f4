// The request protocol of the window base against a local HTTP server, with a full workbench.
#include "YVTestWait.h"
#include "fwtestutil.h"

#include "YVLoginWin.h"
#include "YVQAppMainWin.h"
#include "YVQReply.h"
#include "YVQTimings.h"
#include "YVQWorkbench.h"

#include "YVQAction.h"
#include "YVQDataEngine.h"
#include "YVQDialogSeam.h"
#include "YVQSignalObject.h"
#include "YVQToolBar.h"
#include "YVQShipSelect.h"
#include "YVQWidget.h"
#include "YVTestHttpServer.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// What one requestEnd carried, copied while the reply lived.
struct Answer
{
    QString key;
    // The tests expect 0 for success, 1 for a failure and 2 for any other status text; -1 stands
    // until a reply fills the field.
    int status = -1;
    QVariant body;
    QString errorCode;
    QString pageCnt;
};

// Collects the answers of one window in order of arrival. Create it before the request is made,
// because requestCache can deliver before it returns and an answer sent earlier would be missed.
class Recorder : public QObject
{
public:
    explicit Recorder(YVQAppWinBase *win)
    {
        // With the recorder as context object, the connection ends when either the window or the
        // recorder is destroyed.
        connect(win, &YVQAppWinBase::requestEnd, this, [this](const QString &key, YVQReply *reply) {
            answers.append(
                {key, int(reply->rtnStatus()), reply->bodyData(), reply->errCode(), reply->pageCnt()});
        });
    }
    QList<Answer> answers;
};

// The constructor sets no main window name, so no rights are asked for until a test calls
// setMainWinName; that lets a test queue the server's answer and attach its spies first.
class RightsWin : public YVQAppMainWin
{
public:
    RightsWin()
    {
        YVQToolBar *bar = new YVQToolBar(this);
        add = YVQAction::createSysAction("YVQSYSACTION_ADD", bar);
        del = YVQAction::createSysAction("YVQSYSACTION_DEL", bar);
        // The third argument is the right name, which the rights answer must list as a
        // uiResourceName for the action to show.
        bar->addActionByName("add", add, "TEST_COUNTER_LIST_ADD");
        bar->addActionByName("del", del, "TEST_COUNTER_LIST_DEL");
        unnamed = new YVQAction("plain", bar);
        bar->addAction(unnamed);
    }
    YVQAction *add;
    YVQAction *del;
    YVQAction *unnamed;
};

// A pane a window builds for a chosen item, after it asked for its rights: a second list of the
// window's kind, whose toolbar actions carry the window's right names.
struct LatePane
{
    // The widget belongs to its Qt parent and the struct has no destructor, so a LatePane going
    // out of scope leaves its widget alive. Whoever wants the widget gone earlier has to delete
    // it.
    explicit LatePane(QWidget *parent)
        : widget(new YVQWidget(parent))
    {
        YVQToolBar *bar = new YVQToolBar(widget);
        add = YVQAction::createSysAction("YVQSYSACTION_ADD", bar);
        del = YVQAction::createSysAction("YVQSYSACTION_DEL", bar);
        bar->addActionByName("add", add, "TEST_COUNTER_LIST_ADD");
        bar->addActionByName("del", del, "TEST_COUNTER_LIST_DEL");
        unnamed = new YVQAction("plain", bar);
        bar->addAction(unnamed);
    }
    YVQWidget *widget;
    YVQAction *add;
    YVQAction *del;
    YVQAction *unnamed;
};

} // namespace

// The tests share one server, one temporary tree and one workbench, all living from initTestCase
// to cleanupTestCase. Each test makes its own windows, queues replies by path and reads the
// outcome through a Recorder or a signal spy. What a test changes in the shared login window or
// engine carries over to later tests.
class TstAppWinBase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void replyStatuses_data();
    void replyStatuses();
    void pendingKeyIsRefused();
    void stalledServerEndsTheWait();
    void unmappedServiceSendsNothing();
    void receiverMayNotReuseTheKeyBeingDelivered();
    void listOfParameterMaps();
    void download();
    void failedDownloadIsAFailure();
    void upload();
    void cacheAnswersWithoutNetwork();
    void expiredSessionRaisesTimeOutAndResends();
    void unknownKeyIsReleased();
    void releasedRequestsAnswerNobody_data();
    void releasedRequestsAnswerNobody();
    void rights_data();
    void rights();
    void rightsStayHiddenWhileWaiting();
    void latePaneFollowsTheRights_data();
    void latePaneFollowsTheRights();
    void latePaneWithoutRightsCheckKeepsItsActions();
    void shipPickerStaysAtTheTop();

private:
    // The network stack sends a request once more when a kept-alive connection closes without an
    // answer, so a dropped connection is queued for that second try too.
    void enqueue(const QByteArray &path, const YVTestReply &reply)
    {
        m_server.enqueue(path, reply);
        if (reply.drop)
            m_server.enqueue(path, reply);
    }

    YVTestHttpServer m_server;
    QTemporaryDir m_root;
};

// The order matters: the server has to run before its address can go into the mapping, and the
// tree, the mapping and the environment variable have to be in place before the workbench starts.
void TstAppWinBase::initTestCase()
{
    // Lets the pointer type travel as an argument of queued signals.
    qRegisterMetaType<YVQSignalObject *>();
    QVERIFY(m_server.start());
    const QString root = m_root.path();
    FwTest::makeTree(root);
    const QString base = m_server.urlString();
    // "Rel" has no host, so it works only behind a prefix service such as "Prefix". "Files" ends
    // in a slash because the file name is appended to it. The "auth" entry is where a window's
    // rights request goes.
    QVERIFY(FwTest::writeRequestMapping(root, {
                                                  {"test/Echo", base + "/test/echo"},
                                                  {"test/Other", base + "/test/other"},
                                                  {"test/Prefix", base},
                                                  {"test/Rel", "/test/echo"},
                                                  {"test/Files", base + "/files/"},
                                                  {"test/Upload", base + "/test/upload"},
                                                  {"test/Missing", base + "/test/missing"},
                                                  {"auth/YVQAppMainWin_GetActionList", base + "/auth/rights"},
                                              }));
    qputenv("YV_INSTALL_ROOT", root.toUtf8());
    YVQTimings::setStartupPauseMs(0);
    // Message boxes take their answers from a queue filled by pushAnswer, so no test waits for a
    // user.
    YVQDialogSeam::setScripted(true);
    QVERIFY(YVQWorkbench::init(qApp, nullptr));
    QVERIFY(YVQWorkbench::instance()->loginWin()->isVisible());
    QCOMPARE(YVQWorkbench::instance()->getRequestUrl("test", "Echo"), base + "/test/echo");
    // The lookup is case-sensitive: "Test" does not find the group "test".
    QVERIFY(YVQWorkbench::instance()->getRequestUrl("Test", "Echo").isEmpty());
}

void TstAppWinBase::cleanupTestCase()
{
    // Deleted here rather than left to the exit, while the server and the temporary tree still
    // exist.
    delete YVQWorkbench::instance();
    QVERIFY(!YVQWorkbench::instance());
}

// Runs before every test and every data row, so requestCount starts at 0 each time. The default
// reply serves paths with nothing queued: a success with an empty "items" list.
void TstAppWinBase::init()
{
    YVQDialogSeam::reset();
    m_server.clearRequests();
    m_server.setDefaultReply(YVTestReply::json(FwTest::envelope("success", "items", "[]")));
}

// An invalid QVariant as body means that the row makes no claim about the body; replyStatuses then
// skips that comparison.
void TstAppWinBase::replyStatuses_data()
{
    QTest::addColumn<YVTestReply>("serverReply");
    QTest::addColumn<int>("status");
    QTest::addColumn<QVariant>("body");
    QTest::newRow("success") << YVTestReply::json(FwTest::envelope("success", "items", "[{\"a\":\"1\"}]"))
                             << 0 << QVariant(QVariantList{QVariantMap{{"a", "1"}}});
    QTest::newRow("failed") << YVTestReply::json(FwTest::envelope("failed", "items", "[]")) << 1
                            << QVariant(QVariantList());
    QTest::newRow("other status text")
        << YVTestReply::json(FwTest::envelope("pending", "items", "[]")) << 2 << QVariant(QVariantList());
    // The body is well-formed JSON, so the failure comes from the HTTP status alone.
    QTest::newRow("http 500 is an engine failure") << YVTestReply::json("{}", 500) << 1 << QVariant();
    YVTestReply drop;
    drop.drop = true;
    QTest::newRow("network error is a failure") << drop << 1 << QVariant();
}

void TstAppWinBase::replyStatuses()
{
    QFETCH(YVTestReply, serverReply);
    QFETCH(int, status);
    QFETCH(QVariant, body);
    enqueue("/test/echo", serverReply);
    YVQAppWinBase win;
    Recorder rec(&win);
    // The parameters are given as b, a but arrive as "a=1&b=2&": the map sorts them by key, and
    // each pair ends with its own ampersand.
    QVERIFY(win.request("K", "test", "Echo", "items", {{"b", "2"}, {"a", "1"}}));
    QCOMPARE(win.cursor().shape(), Qt::WaitCursor);
    QTRY_COMPARE_WITH_TIMEOUT(rec.answers.size(), 1, YVTestWaitMs);
    QCOMPARE(rec.answers[0].key, QString("K"));
    QCOMPARE(rec.answers[0].status, status);
    if (body.isValid())
        QCOMPARE(rec.answers[0].body, body);
    QCOMPARE(rec.answers[0].pageCnt, QString("1")); // no page block in the answer: the defaults
    QVERIFY(!win.isPending("K"));
    // The wait cursor goes away once no key of the window is pending.
    QCOMPARE(win.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(m_server.lastRequest().body, QByteArray("a=1&b=2&"));
}

// K is held at the server while K2 is answered, which shows three things: a pending key refuses a
// second request, other keys are not blocked by it, and the cursor waits for the last one.
void TstAppWinBase::pendingKeyIsRefused()
{
    YVTestReply held = YVTestReply::json(FwTest::envelope("success", "items", "[]"));
    held.hold = true;
    m_server.enqueue("/test/echo", held);
    YVQAppWinBase win;
    Recorder rec(&win);
    QVERIFY(win.request("K", "test", "Echo", "items", {}));
    QVERIFY(!win.request("K", "test", "Echo", "items", {}));
    QVERIFY(win.request("K2", "test", "Other", "items", {}));
    QTRY_COMPARE_WITH_TIMEOUT(rec.answers.size(), 1, YVTestWaitMs);
    QCOMPARE(rec.answers[0].key, QString("K2"));
    QCOMPARE(win.cursor().shape(), Qt::WaitCursor); // K still pending
    // The server must have K in hand before the release, otherwise there may be nothing to release
    // and K would stay unanswered.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.heldCount(), 1, YVTestWaitMs);
    m_server.releaseHeld();
    QTRY_COMPARE_WITH_TIMEOUT(rec.answers.size(), 2, YVTestWaitMs);
    QCOMPARE(rec.answers[1].key, QString("K"));
    QCOMPARE(win.cursor().shape(), Qt::ArrowCursor);
    // Delivery frees the key, so the same request is accepted again.
    QVERIFY(win.request("K", "test", "Echo", "items", {}));
    QTRY_COMPARE_WITH_TIMEOUT(rec.answers.size(), 3, YVTestWaitMs);
}

void TstAppWinBase::stalledServerEndsTheWait()
{
    // The server takes the request and never answers: after the time-out the window leaves its
    // busy state with a failure its receivers can show, and the request went out once.
    const int timeout = YVQDataEngine::requestTimeoutMs();
    // The time-out belongs to the engine and not to one window, so the former value is kept above
    // and put back at the end for the tests that follow.
    YVQDataEngine::setRequestTimeoutMs(400);
    YVTestReply held = YVTestReply::json(FwTest::envelope("success", "items", "[]"));
    held.hold = true;
    m_server.enqueue("/test/echo", held);
    YVQAppWinBase win;
    Recorder rec(&win);
    QVERIFY(win.request("K", "test", "Echo", "items", {}));
    QCOMPARE(win.cursor().shape(), Qt::WaitCursor);
    QTRY_COMPARE_WITH_TIMEOUT(rec.answers.size(), 1, YVTestWaitMs);
    QCOMPARE(rec.answers[0].status, int(YVQReplyFailed));
    QCOMPARE(rec.answers[0].errorCode, QString("timeout"));
    QVERIFY(!win.isPending("K"));
    QCOMPARE(win.cursor().shape(), Qt::ArrowCursor);
    // Checked before the release: running into the time-out must not send the request a second
    // time.
    QCOMPARE(m_server.requestCount(), 1);
    // Lets go of the held reply so that it does not linger into the next test.
    m_server.releaseHeld();
    YVQDataEngine::setRequestTimeoutMs(timeout);
}

void TstAppWinBase::unmappedServiceSendsNothing()
{
    YVQAppWinBase win;
    QVERIFY(!win.request("K", "test", "NotMapped", "items", {}));
    // Here the service itself is mapped and only the prefix service is not; that alone must refuse
    // the request.
    QVERIFY(!win.request("K", "test", "Echo", "items", QList<QMap<QString, QString>>{{}}, "NotMapped"));
    QVERIFY(!win.download("D", "test", "NotMapped", "file.txt"));
    // The path is built to name this source file, so that the missing mapping is the cause of the
    // refusal and not a missing file.
    QVERIFY(!win.upload("U", "test", "NotMapped", "x",
                        qEnvironmentVariable("YV_TEST_SOURCE_DIR") +
                            QStringLiteral("/framework/tst_appwinbase.cpp")));
    QVERIFY(!win.isPending("K"));
    // Gives a request sent by mistake time to reach the server before the count is taken.
    QTest::qWait(50);
    QCOMPARE(m_server.requestCount(), 0);
}

void TstAppWinBase::receiverMayNotReuseTheKeyBeingDelivered()
{
    YVQAppWinBase win;
    // Both flags start at the value that fails the test, so a receiver that was never called
    // cannot pass it.
    bool sameKey = true;
    bool otherKey = false;
    connect(&win, &YVQAppWinBase::requestEnd, this, [&](const QString &key, YVQReply *) {
        // K3 is answered through the same signal; without this return its delivery would start
        // further requests.
        if (key != "K")
            return;
        // While K's answer is being delivered the key still counts as pending, so this call is
        // refused, whereas the new key K3 goes out.
        sameKey = win.request("K", "test", "Echo", "items", {});
        otherKey = win.request("K3", "test", "Echo", "items", {});
    });
    Recorder rec(&win);
    QVERIFY(win.request("K", "test", "Echo", "items", {}));
    QTRY_COMPARE_WITH_TIMEOUT(rec.answers.size(), 2, YVTestWaitMs);
    QVERIFY(!sameKey);
    QVERIFY(otherKey);
    QCOMPARE(rec.answers[1].key, QString("K3"));
}

void TstAppWinBase::listOfParameterMaps()
{
    YVQAppWinBase win;
    Recorder rec(&win);
    // Each map in the list is a parameter set of its own. The checks look at the first request
    // only, where {"n": "1"} becomes the body "n=1&".
    QVERIFY(win.request("L", "test", "Rel", "items",
                        QList<QMap<QString, QString>>{{{"n", "1"}}, {{"n", "2"}}}, "Prefix"));
    QTRY_VERIFY_WITH_TIMEOUT(!rec.answers.isEmpty(), YVTestWaitMs);
    QVERIFY(m_server.requestCount() >= 1);
    // The prefix service's URL goes in front of the service's URL.
    QCOMPARE(m_server.requests().first().path, QByteArray("/test/echo"));
    QCOMPARE(m_server.requests().first().body, QByteArray("n=1&"));
}

void TstAppWinBase::download()
{
    YVTestReply file;
    file.body = "file content";
    m_server.enqueue("/files/report.txt", file);
    YVQAppWinBase win;
    Recorder rec(&win);
    // For a download the delivered body is the path of the local file and not its content.
    QVERIFY(win.download("D", "test", "Files", "report.txt"));
    // The rule of one pending request per key holds for downloads too.
    QVERIFY(!win.download("D", "test", "Files", "report.txt"));
    QTRY_COMPARE_WITH_TIMEOUT(rec.answers.size(), 1, YVTestWaitMs);
    QCOMPARE(rec.answers[0].status, 0);
    const QString path = rec.answers[0].body.toString();
    // makeTree created data/tmp, the folder where downloads land.
    QVERIFY(path.startsWith(m_root.path() + "/data/tmp/"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("file content"));

    // A complete base URL replaces the mapping.
    YVTestReply second;
    second.body = "second";
    m_server.enqueue("/elsewhere/b.txt", second);
    // Group and service stay empty, so the address is the given base plus the file name:
    // "/elsewhere/" and "b.txt" make "/elsewhere/b.txt".
    QVERIFY(win.download("D2", QString(), QString(), "b.txt", m_server.urlString("/elsewhere/")));
    QTRY_COMPARE_WITH_TIMEOUT(rec.answers.size(), 2, YVTestWaitMs);
    QCOMPARE(rec.answers[1].status, 0);
    QVERIFY(rec.answers[1].body.toString().endsWith("b.txt"));
}

void TstAppWinBase::failedDownloadIsAFailure()
{
    YVTestReply drop;
    drop.drop = true;
    // Goes through the helper and not straight to the server, so that the network stack's second
    // try is dropped as well; otherwise that try could get the default reply and the download
    // would succeed.
    enqueue("/files/lost.txt", drop);
    YVQAppWinBase win;
    Recorder rec(&win);
    QVERIFY(win.download("D", "test", "Files", "lost.txt"));
    QTRY_COMPARE_WITH_TIMEOUT(rec.answers.size(), 1, YVTestWaitMs);
    QCOMPARE(rec.answers[0].status, 1);
    // A failure must not hand out a path, since the receiver would take it for a finished file.
    QVERIFY(rec.answers[0].body.toString().isEmpty());
}

void TstAppWinBase::upload()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("upload.txt");
    // Written without enciphering, so the same bytes can be looked for in the request body below.
    QVERIFY(FwTest::writeFile(dir.path(), "upload.txt", "uploaded bytes"));
    m_server.enqueue("/test/upload",
                     YVTestReply::json(FwTest::envelope("success", "fileList", "[{\"id\":\"7\"}]")));
    YVQAppWinBase win;
    Recorder rec(&win);
    QVERIFY(win.upload("U", "test", "Upload", "fileList", path, QMap<QString, QString>{{"owner", "x"}}));
    QTRY_COMPARE_WITH_TIMEOUT(rec.answers.size(), 1, YVTestWaitMs);
    QCOMPARE(rec.answers[0].status, 0);
    QCOMPARE(rec.answers[0].body, QVariant(QVariantList{QVariantMap{{"id", "7"}}}));
    const YVTestRequest req = m_server.lastRequest();
    QVERIFY(req.header("Content-Type").startsWith("multipart/form-data"));
    QVERIFY(req.body.contains("uploaded bytes"));
    // The body carries the multipart file data, so the extra parameters travel in the query
    // string.
    QVERIFY(req.query.contains("owner=x"));
    // A file that does not exist is refused at once, and the key must not stay pending, or later
    // uploads under it would be refused too.
    QVERIFY(!win.upload("U2", "test", "Upload", "fileList", dir.filePath("missing.txt")));
    QVERIFY(!win.isPending("U2"));
}

void TstAppWinBase::cacheAnswersWithoutNetwork()
{
    // The cache path is data/cache/<group>/<service>, without an extension. "test/Cached" is
    // absent from the request mapping, so only the cache can answer it.
    QVERIFY(FwTest::writeFile(m_root.path(), "data/cache/test/Cached",
                              FwTest::envelope("success", "items", "[{\"name\":\"cached\"}]")));
    YVQAppWinBase win;
    Recorder rec(&win);
    QVERIFY(win.requestCache("C", "test", "Cached", "items", {}));
    QCOMPARE(rec.answers.size(), 1); // delivered before requestCache returned
    QCOMPARE(rec.answers[0].status, 0);
    QCOMPARE(rec.answers[0].body, QVariant(QVariantList{QVariantMap{{"name", "cached"}}}));
    QVERIFY(!win.isPending("C"));

    // Kept in memory once read.
    QVERIFY(QFile::remove(m_root.filePath("data/cache/test/Cached")));
    // With the file gone, the unchanged request count shows that this answer came from memory.
    QVERIFY(win.requestCache("C", "test", "Cached", "items", {}));
    QCOMPARE(rec.answers.size(), 2);
    QCOMPARE(m_server.requestCount(), 0);

    // A failed answer in the file is an answer too.
    QVERIFY(FwTest::writeFile(m_root.path(), "data/cache/test/CachedFail",
                              FwTest::envelope("failed", "items", "[]")));
    QVERIFY(win.requestCache("F", "test", "CachedFail", "items", {}));
    QCOMPARE(rec.answers.last().status, 1);

    // No file: the request goes to the server.
    QVERIFY(win.requestCache("M", "test", "Echo", "items", {}));
    QTRY_COMPARE_WITH_TIMEOUT(rec.answers.size(), 4, YVTestWaitMs);
    // The count covers all four requestCache calls: the two for Cached and the one for CachedFail
    // sent nothing, and only Echo reached the server.
    QCOMPARE(m_server.requestCount(), 1);
}

// Follows two windows through an expired session: the first failure asks the user and opens the
// login window, both requests stay pending, and a new login sends them again. The replies are
// queued per path, first the expired answer and then the good one.
void TstAppWinBase::expiredSessionRaisesTimeOutAndResends()
{
    YVQWorkbench *wb = YVQWorkbench::instance();
    YVLoginWin *login = wb->loginWin();
    login->completeLogin(); // logged in: the form is in unlock mode now
    QCOMPARE(login->loginMode(), int(YVLoginWin::UnlockMode));

    const QByteArray expired =
        FwTest::envelope("failed", "items", "[]", "tiv-auth-authSecurity-logined-failed");
    m_server.enqueue("/test/echo", YVTestReply::json(expired));
    // The second window gets a different error code, which has to be treated as an expired session
    // just like the first.
    m_server.enqueue("/test/other",
                     YVTestReply::json(FwTest::envelope("failed", "items", "[]",
                                                        "tiv-auth-authSecurity-loginRequest-failed")));
    m_server.enqueue("/test/echo",
                     YVTestReply::json(FwTest::envelope("success", "items", "[{\"again\":\"1\"}]")));
    m_server.enqueue("/test/other", YVTestReply::json(FwTest::envelope("success", "items", "[]")));

    YVQAppWinBase first;
    YVQAppWinBase second;
    Recorder rec1(&first);
    Recorder rec2(&second);
    QSignalSpy timedOut1(&first, &YVQAppWinBase::timedOutSignal);
    QSignalSpy timedOut2(&second, &YVQAppWinBase::timedOutSignal);
    // Queued before the request, because the question is asked while the reply is being handled.
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    QVERIFY(first.request("S", "test", "Echo", "items", {}));
    QTRY_COMPARE_WITH_TIMEOUT(timedOut1.count(), 1, YVTestWaitMs);
    // An expired session is no answer: receivers hear nothing, the key stays taken, and the
    // request object is marked for resending.
    QVERIFY(rec1.answers.isEmpty());
    QVERIFY(first.isPending("S"));
    QVERIFY(!first.request("S", "test", "Echo", "items", {}));
    QCOMPARE(first.pendingRequest("S")->getReplyStatus(), int(YVQSignalObject::StatusResend));
    QCOMPARE(login->loginMode(), int(YVLoginWin::ReloginMode));
    QVERIFY(login->isVisible());
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().title, QString("Off Line"));

    // A second window meets the expired session meanwhile: marked, no second question.
    QVERIFY(second.request("S", "test", "Other", "items", {}));
    QTRY_COMPARE_WITH_TIMEOUT(timedOut2.count(), 1, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(YVQDialogSeam::shownCount(), 1, YVTestWaitMs);

    // Logged in again: both requests go out once more and are delivered to their windows.
    login->completeLogin();
    QTRY_COMPARE_WITH_TIMEOUT(rec1.answers.size(), 1, YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(rec2.answers.size(), 1, YVTestWaitMs);
    QCOMPARE(rec1.answers[0].key, QString("S"));
    QCOMPARE(rec1.answers[0].status, 0);
    QCOMPARE(rec1.answers[0].body, QVariant(QVariantList{QVariantMap{{"again", "1"}}}));
    QCOMPARE(rec2.answers[0].status, 0);
    QVERIFY(!first.isPending("S"));
    QCOMPARE(login->loginMode(), int(YVLoginWin::UnlockMode));
    // Two first tries and two resends make 4; the duplicate request for "S" that was refused above
    // sent nothing.
    QCOMPARE(m_server.requestCount(), 4);
}

// Hands the window a finished request object it never issued. The window finds no key for it, so
// it reports a failure under the literal "UnkownKey", spelled as compared here, and still gets rid
// of the object.
void TstAppWinBase::unknownKeyIsReleased()
{
    YVQAppWinBase win;
    Recorder rec(&win);
    QPointer<YVQSignalObject> stray = YVQDataEngine::getYVQDataEngine()->getSignalObject();
    stray->setObjectName("NeverSent");
    connect(stray.data(), &YVQSignalObject::notify, &win, &YVQAppWinBase::deRequestFinished);
    stray->notifyReplied();
    QCOMPARE(rec.answers.size(), 1);
    QCOMPARE(rec.answers[0].key, QString("UnkownKey"));
    QCOMPARE(rec.answers[0].status, 1);
    // The guarded pointer is null at once, so the object is gone by the time notifyReplied
    // returns.
    QVERIFY(stray.isNull());
}

void TstAppWinBase::releasedRequestsAnswerNobody_data()
{
    QTest::addColumn<bool>("windowGoes");
    QTest::newRow("window deleted") << true;
    QTest::newRow("released, the window stays") << false;
}

void TstAppWinBase::releasedRequestsAnswerNobody()
{
    QFETCH(bool, windowGoes);
    // The "old" entry marks this reply, so that it cannot be mistaken for the answer to the second
    // request, which gets the default empty list.
    YVTestReply held = YVTestReply::json(FwTest::envelope("success", "items", "[{\"old\":\"1\"}]"));
    held.hold = true;
    m_server.enqueue("/test/echo", held);
    auto *win = new YVQAppWinBase;
    // A failed check returns from the test early; the guard deletes the window in that case too.
    auto forget = qScopeGuard([win] { delete win; });
    Recorder rec(win);
    QVERIFY(win->request("K", "test", "Echo", "items", {}));
    QPointer<YVQSignalObject> object = win->pendingRequest("K");
    QVERIFY(object);
    QTRY_COMPARE_WITH_TIMEOUT(m_server.heldCount(), 1, YVTestWaitMs);
    if (windowGoes) {
        // Without the dismissal the guard would delete the window a second time.
        forget.dismiss();
        delete win;
        QVERIFY(object.isNull());
        m_server.releaseHeld(); // the late answer reaches nobody
        QTest::qWait(100);
        return;
    }
    win->releasePending();
    // The request object goes with the call and not through the event loop later, and the cursor
    // is reset along with it.
    QVERIFY(object.isNull());
    QVERIFY(!win->isPending("K"));
    QCOMPARE(win->cursor().shape(), Qt::ArrowCursor);
    m_server.releaseHeld();
    // The key is free again, and only the new request's answer arrives.
    QVERIFY(win->request("K", "test", "Echo", "items", {}));
    QTRY_COMPARE_WITH_TIMEOUT(rec.answers.size(), 1, YVTestWaitMs);
    QCOMPARE(rec.answers[0].key, QString("K"));
    // An empty list is the default reply; the old body [{"old":"1"}] would show that the released
    // request had still been delivered.
    QCOMPARE(rec.answers[0].body, QVariant(QVariantList()));
    QVERIFY(!win->isPending("K"));
}

// The "granted" column tells whether the check got a successful answer, not whether it gave any
// right: the empty grant has true there. A successful answer also hides the unnamed action, while
// a failed one leaves it visible.
void TstAppWinBase::rights_data()
{
    QTest::addColumn<YVTestReply>("serverReply");
    QTest::addColumn<bool>("addVisible");
    QTest::addColumn<bool>("delVisible");
    QTest::addColumn<bool>("unnamedVisible");
    QTest::addColumn<bool>("granted");
    QTest::newRow("granted ADD only")
        << YVTestReply::json(
               FwTest::envelope("success", "authUiResourceList",
                                "[{\"stdNo\":\"1\",\"uiResourceName\":\"TEST_COUNTER_LIST_ADD\"}]"))
        << true << false << false << true;
    QTest::newRow("granted both") << YVTestReply::json(
                                         FwTest::envelope("success", "authUiResourceList",
                                                          "[{\"uiResourceName\":\"TEST_COUNTER_LIST_ADD\"},"
                                                          "{\"uiResourceName\":\"TEST_COUNTER_LIST_DEL\"}]"))
                                  << true << true << false << true;
    QTest::newRow("empty grant hides all")
        << YVTestReply::json(FwTest::envelope("success", "authUiResourceList", "[]")) << false << false
        << false << true;
    QTest::newRow("failed answer hides every named action")
        << YVTestReply::json(FwTest::envelope("failed")) << false << false << true << false;
    // ADD is listed here, yet the status is not success, so the list must not count.
    QTest::newRow("other status hides every named action")
        << YVTestReply::json(FwTest::envelope("unknown", "authUiResourceList",
                                              "[{\"uiResourceName\":\"TEST_COUNTER_LIST_ADD\"}]"))
        << false << false << true << false;
    YVTestReply drop;
    drop.drop = true;
    QTest::newRow("network error hides every named action") << drop << false << false << true << false;
}

void TstAppWinBase::rights()
{
    QFETCH(YVTestReply, serverReply);
    QFETCH(bool, addVisible);
    QFETCH(bool, delVisible);
    QFETCH(bool, unnamedVisible);
    QFETCH(bool, granted);
    enqueue("/auth/rights", serverReply);
    RightsWin win;
    // The spy has to exist before the name is set, because setting it sends the request.
    QSignalSpy applied(&win, &YVQAppMainWin::rightsApplied);
    win.setMainWinName("TEST_COUNTER");
    QVERIFY(applied.wait(YVTestWaitMs));
    QCOMPARE(applied.first().first().toBool(), granted);
    // The main window name is the only parameter of the rights request.
    QCOMPARE(m_server.lastRequest().body, QByteArray("uiResourceName=TEST_COUNTER&"));
    QCOMPARE(win.add->isVisible(), addVisible);
    QCOMPARE(win.del->isVisible(), delVisible);
    QCOMPARE(win.unnamed->isVisible(), unnamedVisible);
}

void TstAppWinBase::rightsStayHiddenWhileWaiting()
{
    YVTestReply held = YVTestReply::json(FwTest::envelope(
        "success", "authUiResourceList", "[{\"uiResourceName\":\"TEST_COUNTER_LIST_DEL\"}]"));
    held.hold = true;
    m_server.enqueue("/auth/rights", held);
    RightsWin win;
    // Makes the action visible beforehand, so that the hiding checked below is the work of
    // setMainWinName.
    win.add->setVisible(true);
    win.setMainWinName("TEST_COUNTER");
    QVERIFY(!win.add->isVisible());
    QVERIFY(!win.del->isVisible());
    QVERIFY(win.unnamed->isVisible());
    // A second call while the first is pending is refused; the actions stay hidden.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be sent"));
    win.setMainWinName("TEST_COUNTER");
    QCOMPARE(win.rightsState(), YVQAppMainWin::RightsPending);
    QTRY_COMPARE_WITH_TIMEOUT(m_server.heldCount(), 1, YVTestWaitMs);
    QSignalSpy applied(&win, &YVQAppMainWin::rightsApplied);
    m_server.releaseHeld();
    QVERIFY(applied.wait(YVTestWaitMs));
    // The grant names DEL only, so the result is the reverse of the usual ADD case and cannot come
    // from a fixed default.
    QVERIFY(!win.add->isVisible());
    QVERIFY(win.del->isVisible());
    QVERIFY(!win.unnamed->isVisible());
}

void TstAppWinBase::latePaneFollowsTheRights_data()
{
    QTest::addColumn<YVTestReply>("serverReply");
    QTest::addColumn<bool>("builtWhileWaiting");
    QTest::addColumn<bool>("granted");
    QTest::addColumn<bool>("addVisible");
    QTest::addColumn<bool>("windowUnnamedVisible");
    const YVTestReply addOnly = YVTestReply::json(FwTest::envelope(
        "success", "authUiResourceList", "[{\"uiResourceName\":\"TEST_COUNTER_LIST_ADD\"}]"));
    const YVTestReply nothing = YVTestReply::json(FwTest::envelope("success", "authUiResourceList", "[]"));
    const YVTestReply failed = YVTestReply::json(FwTest::envelope("failed"));
    YVTestReply drop;
    drop.drop = true;
    // Four answers, each with the pane built before and after the reply, make 8 rows; the suffix
    // keeps their names distinct.
    for (bool waiting : {true, false}) {
        const char *when = waiting ? "built while waiting" : "built after the answer";
        QTest::addRow("granted ADD, %s", when) << addOnly << waiting << true << true << false;
        QTest::addRow("nothing granted, %s", when) << nothing << waiting << true << false << false;
        QTest::addRow("failed answer, %s", when) << failed << waiting << false << false << true;
        QTest::addRow("network error, %s", when) << drop << waiting << false << false << true;
    }
}

void TstAppWinBase::latePaneFollowsTheRights()
{
    QFETCH(YVTestReply, serverReply);
    QFETCH(bool, builtWhileWaiting);
    QFETCH(bool, granted);
    QFETCH(bool, addVisible);
    QFETCH(bool, windowUnnamedVisible);
    enqueue("/auth/rights", serverReply);
    RightsWin win;
    QSignalSpy applied(&win, &YVQAppMainWin::rightsApplied);
    win.setMainWinName("TEST_COUNTER");
    QCOMPARE(win.rightsState(), YVQAppMainWin::RightsPending);

    // The answer comes through the event loop, so a pane built here is built while it is out.
    std::unique_ptr<LatePane> pane;
    // Adding the pane does not apply the rights by itself here: applyRights is called with the new
    // pane, so that actions built after setMainWinName come under the check.
    auto build = [&] {
        pane = std::make_unique<LatePane>(&win);
        win.addAppWidget("Late", YVQAppMainWinRightBottom, pane->widget);
        win.applyRights(pane->widget);
    };
    if (builtWhileWaiting) {
        build();
        // Until the answer is in, the whole pane is hidden, including the action without a right
        // name.
        QVERIFY(!pane->add->isVisible());
        QVERIFY(!pane->del->isVisible());
        QVERIFY(!pane->unnamed->isVisible());
        // A pane dropped before the answer leaves nothing for it to touch.
        LatePane dropped(&win);
        win.applyRights(dropped.widget);
        // Only the widget is deleted; the pointers left in the struct are not used again.
        delete dropped.widget;
    }
    QVERIFY(applied.wait(YVTestWaitMs));
    QCOMPARE(applied.first().first().toBool(), granted);
    QCOMPARE(win.rightsState(), granted ? YVQAppMainWin::RightsGranted : YVQAppMainWin::RightsRefused);
    // The answer is already in, so applyRights must work from the outcome the window kept; no
    // second rights request is made for the pane.
    if (!builtWhileWaiting)
        build();

    // The pane's named actions follow the same rights as those the window started with. The check
    // never saw the pane's unnamed action, so it never shows; the window's own is left alone by a
    // failed answer.
    QCOMPARE(pane->add->isVisible(), addVisible);
    QCOMPARE(win.add->isVisible(), addVisible);
    // No row grants DEL, so it stays hidden in each of them, in the pane and in the window alike.
    QVERIFY(!pane->del->isVisible());
    QVERIFY(!win.del->isVisible());
    QVERIFY(!pane->unnamed->isVisible());
    QCOMPARE(win.unnamed->isVisible(), windowUnnamedVisible);
}

void TstAppWinBase::latePaneWithoutRightsCheckKeepsItsActions()
{
    RightsWin win;
    LatePane pane(&win);
    // No main window name was set, so there are no rights to enforce and applyRights leaves the
    // pane as built. A null pane is accepted too.
    QCOMPARE(win.rightsState(), YVQAppMainWin::RightsUnasked);
    win.applyRights(pane.widget);
    win.applyRights(nullptr);
    QVERIFY(pane.add->isVisible());
    QVERIFY(pane.del->isVisible());
    QVERIFY(pane.unnamed->isVisible());
}

// A window with the ship picker but no left pane keeps the picker at the top of its column, and a
// left pane takes the rest of the column's height.
void TstAppWinBase::shipPickerStaysAtTheTop()
{
    YVQAppMainWin win(true, nullptr);
    win.addAppWidget("List", YVQAppMainWinRightTop, new YVQWidget(&win));
    // The height gives the 400 pixel check below its meaning: in a 600 pixel window the left pane
    // passes it only by taking most of the column.
    win.resize(800, 600);
    win.show();
    // Positions are read after the window is exposed, because the layout has not settled before
    // that.
    QVERIFY(QTest::qWaitForWindowExposed(&win));
    QVERIFY(win.shipSelect()->geometry().top() < 10);
    auto *left = new YVQWidget(&win);
    win.addAppWidget("Tree", YVQAppMainWinLeft, left);
    // Adding a pane to a shown window takes effect through the event loop, so visibility and
    // height are polled and not read once.
    QTRY_VERIFY_WITH_TIMEOUT(left->isVisible(), YVTestWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(left->height() > 400, YVTestWaitMs);
    QVERIFY(win.shipSelect()->geometry().top() < 10);
}

// Supplies main() and the QApplication that initTestCase passes on as qApp. The moc file is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstAppWinBase)
#include "tst_appwinbase.moc"
