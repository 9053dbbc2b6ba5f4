// The equipment classes as other code reaches them: by the names of their signals and slots. Each
// class, as the equipment window places and opens it, derives from the base its callers take it
// for, carries every listed signal and slot under its normalised signature (an inherited one
// counts), and a string connection by each of them succeeds. The forwarded slots do their work
// when called by name: the application's open slots open the window, the add slots the form, the
// delete slots ask and send the delete.
#include "YVTestEnv.h"
#include "YVTestMetaScan.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQDialogSeam.h"
#include "YVQDtoModel.h"
#include "YVQRecordListPane.h"
#include "YVQShipSelect.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPluginLoader>
#include <QTableView>
#include <QTreeView>
#include <QtTest>

using namespace YVTestMeta;
using namespace YVTestPanes;

namespace {

const QString kTitle = QStringLiteral("Equ.");

// Signals and slots in the order of their declaration.
QList<ClassCase> classCases()
{
    return {
        {"YVEquAppPlugin", "QObject", {}, {}},
        {"YVEquApp",
         "YVQApp",
         {},
         {"openManageWin()", "openEquPartWin()", "openEquJobWin()", "openEquCounterWin()", "openEquBluprintWin()"}},
        {"YVEquMainWin", "YVQAppMainWin", {}, {}},
        {"YVEquCwbtTree",
         "YVQWidget",
         {"selectedItemChangedSignalThree(QString,QString,QString)"},
         {"refreshTree()", "reply(QString,YVQReply*)", "nodeItemClicked(QModelIndex)"}},
        {"YVEquInfoList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)", "sendShipEquSingal(QString,QString)",
          "selectedEquInfo(QString,QString)"},
         {"changeByStdID(QString,QString,QString)", "changeByShip(QString)", "refresh()", "openAddWin()",
          "openEditWin()", "openCopyWin()", "openSelfPrintDlg()", "itemClicked(QModelIndex,QModelIndex)"}},
        {"YVEquInfoAdd",
         "YVQAppSubWin",
         {"equUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "reply(QString,YVQReply*)"}},
        {"YVEquJobList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString,QString)", "itemClicked(QModelIndex,QModelIndex)", "refresh()",
          "reply(QString,YVQReply*)", "openAddWin()", "openEditWin()", "openCopyWin()", "deleteJobInfo()",
          "openSelfPrintDlg()"}},
        {"YVEquJobAdd",
         "YVQAppSubWin",
         {"jobUpdatedSignal(QString,int)"},
         {"getJobByKey(QString)", "saveInfo()", "resetInput()", "selectFromtemplate()", "reply(QString,YVQReply*)",
          "requestWorkInfo(int)", "startTime(int)"}},
        {"YVEquJobSelectWin",
         "YVQAppSubWin",
         {"sendJobSignal(QString)"},
         {"setJobId(QString)", "selected()", "refresh()"}},
        {"YVEquPmsTree",
         "YVQWidget",
         {"selectedItemChangedSignal(QString,QString)"},
         {"refreshTree()", "reply(QString,YVQReply*)", "nodeItemClicked(QModelIndex)"}},
        {"YVEquPmsList",
         "YVQDataListView",
         {"selectedItemChangedSignal(QString)"},
         {"changeByKey(QString,QString)", "refresh()", "reply(QString,YVQReply*)",
          "itemClicked(QModelIndex,QModelIndex)"}},
        {"YVEquPmsDetail", "YVQWidget", {}, {"changeByKey(QString)", "reply(QString,YVQReply*)"}},
        {"YVEquPartList",
         "YVQDataListView",
         {},
         {"changeByKey(QString,QString)", "openPartAddWin()", "openPartEditWin()", "deletePart()", "refresh()",
          "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVEquPartAdd",
         "YVQAppSubWin",
         {"partUpdatedSignal(QString,int)"},
         {"saveInfo()", "resetInput()", "openSelectWin()", "reply(QString,YVQReply*)",
          "getPrtInfo(QString,QString,QString)"}},
        {"YVEquCounterList",
         "YVQDataListView",
         {},
         {"changeByKey(QString)", "openCounterAddWin()", "openTimeSum()", "deleteCounter()", "refresh()",
          "reply(QString,YVQReply*)", "openSelfPrintDlg()"}},
        {"YVEquBlueprintSelectList",
         "YVQAppSubWin",
         {"blueprintSelected(QString)"},
         {"changeByType(QString)", "refresh()", "reply(QString,YVQReply*)", "confirmBlueprint()",
          "nodeDoubleClicked(QModelIndex)"}},
    };
}

// A pane's slot that opens a form, called to meet the form; a form's slot, called on the form the
// pane opened last, to meet the picker it opens.
struct Opener
{
    const char *pane;
    const char *slot;
    const char *formSlot;
};
const QList<Opener> kOpeners = {
    {"YVEquInfoList", "openAddWin", nullptr},
    {"YVEquJobList", "openAddWin", "selectFromtemplate"},
    {"YVEquPartList", "openPartAddWin", nullptr},
    {"YVEquBlueprintList", "openAddWin", "selectBlueprint"},
};

} // namespace

class TstEquMeta : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init() { YVQDialogSeam::reset(); }
    void everyClassCarriesItsSignalsAndSlots_data();
    void everyClassCarriesItsSignalsAndSlots();
    void forwardedSlotsDoTheirWork_data();
    void forwardedSlotsDoTheirWork();

private:
    YVQAppMainWin *window() const { return qobject_cast<YVQAppMainWin *>(m_env.window(kTitle)); }
    // The window open on the ship S001 with its equipment 100001 current.
    bool showEquipment();

    YVTestEnv m_env{QStringLiteral(YV_EQU_PLUGIN), QStringLiteral("Yorvan.TivApp.Equ")};
    Scan m_scan{{QStringLiteral("YVEqu")}};
};

bool TstEquMeta::showEquipment()
{
    m_env.open(QStringLiteral("EQU_BasicInfo"));
    YVQAppMainWin *win = window();
    if (!win || !win->shipSelect())
        return false;
    win->shipSelect()->changeByKey(QStringLiteral("S001"), QStringLiteral("Northern Star"));
    QWidget *tree = find(win, "YVEquCwbtTree");
    auto *view = tree ? tree->findChild<QTreeView *>() : nullptr;
    auto *box = tree ? tree->findChild<QCheckBox *>(QStringLiteral("includeChildren")) : nullptr;
    if (!view || !box || !QTest::qWaitFor([&] { return view->model() && view->model()->rowCount() > 0; }, YVTestWaitMs))
        return false;
    box->setChecked(true);
    auto *list = find<YVQRecordListPane>(win, "YVEquInfoList");
    if (!list || !clickTreeNode(tree, 6))
        return false;
    return QTest::qWaitFor(
        [&] {
            QAbstractItemModel *model = list->getTableView()->model();
            for (int row = 0; model && row < model->rowCount(); ++row) {
                const QVariant data = model->index(row, 0).data(YVQDtoModel::KeyRole);
                const QString key = data.toMap().value(QStringLiteral("compNo"), data).toString();
                if (key == QLatin1String("100001")) {
                    list->getTableView()->setCurrentIndex(model->index(row, 0));
                    return list->currentKey() == key;
                }
            }
            return false;
        },
        YVTestWaitMs);
}

void TstEquMeta::initTestCase()
{
    m_env.addPlugin(QStringLiteral(YV_EQU_PART_PICKER));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
    m_scan.collect(m_env.app());
    QPluginLoader loader(m_env.root() + QStringLiteral("/plugins/") +
                         QFileInfo(QStringLiteral(YV_EQU_PLUGIN)).fileName());
    QVERIFY(loader.instance());
    m_scan.collect(loader.instance());
    m_scan.collectRegistry();
    QVERIFY(showEquipment());
    YVQAppMainWin *win = window();
    for (const Opener &opener : kOpeners) {
        QObject *from = find(win, opener.pane);
        QVERIFY2(from, opener.pane);
        const bool opened = QTest::qWaitFor(
            [&] {
                const int before = win->childWins().size();
                QMetaObject::invokeMethod(from, opener.slot);
                return win->childWins().size() > before;
            },
            YVTestWaitMs);
        QVERIFY2(opened, opener.slot);
        if (opener.formSlot)
            QVERIFY2(QMetaObject::invokeMethod(win->childWins().last(), opener.formSlot), opener.formSlot);
    }
    m_scan.collectTopLevel();
}

void TstEquMeta::cleanupTestCase()
{
    m_env.closeWithChildren({kTitle});
    m_env.stop();
}

void TstEquMeta::everyClassCarriesItsSignalsAndSlots_data()
{
    addClassRows(classCases());
}

void TstEquMeta::everyClassCarriesItsSignalsAndSlots()
{
    QFETCH(int, index);
    const QString fault = YVTestMeta::fault(m_scan, classCases().at(index), {});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TstEquMeta::forwardedSlotsDoTheirWork_data()
{
    QTest::addColumn<QByteArray>("pane");
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QByteArray>("form"); // the form it opens; "delete": it asks and deletes
    QTest::newRow("YVEquApp::openEquJobWin()") << QByteArray() << QByteArray("openEquJobWin") << QByteArray();
    QTest::newRow("YVEquPartList::openPartAddWin()")
        << QByteArray("YVEquPartList") << QByteArray("openPartAddWin") << QByteArray("YVEquPartAdd");
    QTest::newRow("YVEquJobList::deleteJobInfo()")
        << QByteArray("YVEquJobList") << QByteArray("deleteJobInfo") << QByteArray("delete");
}

void TstEquMeta::forwardedSlotsDoTheirWork()
{
    QFETCH(QByteArray, pane);
    QFETCH(QByteArray, slot);
    QFETCH(QByteArray, form);
    if (pane.isEmpty()) {
        // The application's slot: the window closed first, so the slot has to make it.
        QVERIFY(reopensWindow(m_env, kTitle, slot.constData()));
        return;
    }
    auto *equipment = find<YVQRecordListPane>(window(), "YVEquInfoList");
    if (!equipment || equipment->currentKey().isEmpty())
        QVERIFY(showEquipment());
    auto *list = find<YVQRecordListPane>(window(), pane.constData());
    QVERIFY(list);
    QTRY_VERIFY_WITH_TIMEOUT(rows(list) > 0, YVTestWaitMs);
    if (form == "delete")
        QVERIFY(asksAndSendsDelete(list, slot.constData()));
    else
        QVERIFY(opensForm(window(), list, slot.constData(), form.constData()));
}

QTEST_MAIN(TstEquMeta)
#include "tst_equmeta.moc"
