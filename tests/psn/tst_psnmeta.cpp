// The crew approval classes as other code reaches them: by the names of their signals and slots.
// Each class, as the approval window places and opens it, derives from the base its callers take it
// for and carries every listed signal and slot under its normalised signature; the comment dialog
// is the one both decisions open.
#include "YVTestEnv.h"
#include "YVTestMeta.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQAppMainWin.h"
#include "YVQDialogSeam.h"
#include "YVQWorkflowList.h"

#include "YVTestPath.h"
#include <QPointer>
#include <QtTest>

using namespace YVTestPanes;
using namespace YVTestMeta;

namespace {

const QString kApprove = QStringLiteral("Psn. Approve");

} // namespace

class TstPsnMeta : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void approvalWindowAndList();
    void commentDialogOfBothDecisions_data();
    void commentDialogOfBothDecisions();

private:
    YVTestEnv m_env{yvTestPath(YV_PSN_PLUGIN), QStringLiteral("Yorvan.TivApp.Psn")};
    QPointer<YVQAppMainWin> m_win;
    QPointer<YVQWorkflowList> m_inbox;
};

void TstPsnMeta::initTestCase()
{
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    m_win = m_env.openGranted("PSN_Approve", kApprove);
    QVERIFY(m_win);
    m_inbox = find<YVQWorkflowList>(m_win, "psnApproveList");
    QVERIFY(m_inbox);
    // Wang Hai's PSA001 waits for the administrator.
    QTRY_VERIFY_WITH_TIMEOUT(selectRow(m_inbox, QStringLiteral("Wang Hai")) &&
                                 m_inbox->currentKey() == QLatin1String("PSA001"),
                             YVTestWaitMs);
}

void TstPsnMeta::cleanupTestCase()
{
    m_env.closeWithChildren({kApprove});
    m_env.stop();
}

void TstPsnMeta::approvalWindowAndList()
{
    const QMetaObject *win = m_win->metaObject();
    QCOMPARE(win->className(), "YVPsnApproveWin");
    QVERIFY(derives(win, "YVQAppMainWin"));
    const QMetaObject *list = m_inbox->metaObject();
    QCOMPARE(list->className(), "YVPsnApproveList");
    QVERIFY(derives(list, "YVQDataListView"));
    QCOMPARE(missing(list, {"selectedItemChangedSignal(QString)"},
                     {"changeByKey(QString,QString,QString,QString)", "refresh()",
                      "itemClicked(QModelIndex,QModelIndex)", "approveApply()", "rejectApply()",
                      "reply(QString,YVQReply*)", "openSelfPrintDlg()"}),
             QStringList());
}

void TstPsnMeta::commentDialogOfBothDecisions_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("title");
    QTest::newRow("approve") << "approveApply"
                             << "Approve";
    QTest::newRow("reject") << "rejectApply"
                            << "Reject";
}

void TstPsnMeta::commentDialogOfBothDecisions()
{
    QFETCH(QString, slot);
    QFETCH(QString, title);
    const int before = m_win->childWins().size();
    QVERIFY(QMetaObject::invokeMethod(m_inbox, slot.toLatin1().constData()));
    QTRY_COMPARE_WITH_TIMEOUT(m_win->childWins().size(), before + 1, YVTestWaitMs);
    QPointer<YVQAppWinBase> dialog = m_win->childWins().last();
    const QMetaObject *meta = dialog->metaObject();
    QCOMPARE(meta->className(), "YVPsnApproveMsgEdit");
    QVERIFY(derives(meta, "YVQAppSubWin"));
    QCOMPARE(missing(meta, {"psnApproveUpdateSignal()"},
                     {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}),
             QStringList());
    QCOMPARE(dialog->name(), title);
    delete dialog.data();
}

QTEST_MAIN(TstPsnMeta)
#include "tst_psnmeta.moc"
