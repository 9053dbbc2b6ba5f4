// The drawing dialog when the file service's answer to an upload names no stored file: the user
// is told, and no drawing is made or linked. The upload goes to a test server that answers so.
#include "YVTestEnv.h"
#include "YVTestHttpServer.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQRecordListPane.h"
#include "YVQShipSelect.h"

#include "YVQDialogSeam.h"
#include "YVQListToolBar.h"

#include "YVStandinServer.h"

#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>
#include "YVTestPath.h"

using namespace YVTestPanes;

class TstEquUpload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void uploadWithoutStoredPathMakesNoDrawing();

private:
    YVTestHttpServer m_files;
    YVTestEnv m_env{yvTestPath(YV_EQU_PLUGIN), QStringLiteral("Yorvan.TivApp.Equ")};
    // Reads null once the window is destroyed elsewhere, and the delete in cleanupTestCase then
    // does nothing.
    QPointer<YVQAppMainWin> m_win;
};

void TstEquUpload::initTestCase()
{
    QVERIFY(m_files.start());
    m_files.setDefaultReply(YVTestReply::json("{\"rtn\":{\"status\":\"success\"},\"cmnAttachment\":{"
                                              "\"attachName\":\"section.png\",\"attachPath\":\"\"}}"));
    m_env.addMappedService(QStringLiteral("cmn"), QStringLiteral("YVCmnFile_FileUpload"),
                           m_files.urlString(QStringLiteral("/upload")));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    m_env.open(QStringLiteral("EQU_BluePrintInfo"));
    m_win = qobject_cast<YVQAppMainWin *>(m_env.window(QStringLiteral("Equ.")));
    QVERIFY(m_win);
}

void TstEquUpload::cleanupTestCase()
{
    delete m_win.data();
    m_env.stop();
}

void TstEquUpload::uploadWithoutStoredPathMakesNoDrawing()
{
    m_win->shipSelect()->changeByKey(QStringLiteral("S001"), QStringLiteral("Northern Star"));
    QVERIFY(clickTreeNode(find(m_win, "YVEquCwbtTree"), 602));
    auto *drawings = find<YVQRecordListPane>(m_win, "YVEquBlueprintList");
    // Zero rows could also mean that the list has not loaded yet, so the enabled tool bar is
    // waited for as well.
    QTRY_VERIFY_WITH_TIMEOUT(drawings->getToolbar()->isEnabled() && rows(drawings) == 0, YVTestWaitMs);
    const int drawingsBefore = m_env.server()->records(QStringLiteral("cmn_blueprint")).size();
    const int linksBefore = m_env.server()->records(QStringLiteral("equ_comp_bp")).size();

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("section.png"));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QVERIFY(picture.save(file));
    QPointer<YVQAppWinBase> dialog = openDialog(m_win, drawings, "YVQSYSACTION_ADD", "YVEquBlueprintAdd");
    QVERIFY(dialog);
    // Queued before the click, because the scan button takes its file from the seam while the
    // click is handled.
    YVQDialogSeam::pushFile(file);
    dialog->findChild<QToolButton *>(QStringLiteral("scan"))->click();
    fill(dialog, QStringLiteral("blueprintName"), QStringLiteral("Section"));
    save(dialog);
    // Shows that the upload reached the test server, so the message waited for next answers its
    // reply and not a save that stopped earlier.
    QVERIFY(m_files.waitForRequests(1));
    QTRY_VERIFY_WITH_TIMEOUT(YVQDialogSeam::lastShown().text ==
                                 QStringLiteral("The server did not say where it stored the picture."),
                             YVTestWaitMs);
    // The dialog stays open and editable; nothing was made.
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(m_env.server()->records(QStringLiteral("cmn_blueprint")).size(), drawingsBefore);
    QCOMPARE(m_env.server()->records(QStringLiteral("equ_comp_bp")).size(), linksBefore);
    delete dialog.data();
}

QTEST_MAIN(TstEquUpload)
#include "tst_equupload.moc"
