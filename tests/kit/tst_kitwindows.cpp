// The kit's window shapes against the stand-in: the picker window.
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQAppMainWin.h"
#include "YVQPickerWin.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordListPane.h"
#include "YVQRecordTreePane.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQListToolBar.h"

#include <YVQDtoModel.h>

#include "sample/KitRecords.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

using namespace YVTestPanes;

namespace {
const QString kPartsGet = QStringLiteral("YVKitPartList_GetList");
const QMap<QString, QString> kGroup{{QStringLiteral("stdNo"), QStringLiteral("groupNo")}};

bool shownWith(const QString &text)
{
    for (const YVQShownDialog &s : YVQDialogSeam::shown()) {
        if (s.text == text)
            return true;
    }
    return false;
}

YVQRecordFamily partFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("kit");
    f.record = [] {
        return new KitPart;
    };
    f.keyProperty = QStringLiteral("partNo");
    f.bound = {QStringLiteral("partName"), QStringLiteral("memo")};
    f.columns = {{QStringLiteral("partNo"), QStringLiteral("Part No")},
                 {QStringLiteral("partName"), QStringLiteral("Name")}};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH")};
    f.listGet = {kPartsGet, QStringLiteral("kitPartList")};
    f.detailGet = {QStringLiteral("YVKitPartDetail_Get"), QStringLiteral("kitPartList")};
    f.detailFields = {{QStringLiteral("partNo"), QStringLiteral("Part No"), 0, 0}};
    f.options = YVQRecordFamily::NoFirstLoad;
    return f;
}

// The groups, their parts and the chosen part's detail; a pick needs a memo.
YVQPickerSpec partPicker()
{
    YVQPickerSpec s;
    s.title = QStringLiteral("Pick Part");
    s.tree = [](YVQAppWinBase *owner, QWidget *parent) {
        return new YVQRecordTreePane(
            owner, parent, {QStringLiteral("YVKitGroupTree_GetTree"), QStringLiteral("kitGroupList")},
            QStringLiteral("kit"), [] {
                KitNode *node = new KitNode;
                node->setKeyProperty(QStringLiteral("stdNo"));
                node->setShowProperties({QStringLiteral("stdName")});
                node->setBindProperties({QStringLiteral("stdNo")});
                return node;
            });
    };
    s.list = YVQPickerSpec::familyList(partFamily(), QStringLiteral("parts"));
    s.detail = [](YVQAppWinBase *owner, QWidget *parent) {
        return new YVQRecordDetailPane(owner, parent, partFamily());
    };
    s.links = {YVQPaneLink::follow(QStringLiteral("tree"), QStringLiteral("list"), kGroup),
               YVQPaneLink::follow(QStringLiteral("list"), QStringLiteral("detail"))};
    s.handBack = {QStringLiteral("partNo"), QStringLiteral("partName")};
    s.required = {QStringLiteral("partNo"), QStringLiteral("memo")};
    s.missing = QStringLiteral("Please pick a part with a memo.");
    s.actions = {{QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("Refresh"), QString()}};
    return s;
}

} // namespace

class TstKitWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void pickerHandsBackThePick();
    void pickerWithoutItsParameter();

private:
    YVTestEnv m_env{QStringLiteral(YV_KIT_SAMPLE), QStringLiteral("Yorvan.TivApp.KitSample")};
};

void TstKitWindows::initTestCase()
{
    m_env.addModuleDir(QStringLiteral(YV_KIT_MODULES));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

void TstKitWindows::cleanupTestCase()
{
    m_env.stop();
}

void TstKitWindows::init()
{
    YVQDialogSeam::reset();
}

void TstKitWindows::pickerHandsBackThePick()
{
    YVQAppMainWin host;
    QPointer<YVQPickerWin> picker = new YVQPickerWin(&host, &host, partPicker());
    picker->show();
    QSignalSpy picked(picker.data(), &YVQPickerWin::picked);
    YVQRecordListPane *list = picker->list();
    YVQAction *ok = picker->okAction();
    QVERIFY(ok);
    // No pick yet: OK waits.
    QTRY_VERIFY_WITH_TIMEOUT(list->getTableView()->model(), YVTestWaitMs);
    QVERIFY(!ok->isEnabled());
    QVERIFY(clickTreeNode(picker->pane(QStringLiteral("tree")), 101));
    QVERIFY(waitForRows(list, 10));
    QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), YVTestWaitMs);

    // A row without a memo is no pick: the warning, and the picker stays.
    QVERIFY(selectRow(list, QStringLiteral("P102")));
    ok->trigger();
    QCOMPARE(picked.count(), 0);
    QVERIFY(shownWith(QStringLiteral("Please pick a part with a memo.")));
    QVERIFY(picker->isVisible());

    // The list announces an empty selection: OK is disabled again.
    QVERIFY(clickTreeNode(picker->pane(QStringLiteral("tree")), 100));
    QVERIFY(waitForRows(list, 0));
    QTRY_VERIFY_WITH_TIMEOUT(!ok->isEnabled(), YVTestWaitMs);
    QVERIFY(picker->pick().isEmpty());

    // A double click hands the row's values back (those named only) and closes the picker.
    QVERIFY(clickTreeNode(picker->pane(QStringLiteral("tree")), 101));
    QVERIFY(waitForRows(list, 10));
    QVERIFY(selectRow(list, QStringLiteral("P101")));
    QTRY_COMPARE_WITH_TIMEOUT(value(picker->pane(QStringLiteral("detail")), QStringLiteral("partNo")),
                              QStringLiteral("P101"), YVTestWaitMs);
    emit list->getTableView()->doubleClicked(list->getTableView()->currentIndex());
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.first().first().toMap(),
             (QVariantMap{{QStringLiteral("partNo"), QStringLiteral("P101")},
                          {QStringLiteral("partName"), QStringLiteral("Valve 1")}}));
    QVERIFY(!picker->isVisible());
    delete picker.data();
}

void TstKitWindows::pickerWithoutItsParameter()
{
    YVQAppMainWin host;
    YVQPickerSpec spec;
    spec.title = QStringLiteral("Pick Part");
    spec.list = YVQPickerSpec::familyList(partFamily(), QStringLiteral("parts"));
    spec.params = {{QStringLiteral("groupNo"), QString()}};
    spec.paramMissing = QStringLiteral("Choose a group first.");
    // Missing: said at once and again at each refresh; nothing is asked.
    std::unique_ptr<YVQPickerWin> missing(new YVQPickerWin(&host, &host, spec));
    QCOMPARE(YVQDialogSeam::shownCount(), 1);
    QCOMPARE(YVQDialogSeam::lastShown().text, QStringLiteral("Choose a group first."));
    missing->refresh();
    QCOMPARE(YVQDialogSeam::shownCount(), 2);
    missing->list()->refreshList();
    QVERIFY(!missing->isPending(kPartsGet));
    QCOMPARE(rows(missing->list()), -1);

    // Given: the list loads with it.
    spec.params = {{QStringLiteral("groupNo"), QStringLiteral("102")}};
    std::unique_ptr<YVQPickerWin> given(new YVQPickerWin(&host, &host, spec));
    QVERIFY(waitForRows(given->list(), 1));
    QCOMPARE(cell(given->list(), 0, 0), QStringLiteral("P201"));
    QTRY_VERIFY_WITH_TIMEOUT(given->okAction()->isEnabled(), YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::shownCount(), 2);
}

QTEST_MAIN(TstKitWindows)
#include "tst_kitwindows.moc"
