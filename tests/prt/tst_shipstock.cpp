// A ship's own stock of spare parts and of materials against the stand-in, one design twice: the
// settings window adds, edits and deletes a ship's settings; the stock window lists the stock of
// the ship's warehouses by ship and tree node and has the server draw up an application sheet from
// the shortages, whose editor a second press brings forward, and which goes through the
// application and approval windows like any other; the alarm window lists the shortages the server
// finds; a stock-in is a movement of its item; the editor saves only the sheet the user copied and
// a send sheet's lines need their own right; the server's refusals; and the actions a user without
// them neither sees nor may use. Each test runs once for the spare parts and once for the
// materials.
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQDeptSelect.h"
#include "YVQFieldBinding.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQReply.h"
#include "YVQShipSelect.h"
#include "YVQWorkbench.h"
#include "YVQWorkflowList.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQListToolBar.h"
#include "ZQPreviewDialog.h"

#include "YVStandinServer.h"

#include <YVQDtoModel.h>

#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>
#include "YVTestPath.h"

using namespace YVTestPanes;

namespace {

// What differs between the spare-part and the material windows.
struct Module
{
    const char *module;
    const char *stockKey, *stockTitle, *settingKey, *settingTitle, *alarmKey, *alarmTitle, *alarmPrint;
    const char *tree, *stockList, *settingList, *settingDialog, *alarmList, *detail, *editor, *editorLines;
    const char *settings, *settingNo, *item, *itemName, *wanted, *minimum;
    const char *sheets, *lines;
    const char *addService, *editService, *deleteService, *applyService;
    const char *rightsPrefixStock, *rightsPrefixSetting;
    // A node holding one item the first ship has in stock, and that item's name.
    const char *narrowNode, *narrowItem;
    // An item without a setting on the second ship, and its name.
    const char *newItem, *newItemName;
    // A setting of the first ship not yet short (stock 'stock'), and its retained amount.
    const char *quietSetting, *quietStock, *quietWanted;
    // The first ship's shortages: item -> quantity the sheet asks for.
    QMap<QString, double> shortages;
    // The application and approval windows: function key, title, list.
    const char *applyKey, *applyTitle, *applyList, *approveKey, *approveTitle, *approveList, *approve;
    // The editor's save, the sheet dialog's save, the copy.
    const char *editorService, *sheetEditService, *copyService;
    // The send sheets: their table and lines, the wizard's new sheet and the line add.
    const char *sendSheets, *sendLines, *wizardSheetService, *lineAddService;
    // The catalogue with the movements: function key, title, tree, list, movements, the node and
    // row of an item and the item.
    const char *catalogueKey, *catalogueTitle, *catalogueTree, *catalogueList, *trace, *traceNode, *traceRow;
    const char *traceItem, *entityType;
};

const Module kModules[] = {
    {"prt",
     "PRT_ShipPartInfo",
     "Ship Part Information",
     "PRT_PrtShipSetting",
     "Part Ship Setting",
     "PRT_StockAlarm",
     "Part Stock Alarm",
     "Part Stock Alarm List",
     "prtTypeTree",
     "prtShipPartList",
     "prtShipSettingList",
     "YVPrtShipSettingAdd",
     "prtStockAlarmList",
     "prtInfoDetail",
     "prtApplySheetEdit",
     "prtApplyDetailList",
     "prt_ship_part_config",
     "spcNo",
     "prtNo",
     "prtName",
     "prtWantedNum",
     "prtMinNum",
     "prt_apply_sheet",
     "prt_apply_detail",
     "YVPrtShipSettingAdd_AddShipSetting",
     "YVPrtShipSettingAdd_EditShipSetting",
     "YVPrtShipSettingList_DelPrtShipSettingInfo",
     "YVPrtShipPartList_EditApplySheetOrNot",
     "PRT_SHIPLIST_LIST_",
     "PRT_PRTSHIPSETTING_LIST_",
     "100031",
     "Lube oil filter element",
     "100004",
     "Lube oil filter element",
     "SPC001",
     "6",
     "8",
     {{QStringLiteral("100004"), 16.0}, {QStringLiteral("100002"), 2.0}},
     "PRT_PrtApply",
     "Part Apply",
     "prtApplyList",
     "PRT_PrtApprove",
     "Part Approve",
     "prtApproveList",
     "APPROVE",
     "YVPrtApplySheetEdit_EditApply",
     "YVPrtApplyAdd_EditApply",
     "YVPrtApplyList_CopyApplySheetOrNot",
     "prt_send_sheet",
     "prt_send_detail",
     "YVPrtNewSendSheet_AddSendSheet",
     "YVPrtSdsDetailAdd_AddSdsDetail",
     "PRT_BasicInfo",
     "Part Information",
     "prtTypeTree",
     "prtInfoList",
     "prtStatusTraceList",
     "100001",
     "Fuel injection valve",
     "100001",
     "030001"},
    {"mtr",
     "MTR_ShipMtrInfo",
     "Ship & Mtr. Configure Management",
     "MTR_MtrShipSetting",
     "Mtr. Ship Setting",
     "MTR_StockAlarm",
     "Mtr. Stock Alarm",
     "Mtr. Stock Alarm List",
     "mtrCorpTree",
     "mtrShipConfigList",
     "mtrShipSettingList",
     "YVMtrShipSettingAdd",
     "mtrStockAlarmList",
     "mtrCorpInfoDetail",
     "mtrApplySheetEdit",
     "mtrApplyDetailList",
     "mtr_ship_mtr_config",
     "smcNo",
     "materialInfoNo",
     "materialInfoName",
     "mtrWantedNum",
     "mtrMinNum",
     "mtr_apply_sheet",
     "mtr_apply_detail",
     "YVMtrShipSettingAdd_AddShipSetting",
     "YVMtrShipSettingAdd_EditShipSetting",
     "YVMtrShipSettingList_DelMtrSettingInfoList",
     "YVMtrShipConfigList_EditApplySheetOrNot",
     "MTR_SHIPLIST_LIST_",
     "MTR_MTRSHIPSETTING_LIST_",
     "200110",
     "Mooring rope 64 mm",
     "MI0004",
     "Cotton waste",
     "SMC002",
     "30",
     "40",
     {{QStringLiteral("MI0001"), 2.0}, {QStringLiteral("MI0002"), 2.0}},
     "MTR_MtrApply",
     "Mtr. Apply",
     "mtrApplyList",
     "MTR_MtrApprove",
     "Mtr. Approve",
     "mtrApproveList",
     "PASS",
     "YVMtrApplySheetEdit_EditApply",
     "YVMtrApplyAdd_EditApply",
     "YVMtrApplyList_CopyApplySheetOrNot",
     "mtr_send_sheet",
     "mtr_send_detail",
     "YVMtrNewSendSheet_AddSendSheet",
     "YVMtrSendSheetDetailAdd_AddSdsDetail",
     "MTR_BasicInfo",
     "Mtr. Corporation Manaul",
     "mtrCorpTree",
     "mtrCorpInfoList",
     "mtrStatusTraceList",
     "200110",
     "211464",
     "MI0001",
     "030003"},
};

QString s(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

class TstShipStock : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void settingsAddEditDelete_data();
    void settingsAddEditDelete();
    void settingLoadIsChecked_data();
    void settingLoadIsChecked();
    void stockByShipAndNode_data();
    void stockByShipAndNode();
    void alarmsAndApplication_data();
    void alarmsAndApplication();
    void serverRefuses_data();
    void serverRefuses();
    void rightsHideAndRefuse_data();
    void rightsHideAndRefuse();
    void drawnUpSheetIsSubmittedAndApproved_data();
    void drawnUpSheetIsSubmittedAndApproved();
    void stockInIsAMovement_data();
    void stockInIsAMovement();
    void editorAndLinesOnTheirOwnRights_data();
    void editorAndLinesOnTheirOwnRights();

private:
    void modules();
    bool closeAll();

    YVTestEnv m_env{yvTestPath(YV_PRT_PLUGIN), QStringLiteral("Yorvan.TivApp.Prt")};
};

void TstShipStock::initTestCase()
{
    qRegisterMetaType<YVQReply *>();
    m_env.addPlugin(yvTestPath(YV_MTR_PLUGIN));
    m_env.addModuleDir(yvTestPath(YV_SHIPSTOCK_TEST_MODULES));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

void TstShipStock::cleanupTestCase()
{
    closeAll();
    m_env.stop();
}

void TstShipStock::init()
{
    YVQDialogSeam::reset();
}

void TstShipStock::modules()
{
    QTest::addColumn<int>("index");
    QTest::newRow("spare parts") << 0;
    QTest::newRow("materials") << 1;
}

bool TstShipStock::closeAll()
{
    QStringList titles;
    for (const Module &m : kModules) {
        for (const char *title :
             {m.stockTitle, m.settingTitle, m.alarmTitle, m.applyTitle, m.approveTitle, m.catalogueTitle}) {
            titles.append(s(title));
        }
    }
    return m_env.closeWithChildren(titles);
}

void TstShipStock::settingsAddEditDelete_data()
{
    modules();
}

void TstShipStock::settingsAddEditDelete()
{
    QFETCH(int, index);
    const Module &m = kModules[index];
    YVQAppMainWin *win = m_env.openGrantedByAny(s(m.settingKey), s(m.settingTitle));
    QVERIFY(win);
    chooseShip(win, "S002");
    auto *list = find<YVQRecordListPane>(win, m.settingList);
    QVERIFY(list);
    QVERIFY(waitForRows(
        list, m_env.rowsOf(s(m.settings), QStringLiteral("shipNo"), QStringLiteral("S002")).size()));

    QPointer<YVQAppWinBase> dialog = openDialog(win, list, "YVQSYSACTION_ADD", m.settingDialog);
    QVERIFY(dialog);
    auto *form = qobject_cast<YVQRecordDialog *>(dialog.data());
    form->takePick(s(m.itemName), {{s(m.item), s(m.newItem)}, {s(m.itemName), s(m.newItemName)}});
    // Amounts are whole numbers above 0, however a zero is spelt; the minimum may equal the
    // retained amount but not exceed it.
    const struct
    {
        const char *wanted, *minimum, *refusal;
    } refused[] = {{"0", "1", "Retain amount should pass 0."},
                   {"00", "1", "Retain amount should pass 0."},
                   {"5", "00", "Min amount should pass 0."},
                   {"5", "6", "The Min Amount can not large than Retain Amount."}};
    const int before = m_env.server()->records(s(m.settings)).size();
    for (const auto &r : refused) {
        YVQDialogSeam::reset();
        fill(dialog, {{s(m.wanted), s(r.wanted)}, {s(m.minimum), s(r.minimum)}});
        save(dialog);
        QVERIFY2(dialogShown(s(r.refusal)), r.refusal);
    }
    // Letters and more than eight digits do not go in.
    fill(dialog, s(m.wanted), QStringLiteral("12a345678901"));
    QCOMPARE(value(dialog, s(m.wanted)), QStringLiteral("12345678"));
    QCOMPARE(m_env.server()->records(s(m.settings)).size(), before);
    fill(dialog, {{s(m.wanted), QStringLiteral("5")}, {s(m.minimum), QStringLiteral("5")}});
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QList<QVariantMap> added;
    for (const QVariantMap &row : m_env.rowsOf(s(m.settings), s(m.item), s(m.newItem))) {
        if (row.value(QStringLiteral("shipNo")).toString() == QLatin1String("S002"))
            added.append(row);
    }
    QCOMPARE(added.size(), 1);
    const QString key = added.first().value(s(m.settingNo)).toString();
    QCOMPARE(added.first().value(QStringLiteral("shipNo")).toString(), QStringLiteral("S002"));
    QCOMPARE(added.first().value(s(m.minimum)).toString(), QStringLiteral("5"));
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), key, YVTestWaitMs);

    // An edit stays with its row's ship, whatever the window shows meanwhile.
    dialog = openDialog(win, list, "YVQSYSACTION_EDIT", m.settingDialog);
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(state(dialog), 2, YVTestWaitMs);
    QCOMPARE(value(dialog, s(m.itemName)), s(m.newItemName));
    QCOMPARE(value(dialog, s(m.wanted)), QStringLiteral("5"));
    chooseShip(win, "S001");
    fill(dialog, s(m.wanted), QStringLiteral("9"));
    save(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog, YVTestWaitMs);
    QVariantMap stored = m_env.server()->record(s(m.settings), key);
    QCOMPARE(stored.value(s(m.wanted)).toString(), QStringLiteral("9"));
    QCOMPARE(stored.value(QStringLiteral("shipNo")).toString(), QStringLiteral("S002"));

    chooseShip(win, "S002");
    list->reloadSelecting(key, 1);
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), key, YVTestWaitMs);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(list, "YVQSYSACTION_DEL")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(m_env.server()->record(s(m.settings), key).isEmpty(), YVTestWaitMs);
    QVERIFY(closeAll());
}

void TstShipStock::settingLoadIsChecked_data()
{
    modules();
}

void TstShipStock::settingLoadIsChecked()
{
    QFETCH(int, index);
    const Module &m = kModules[index];
    YVQAppMainWin *win = m_env.openGrantedByAny(s(m.settingKey), s(m.settingTitle));
    QVERIFY(win);
    chooseShip(win, "S001");
    auto *list = find<YVQRecordListPane>(win, m.settingList);
    QVERIFY(list);
    const QList<QVariantMap> settings =
        m_env.rowsOf(s(m.settings), QStringLiteral("shipNo"), QStringLiteral("S001"));
    QVERIFY(settings.size() >= 2);
    QVERIFY(waitForRows(list, settings.size()));
    // The server reads no setting it is not named.
    const QString get =
        s(m.editService).replace(QStringLiteral("_EditShipSetting"), QStringLiteral("_GetShipSettingInfo"));
    const QString unnamed =
        answerCode(win, s(m.module), get,
             {{QStringLiteral("shipNo"), QStringLiteral("S001")}, {s(m.item), settings[0].value(s(m.item)).toString()}});
    QVERIFY2(unnamed.endsWith(QLatin1String("missing")), qPrintable(unnamed));

    // Meanwhile the row's setting and another one swapped their items: the row names an item
    // another setting now holds. The edit finds nothing under the row's number and says so; it
    // neither shows the other setting nor saves over the row's.
    const QString first = settings[0].value(s(m.settingNo)).toString();
    const QString second = settings[1].value(s(m.settingNo)).toString();
    const QString firstItem = settings[0].value(s(m.item)).toString();
    list->reloadSelecting(first, 1);
    QTRY_COMPARE_WITH_TIMEOUT(list->currentKey(), first, YVTestWaitMs);
    QVERIFY(m_env.server()->writeRecord(s(m.settings), first, {{s(m.item), settings[1].value(s(m.item))}}));
    QVERIFY(m_env.server()->writeRecord(s(m.settings), second, {{s(m.item), firstItem}}));
    const QVariantMap before = m_env.server()->record(s(m.settings), first);
    const int children = win->childWins().size();
    action(list, "YVQSYSACTION_EDIT")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown(QStringLiteral("The record could not be found.")), YVTestWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(win->childWins().size(), children, YVTestWaitMs);
    QCOMPARE(m_env.server()->record(s(m.settings), first), before);
    // Put back for the other tests.
    QVERIFY(m_env.server()->writeRecord(s(m.settings), second, {{s(m.item), settings[1].value(s(m.item))}}));
    QVERIFY(m_env.server()->writeRecord(s(m.settings), first, {{s(m.item), firstItem}}));
    QVERIFY(closeAll());
}

void TstShipStock::stockByShipAndNode_data()
{
    modules();
}

void TstShipStock::stockByShipAndNode()
{
    QFETCH(int, index);
    const Module &m = kModules[index];
    YVQAppMainWin *win = m_env.openGrantedByAny(s(m.stockKey), s(m.stockTitle));
    QVERIFY(win);
    auto *list = find<YVQRecordListPane>(win, m.stockList);
    QVERIFY(list);
    // The root of the tree: everything in the warehouses of the ship (the demo: on the first ship
    // two or three items, on the second two).
    chooseShip(win, "S001");
    QTRY_VERIFY_WITH_TIMEOUT(rows(list) >= 2, YVTestWaitMs);
    const int onFirst = rows(list);
    QVERIFY(clickTreeNode(find(win, m.tree), QStringLiteral("stdNo"), s(m.narrowNode)));
    QVERIFY(waitForRows(list, 1));
    QCOMPARE(cell(list, 0, 0), s(m.narrowItem));
    // The detail shows the item of the current row.
    QTRY_COMPARE_WITH_TIMEOUT(value(find(win, m.detail), s(m.itemName)), s(m.narrowItem), YVTestWaitMs);
    // The second ship holds none of it.
    chooseShip(win, "S002");
    QVERIFY(waitForRows(list, 0));
    QVERIFY(onFirst >= 2);
    QVERIFY(closeAll());
}

void TstShipStock::alarmsAndApplication_data()
{
    modules();
}

void TstShipStock::alarmsAndApplication()
{
    QFETCH(int, index);
    const Module &m = kModules[index];
    YVQAppMainWin *alarms = m_env.openGrantedByAny(s(m.alarmKey), s(m.alarmTitle));
    QVERIFY(alarms);
    auto *alarmList = find<YVQRecordListPane>(alarms, m.alarmList);
    QVERIFY(alarmList);
    chooseShip(alarmList, "S001");
    QVERIFY(waitForRows(alarmList, m.shortages.size()));
    // Its rows are settings; what it announces is their item. Its print is headed by its title.
    QVERIFY(selectRow(alarmList, cell(alarmList, 0, 0)));
    QSignalSpy announced(alarmList, &YVQRecordListPane::selectedItemChangedSignal);
    QVERIFY(selectRow(alarmList, cell(alarmList, 1, 0)));
    QTRY_VERIFY_WITH_TIMEOUT(!announced.isEmpty(), YVTestWaitMs);
    QVERIFY(m.shortages.contains(announced.last().first().toString()));
    QString heading;
    YVQDialogSeam::setDialogHandler([&heading](QDialog *dialog) {
        if (auto *preview = qobject_cast<ZQPreviewDialog *>(dialog))
            heading = preview->headerText();
        return int(QDialog::Rejected);
    });
    action(alarmList, "YVQSYSACTION_PRINT")->trigger();
    QCOMPARE(heading, s(m.alarmPrint));

    // A minimum raised above the stock on board makes a shortage.
    const QString raised =
        answerCode(alarms, s(m.module), s(m.editService),
             {{s(m.settingNo), s(m.quietSetting)},
              {s(m.wanted), s(m.quietWanted)},
              {s(m.minimum), QString::number(QString::fromLatin1(m.quietStock).toInt() + 1)}});
    QCOMPARE(raised, QString());
    action(alarmList, "YVQSYSACTION_REFRESH")->trigger();
    QVERIFY(waitForRows(alarmList, m.shortages.size() + 1));
    // Set back, it leaves the list again.
    answerCode(alarms, s(m.module), s(m.editService),
         {{s(m.settingNo), s(m.quietSetting)},
          {s(m.wanted), s(m.quietWanted)},
          {s(m.minimum), s(m.quietStock)}});
    action(alarmList, "YVQSYSACTION_REFRESH")->trigger();
    QVERIFY(waitForRows(alarmList, m.shortages.size()));

    // The stock window has the server draw up a sheet with a line per shortage.
    YVQAppMainWin *win = m_env.openGrantedByAny(s(m.stockKey), s(m.stockTitle));
    QVERIFY(win);
    auto *list = find<YVQRecordListPane>(win, m.stockList);
    chooseShip(win, "S001");
    QTRY_VERIFY_WITH_TIMEOUT(rows(list) > 0, YVTestWaitMs);
    const int sheets = m_env.server()->records(s(m.sheets)).size();
    YVQAction *apply = action(list, "EDITAPPLYLIST");
    QVERIFY(apply && apply->isEnabled());
    apply->trigger();
    YVQRecordDialog *editor = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((editor = qobject_cast<YVQRecordDialog *>(find(win, m.editor))) != nullptr,
                             YVTestWaitMs);
    QCOMPARE(m_env.server()->records(s(m.sheets)).size(), sheets + 1);
    const QString apsNo = editor->key();
    const QVariantMap sheet = m_env.server()->record(s(m.sheets), apsNo);
    QCOMPARE(sheet.value(QStringLiteral("apsStatCd")).toString(), QStringLiteral("100001"));
    // Filed under the ship's first department, where the application windows list it.
    QCOMPARE(sheet.value(QStringLiteral("applyDepart")).toString(), QStringLiteral("511"));
    QMap<QString, double> asked;
    for (const QVariantMap &line : m_env.rowsOf(s(m.lines), QStringLiteral("apsNo"), apsNo))
        asked.insert(line.value(s(m.item)).toString(), line.value(QStringLiteral("asdPrtQty")).toDouble());
    QCOMPARE(asked, m.shortages);
    QVERIFY(waitForRows(find<YVQRecordListPane>(editor, m.editorLines), m.shortages.size()));

    // Asked again while that sheet is new: the same sheet, its editor brought forward.
    apply->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(YVQDialogSeam::shown().size() >= 2, YVTestWaitMs);
    QCOMPARE(m_env.server()->records(s(m.sheets)).size(), sheets + 1);
    QCOMPARE(win->findChildren<YVQRecordDialog *>(QLatin1String(m.editor)).size(), 1);
    QVERIFY(closeAll());
}

void TstShipStock::serverRefuses_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QVariantMap>("params");
    QTest::addColumn<QString>("code");
    const auto p = &values;
    QTest::newRow("parts: zero spelt twice") << 0 << "YVPrtShipSettingAdd_AddShipSetting"
                                             << p({{"TDto.shipNo", "S002"},
                                                   {"TDto.prtNo", "100004"},
                                                   {"TDto.prtWantedNum", "00"},
                                                   {"TDto.prtMinNum", "00"}})
                                             << "amount";
    QTest::newRow("parts: minimum above retained") << 0 << "YVPrtShipSettingAdd_AddShipSetting"
                                                   << p({{"TDto.shipNo", "S002"},
                                                         {"TDto.prtNo", "100004"},
                                                         {"TDto.prtWantedNum", "2"},
                                                         {"TDto.prtMinNum", "3"}})
                                                   << "amount";
    QTest::newRow("parts: a part set already") << 0 << "YVPrtShipSettingAdd_AddShipSetting"
                                               << p({{"TDto.shipNo", "S001"},
                                                     {"TDto.prtNo", "100001"},
                                                     {"TDto.prtWantedNum", "2"},
                                                     {"TDto.prtMinNum", "1"}})
                                               << "duplicate";
    QTest::newRow("parts: no ship of the company") << 0 << "YVPrtShipSettingAdd_AddShipSetting"
                                                   << p({{"TDto.shipNo", "S999"},
                                                         {"TDto.prtNo", "100004"},
                                                         {"TDto.prtWantedNum", "2"},
                                                         {"TDto.prtMinNum", "1"}})
                                                   << "ship";
    QTest::newRow("parts: edit to zero")
        << 0 << "YVPrtShipSettingAdd_EditShipSetting"
        << p({{"spcNo", "SPC001"}, {"prtWantedNum", "0"}, {"prtMinNum", "0"}}) << "amount";
    QTest::newRow("materials: no material") << 1 << "YVMtrShipSettingAdd_AddShipSetting"
                                            << p({{"TDto.shipNo", "S002"},
                                                  {"TDto.materialInfoNo", "MI9999"},
                                                  {"TDto.mtrWantedNum", "2"},
                                                  {"TDto.mtrMinNum", "1"}})
                                            << "item";
    QTest::newRow("materials: minimum above retained")
        << 1 << "YVMtrShipSettingAdd_EditShipSetting"
        << p({{"smcNo", "SMC001"}, {"mtrWantedNum", "3"}, {"mtrMinNum", "4"}}) << "amount";
    QTest::newRow("materials: no ship for a sheet")
        << 1 << "YVMtrShipConfigList_EditApplySheetOrNot" << p({{"shipNo", "S999"}}) << "ship";
}

void TstShipStock::serverRefuses()
{
    QFETCH(int, index);
    QFETCH(QString, service);
    QFETCH(QVariantMap, params);
    QFETCH(QString, code);
    const Module &m = kModules[index];
    YVQAppMainWin *win = m_env.openGrantedByAny(s(m.settingKey), s(m.settingTitle));
    QVERIFY(win);
    const QList<QVariantMap> settings = m_env.server()->records(s(m.settings));
    const int sheets = m_env.server()->records(s(m.sheets)).size();
    QMap<QString, QString> sent;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        sent.insert(it.key(), it.value().toString());
    const QString answer = answerCode(win, s(m.module), service, sent);
    QVERIFY2(!answer.isEmpty() && answer.endsWith(code), qPrintable(answer));
    QCOMPARE(m_env.server()->records(s(m.settings)), settings);
    QCOMPARE(m_env.server()->records(s(m.sheets)).size(), sheets);
}

void TstShipStock::rightsHideAndRefuse_data()
{
    modules();
}

void TstShipStock::rightsHideAndRefuse()
{
    QFETCH(int, index);
    const Module &m = kModules[index];
    QVERIFY(closeAll());
    // The officer may look at the three windows but holds none of their actions.
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));
    YVQAppMainWin *stock = m_env.openGrantedByAny(s(m.stockKey), s(m.stockTitle));
    YVQAppMainWin *settings = m_env.openGrantedByAny(s(m.settingKey), s(m.settingTitle));
    YVQAppMainWin *alarms = m_env.openGrantedByAny(s(m.alarmKey), s(m.alarmTitle));
    QVERIFY(stock && settings && alarms);
    const QList<QPair<YVQAppMainWin *, QString>> hidden = {
        {stock, s(m.rightsPrefixStock) + QStringLiteral("EDITAPPLYLIST")},
        {settings, s(m.rightsPrefixSetting) + QStringLiteral("ADD")},
        {settings, s(m.rightsPrefixSetting) + QStringLiteral("EDIT")},
        {settings, s(m.rightsPrefixSetting) + QStringLiteral("DEL")}};
    for (const auto &h : hidden) {
        YVQAction *a = h.first->findChild<YVQAction *>(h.second);
        QVERIFY2(a && !a->isVisible(), qPrintable(h.second));
    }
    // Reading is open to the window: the alarms of the first ship show.
    auto *alarmList = find<YVQRecordListPane>(alarms, m.alarmList);
    chooseShip(alarmList, "S001");
    QVERIFY(waitForRows(alarmList, m.shortages.size()));
    // What is hidden the stand-in refuses.
    const QList<QPair<QString, QMap<QString, QString>>> refused = {
        {s(m.addService),
         {{QStringLiteral("TDto.shipNo"), QStringLiteral("S002")},
          {QStringLiteral("TDto.") + s(m.item), s(m.newItem)},
          {QStringLiteral("TDto.") + s(m.wanted), QStringLiteral("2")},
          {QStringLiteral("TDto.") + s(m.minimum), QStringLiteral("1")}}},
        {s(m.editService),
         {{s(m.settingNo), s(m.quietSetting)},
          {s(m.wanted), QStringLiteral("99")},
          {s(m.minimum), QStringLiteral("1")}}},
        {s(m.deleteService), {{s(m.settingNo), s(m.quietSetting)}}},
        {s(m.applyService), {{QStringLiteral("shipNo"), QStringLiteral("S001")}}}};
    const QList<QVariantMap> before = m_env.server()->records(s(m.settings));
    const int sheets = m_env.server()->records(s(m.sheets)).size();
    for (const auto &request : refused) {
        QVERIFY2(answerCode(stock, s(m.module), request.first, request.second) ==
                     QLatin1String("tiv-standin-right-missing"),
                 qPrintable(request.first));
    }
    QCOMPARE(m_env.server()->records(s(m.settings)), before);
    QCOMPARE(m_env.server()->records(s(m.sheets)).size(), sheets);
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

void TstShipStock::drawnUpSheetIsSubmittedAndApproved_data()
{
    modules();
}

// A sheet drawn up from Northern Star's stock goes the way of every sheet: its editor shows and
// keeps the ship's department, closes unchanged without a question, saves; the application window
// lists it under that department, where it is submitted, and its approver approves it.
void TstShipStock::drawnUpSheetIsSubmittedAndApproved()
{
    QFETCH(int, index);
    const Module &m = kModules[index];
    YVQAppMainWin *win = m_env.openGrantedByAny(s(m.stockKey), s(m.stockTitle));
    QVERIFY(win);
    auto *list = find<YVQRecordListPane>(win, m.stockList);
    chooseShip(win, "S001");
    QTRY_VERIFY_WITH_TIMEOUT(rows(list) > 0, YVTestWaitMs);
    action(list, "EDITAPPLYLIST")->trigger();
    QPointer<YVQRecordDialog> editor;
    QTRY_VERIFY_WITH_TIMEOUT((editor = qobject_cast<YVQRecordDialog *>(find(win, m.editor))) != nullptr,
                             YVTestWaitMs);
    const QString apsNo = editor->key();
    QCOMPARE(m_env.server()->record(s(m.sheets), apsNo).value("applyDepart").toString(), QStringLiteral("511"));
    QTRY_COMPARE_WITH_TIMEOUT(state(editor), 2, YVTestWaitMs);
    auto *department = qobject_cast<YVQDeptSelect *>(editor->input(QStringLiteral("applyDepart")));
    QVERIFY(department);
    QTRY_COMPARE_WITH_TIMEOUT(department->getDeptName(), QStringLiteral("Deck Department"), YVTestWaitMs);
    QVERIFY(YVQFieldBinding::isReadOnly(department));
    QVERIFY(waitForRows(find<YVQRecordListPane>(editor, m.editorLines), m.shortages.size()));
    // Asked for by the employee who drew it up, by name, and wanted at once.
    const QVariantMap drawn = m_env.server()->record(s(m.sheets), apsNo);
    QCOMPARE(drawn.value("applier").toString(), QStringLiteral("System Administrator"));
    QVERIFY(!drawn.value("wantedDate").toString().isEmpty());
    QCOMPARE(drawn.value("wantedDate"), drawn.value("applyDate"));
    QCOMPARE(value(editor, QStringLiteral("applier")), QStringLiteral("System Administrator"));
    QCOMPARE(value(editor, QStringLiteral("wantedDate")), drawn.value("wantedDate").toString());
    // The header stands whole above the lines: none of it scrolls out of view.
    auto *form = editor->findChild<QScrollArea *>(QStringLiteral("yvFormScroll"));
    QWidget *lines = find(editor, m.editorLines);
    QVERIFY(form && lines);
    QTRY_VERIFY_WITH_TIMEOUT(form->isVisible() && lines->isVisible(), YVTestWaitMs);
    QVERIFY(!form->verticalScrollBar()->isVisible());
    QVERIFY(!form->horizontalScrollBar()->isVisible());
    QVERIFY(lines->mapTo(editor, QPoint(0, 0)).y() >= form->mapTo(editor, QPoint(0, form->height())).y());

    // Closed unchanged: nothing is asked, and the sheet is announced as after a save.
    QSignalSpy announced(editor.data(), &YVQRecordDialog::updatedSignal);
    YVQDialogSeam::reset();
    press(editor, "YVQSYSACTION_CLOSE");
    QTRY_VERIFY_WITH_TIMEOUT(!editor, YVTestWaitMs);
    QCOMPARE(YVQDialogSeam::shownCount(), 0);
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.first().first().toString(), apsNo);

    // Drawn up again while new: the same sheet, saved from its editor with its department.
    action(list, "EDITAPPLYLIST")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT((editor = qobject_cast<YVQRecordDialog *>(find(win, m.editor))) != nullptr,
                             YVTestWaitMs);
    QCOMPARE(editor->key(), apsNo);
    QTRY_COMPARE_WITH_TIMEOUT(state(editor), 2, YVTestWaitMs);
    fill(editor, QStringLiteral("wantedAddr"), QStringLiteral("Tromso"));
    save(editor);
    QTRY_COMPARE_WITH_TIMEOUT(m_env.server()->record(s(m.sheets), apsNo).value("wantedAddr").toString(),
                              QStringLiteral("Tromso"), YVTestWaitMs);
    const QVariantMap sheet = m_env.server()->record(s(m.sheets), apsNo);
    QCOMPARE(sheet.value("applyDepart").toString(), QStringLiteral("511"));
    const QString apsCd = sheet.value("apsCd").toString();
    QVERIFY(closeAll());

    YVQAppMainWin *apply = m_env.openGrantedByAny(s(m.applyKey), s(m.applyTitle));
    QVERIFY(apply);
    auto *sheets = find<YVQWorkflowList>(apply, m.applyList);
    QVERIFY(clickTreeNode(find(apply, "prtStdTree"), QStringLiteral("stdNo"), QStringLiteral("511")));
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(sheets, apsCd) >= 0, YVTestWaitMs);
    QVERIFY(selectRow(sheets, apsCd));
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    action(sheets, "SUBMIT")->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_env.server()->record(s(m.sheets), apsNo).value("apsStatCd").toString(),
                              QStringLiteral("100002"), YVTestWaitMs);
    // Its department's approver drew it up, so the approver above decides it: the officer.
    QCOMPARE(m_env.server()->record(s(m.sheets), apsNo).value("workHolder").toString(), QStringLiteral("U002"));
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-officer"), YVTestEnv::officerPassword()));

    YVQAppMainWin *approve = m_env.openGrantedByAny(s(m.approveKey), s(m.approveTitle));
    QVERIFY(approve);
    auto *inbox = find<YVQWorkflowList>(approve, m.approveList);
    QVERIFY(clickTreeNode(find(approve, "prtStdTree"), QStringLiteral("stdNo"), QStringLiteral("511")));
    QTRY_VERIFY_WITH_TIMEOUT(rowOf(inbox, apsCd) >= 0, YVTestWaitMs);
    QVERIFY(selectRow(inbox, apsCd));
    const int children = approve->childWins().size();
    action(inbox, m.approve)->trigger();
    QCOMPARE(approve->childWins().size(), children + 1);
    QPointer<YVQAppWinBase> decision = approve->childWins().last();
    QTRY_COMPARE_WITH_TIMEOUT(state(decision), 2, YVTestWaitMs);
    YVQDialogSeam::pushAnswer(QMessageBox::Yes);
    save(decision);
    QTRY_COMPARE_WITH_TIMEOUT(m_env.server()->record(s(m.sheets), apsNo).value("apsStatCd").toString(),
                              QStringLiteral("100003"), YVTestWaitMs);
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

void TstShipStock::stockInIsAMovement_data()
{
    modules();
}

// A stock-in submitted in the warehouse is a movement of the item, which its catalogue's
// movement list shows first.
void TstShipStock::stockInIsAMovement()
{
    QFETCH(int, index);
    const Module &m = kModules[index];
    YVQAppMainWin *win = m_env.openGrantedByAny(s(m.catalogueKey), s(m.catalogueTitle));
    QVERIFY(win);
    const QString handler = QStringLiteral("Movement ") + s(m.module);
    QCOMPARE(answerCode(win, QStringLiteral("whs"), QStringLiteral("YVWhsStockSheetIn_AddIn"),
                  {{QStringLiteral("whsStockSheetIn.whsNo"), QStringLiteral("WH001")},
                   {QStringLiteral("whsStockSheetIn.ssiType"), QStringLiteral("WIO101")},
                   {QStringLiteral("whsStockSheetIn.handler"), handler}}), QString());
    const QList<QVariantMap> sheets = m_env.rowsOf(QStringLiteral("whs_sheet_in"), QStringLiteral("handler"), handler);
    QCOMPARE(sheets.size(), 1);
    const QString ssiNo = sheets.first().value("ssiNo").toString();
    QCOMPARE(answerCode(win, QStringLiteral("whs"), QStringLiteral("YVWhsIOEntityAdd_AddData"),
                  {{QStringLiteral("WhsStockInout.optType"), QStringLiteral("in")},
                   {QStringLiteral("WhsStockInout.wssIoNo"), ssiNo},
                   {QStringLiteral("WhsStockInout.wsioQuantity"), QStringLiteral("3.5")},
                   {QStringLiteral("WhsStockInout.UnitNo"), QStringLiteral("100005")},
                   {QStringLiteral("entityType"), s(m.entityType)},
                   {QStringLiteral("entityRealNo"), s(m.traceItem)}}), QString());
    QCOMPARE(answerCode(win, QStringLiteral("whs"), QStringLiteral("YVWhsStockSheetIn_submit"),
                  {{QStringLiteral("wssIoNo"), ssiNo}}), QString());

    QVERIFY(clickTreeNode(find(win, m.catalogueTree), QStringLiteral("stdNo"), s(m.traceNode)));
    auto *items = find<YVQRecordListPane>(win, m.catalogueList);
    QTRY_VERIFY_WITH_TIMEOUT(selectRow(items, s(m.traceRow)), YVTestWaitMs);
    auto *trace = find<YVQRecordListPane>(win, m.trace);
    QTRY_VERIFY_WITH_TIMEOUT(rows(trace) > 0 && cell(trace, 0, 4) == QLatin1String("Purchase"), YVTestWaitMs);
    QCOMPARE(cell(trace, 0, 1), QStringLiteral("Shore Warehouse A"));
    QCOMPARE(cell(trace, 0, 5), QStringLiteral("3.5"));
    // The other module's items stay out of its list.
    for (int row = 0; row < rows(trace); ++row)
        QVERIFY(cell(trace, row, 3) != QLatin1String(index == 0 ? "Material" : "Spare part"));
    QVERIFY(closeAll());
}

void TstShipStock::editorAndLinesOnTheirOwnRights_data()
{
    modules();
}

// A user who may copy sheets but not edit them saves in the editor only his own copy; one who may
// make send sheets from applications but not add lines by hand adds lines only to the sheet he
// made so. Whatever is refused leaves the store as it was.
void TstShipStock::editorAndLinesOnTheirOwnRights()
{
    QFETCH(int, index);
    const Module &m = kModules[index];
    const QString module = s(m.module);
    const QString copier = QStringLiteral("C001-asilva");
    const QString password = QStringLiteral("Copier-pass-1");
    YVQAppMainWin *win = m_env.openGrantedByAny(s(m.stockKey), s(m.stockTitle));
    QVERIFY(win);
    QCOMPARE(answerCode(win, QStringLiteral("auth"), QStringLiteral("YVAuthUserResetPsw_ResetPassword"),
                  {{QStringLiteral("loginName"), copier}, {QStringLiteral("password"), password}}), QString());
    QVERIFY(closeAll());
    QVERIFY(m_env.login(copier, password));
    YVQAppMainWin *apply = m_env.openGrantedByAny(s(m.applyKey), s(m.applyTitle));
    QVERIFY(apply);
    const QString others = QStringLiteral("100001");
    const QVariantMap untouched = m_env.server()->record(s(m.sheets), others);
    QCOMPARE(untouched.value("apsStatCd").toString(), QStringLiteral("100001"));
    const auto header = [](const QString &apsNo, const QString &place) {
        return QMap<QString, QString>{{QStringLiteral("apsNo"), apsNo},
                                      {QStringLiteral("applier"), QStringLiteral("Ana Silva")},
                                      {QStringLiteral("applyDepart"), QStringLiteral("100")},
                                      {QStringLiteral("wantedAddr"), place}};
    };
    QCOMPARE(answerCode(apply, module, s(m.editorService), header(others, QStringLiteral("Forged"))),
             QStringLiteral("tiv-standin-right-missing"));
    QCOMPARE(m_env.server()->record(s(m.sheets), others), untouched);

    // His own copy he completes in the editor, and only there.
    QCOMPARE(answerCode(apply, module, s(m.copyService), {{QStringLiteral("apsNo"), others}}), QString());
    const QList<QVariantMap> copies = m_env.rowsOf(s(m.sheets), QStringLiteral("copiedBy"), QStringLiteral("U006"));
    QCOMPARE(copies.size(), 1);
    const QString copy = copies.first().value("apsNo").toString();
    QCOMPARE(answerCode(apply, module, s(m.editorService), header(copy, QStringLiteral("Bergen"))), QString());
    QCOMPARE(m_env.server()->record(s(m.sheets), copy).value("wantedAddr").toString(), QStringLiteral("Bergen"));
    const QVariantMap copied = m_env.server()->record(s(m.sheets), copy);
    QCOMPARE(answerCode(apply, module, s(m.sheetEditService), header(copy, QStringLiteral("Oslo"))),
             QStringLiteral("tiv-standin-right-missing"));
    QCOMPARE(m_env.server()->record(s(m.sheets), copy), copied);

    // Lines by hand need their own right; the sheet he makes from applications takes them.
    const auto line = [&m](const QString &sdsNo) {
        return QMap<QString, QString>{{QStringLiteral("TDto.sdsNo"), sdsNo},
                                      {QStringLiteral("TDto.") + s(m.item), s(m.traceItem)},
                                      {QStringLiteral("TDto.prtQty"), QStringLiteral("1")},
                                      {QStringLiteral("TDto.qtyUnit"), QStringLiteral("100005")}};
    };
    const int lines = m_env.server()->records(s(m.sendLines)).size();
    QCOMPARE(answerCode(apply, module, s(m.lineAddService), line(QStringLiteral("100001"))),
             QStringLiteral("tiv-standin-right-missing"));
    QCOMPARE(m_env.server()->records(s(m.sendLines)).size(), lines);
    QCOMPARE(answerCode(apply, module, s(m.wizardSheetService),
                  {{QStringLiteral("TDto.sdsCd"), QStringLiteral("SDS-COPIER")},
                   {QStringLiteral("TDto.sdsReceivePerson"), QStringLiteral("Ana Silva")},
                   {QStringLiteral("TDto.sdsReceiveDept"), QStringLiteral("100")}}), QString());
    const QList<QVariantMap> made = m_env.rowsOf(s(m.sendSheets), QStringLiteral("sdsCd"), QStringLiteral("SDS-COPIER"));
    QCOMPARE(made.size(), 1);
    QCOMPARE(answerCode(apply, module, s(m.lineAddService), line(made.first().value("sdsNo").toString())), QString());
    QCOMPARE(m_env.server()->records(s(m.sendLines)).size(), lines + 1);
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

QTEST_MAIN(TstShipStock)
#include "tst_shipstock.moc"
