// A ship's own stock of spare parts and of materials against the stand-in, one design twice: the
// settings window adds, edits and deletes a ship's settings; the stock window lists the stock of
// the ship's warehouses by ship and tree node and has the server draw up an application sheet from
// the shortages, whose editor a second press brings forward; the alarm window lists the shortages
// the server finds; the server's refusals; and the actions a user without them neither sees nor
// may use. Each test runs once for the spare parts and once for the materials.
#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "YVQReply.h"
#include "YVQShipSelect.h"
#include "YVQWorkbench.h"

#include "YVQAction.h"
#include "YVQDialogSeam.h"
#include "YVQListToolBar.h"

#include "YVStandinServer.h"

#include <YVQDtoModel.h>

#include <QMessageBox>
#include <QPointer>
#include <QTreeView>
#include <QtTest>

using namespace YVTestPanes;

namespace {

// What differs between the spare-part and the material windows.
struct Module
{
    const char *module;
    const char *stockKey, *stockTitle, *settingKey, *settingTitle, *alarmKey, *alarmTitle;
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
};

const Module kModules[] = {
    {"prt",
     "PRT_ShipPartInfo",
     "Ship Part Information",
     "PRT_PrtShipSetting",
     "Part Ship Setting",
     "PRT_StockAlarm",
     "Part Stock Alarm",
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
     {{QStringLiteral("100004"), 16.0}, {QStringLiteral("100002"), 2.0}}},
    {"mtr",
     "MTR_ShipMtrInfo",
     "Ship & Mtr. Configure Management",
     "MTR_MtrShipSetting",
     "Mtr. Ship Setting",
     "MTR_StockAlarm",
     "Mtr. Stock Alarm",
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
     {{QStringLiteral("MI0001"), 2.0}, {QStringLiteral("MI0002"), 2.0}}},
};

QString s(const char *text)
{
    return QString::fromLatin1(text);
}

bool shownWith(const QString &text)
{
    for (const YVQShownDialog &shown : YVQDialogSeam::shown()) {
        if (shown.text == text)
            return true;
    }
    return false;
}

QModelIndex nodeOf(QAbstractItemModel *model, const QModelIndex &parent, const QString &stdNo)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data(YVQDtoModel::KeyRole).toMap().value(QStringLiteral("stdNo")).toString() == stdNo)
            return index;
        const QModelIndex found = nodeOf(model, index, stdNo);
        if (found.isValid())
            return found;
    }
    return {};
}

bool clickNode(QWidget *treePane, const QString &stdNo)
{
    QTreeView *view = treePane ? treePane->findChild<QTreeView *>() : nullptr;
    QModelIndex node;
    if (!view || !QTest::qWaitFor(
                     [&] {
                         node = view->model() ? nodeOf(view->model(), QModelIndex(), stdNo) : QModelIndex();
                         return node.isValid();
                     },
                     YVTestWaitMs))
        return false;
    view->setCurrentIndex(node);
    emit view->clicked(node);
    return true;
}

void chooseShip(QWidget *owner, const char *shipNo)
{
    if (auto *select = owner->findChild<YVQShipSelect *>())
        select->changeByKey(s(shipNo), s(shipNo));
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
    void stockByShipAndNode_data();
    void stockByShipAndNode();
    void alarmsAndApplication_data();
    void alarmsAndApplication();
    void serverRefuses_data();
    void serverRefuses();
    void rightsHideAndRefuse_data();
    void rightsHideAndRefuse();

private:
    void modules();
    YVQAppMainWin *openWindow(const char *function, const char *title);
    bool closeAll();
    QPair<QString, QString> post(YVQAppWinBase *win, const QString &module, const QString &service,
                                 const QMap<QString, QString> &params);

    YVTestEnv m_env{QStringLiteral(YV_PRT_PLUGIN), QStringLiteral("Yorvan.TivApp.Prt")};
};

void TstShipStock::initTestCase()
{
    qRegisterMetaType<YVQReply *>();
    m_env.addPlugin(QStringLiteral(YV_MTR_PLUGIN));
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

YVQAppMainWin *TstShipStock::openWindow(const char *function, const char *title)
{
    for (const QString &key : {QStringLiteral("Yorvan.TivApp.Prt"), QStringLiteral("Yorvan.TivApp.Mtr")}) {
        YVQApp *app = YVQWorkbench::instance()->findAppByKey(key);
        if (app && app->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                                     QVariantMap{{QStringLiteral("function"), s(function)}})
                       .toBool())
            break;
    }
    auto *win = qobject_cast<YVQAppMainWin *>(m_env.window(s(title)));
    if (win &&
        !QTest::qWaitFor([&] { return win->rightsState() == YVQAppMainWin::RightsGranted; }, YVTestWaitMs))
        return nullptr;
    return win;
}

bool TstShipStock::closeAll()
{
    QStringList titles;
    for (const Module &m : kModules) {
        for (const char *title : {m.stockTitle, m.settingTitle, m.alarmTitle}) {
            titles.append(s(title));
        }
    }
    return m_env.closeWithChildren(titles);
}

QPair<QString, QString> TstShipStock::post(YVQAppWinBase *win, const QString &module, const QString &service,
                                           const QMap<QString, QString> &params)
{
    const Answer answer = ask(win, QStringLiteral("test_") + service, module, service, params);
    return {answer.status < 0 ? QStringLiteral("no answer") : QString::number(answer.status),
            answer.errorCode};
}

void TstShipStock::settingsAddEditDelete_data()
{
    modules();
}

void TstShipStock::settingsAddEditDelete()
{
    QFETCH(int, index);
    const Module &m = kModules[index];
    YVQAppMainWin *win = openWindow(m.settingKey, m.settingTitle);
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
        QVERIFY2(shownWith(s(r.refusal)), r.refusal);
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

void TstShipStock::stockByShipAndNode_data()
{
    modules();
}

void TstShipStock::stockByShipAndNode()
{
    QFETCH(int, index);
    const Module &m = kModules[index];
    YVQAppMainWin *win = openWindow(m.stockKey, m.stockTitle);
    QVERIFY(win);
    auto *list = find<YVQRecordListPane>(win, m.stockList);
    QVERIFY(list);
    // The root of the tree: everything in the warehouses of the ship (the demo: on the first ship
    // two or three items, on the second two).
    chooseShip(win, "S001");
    QTRY_VERIFY_WITH_TIMEOUT(rows(list) >= 2, YVTestWaitMs);
    const int onFirst = rows(list);
    QVERIFY(clickNode(find(win, m.tree), s(m.narrowNode)));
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
    YVQAppMainWin *alarms = openWindow(m.alarmKey, m.alarmTitle);
    QVERIFY(alarms);
    auto *alarmList = find<YVQRecordListPane>(alarms, m.alarmList);
    QVERIFY(alarmList);
    chooseShip(alarmList, "S001");
    QVERIFY(waitForRows(alarmList, m.shortages.size()));

    // A minimum raised above the stock on board makes a shortage.
    const QPair<QString, QString> raised =
        post(alarms, s(m.module), s(m.editService),
             {{s(m.settingNo), s(m.quietSetting)},
              {s(m.wanted), s(m.quietWanted)},
              {s(m.minimum), QString::number(QString::fromLatin1(m.quietStock).toInt() + 1)}});
    QCOMPARE(raised.first, QStringLiteral("0"));
    action(alarmList, "YVQSYSACTION_REFRESH")->trigger();
    QVERIFY(waitForRows(alarmList, m.shortages.size() + 1));
    // Set back, it leaves the list again.
    post(alarms, s(m.module), s(m.editService),
         {{s(m.settingNo), s(m.quietSetting)},
          {s(m.wanted), s(m.quietWanted)},
          {s(m.minimum), s(m.quietStock)}});
    action(alarmList, "YVQSYSACTION_REFRESH")->trigger();
    QVERIFY(waitForRows(alarmList, m.shortages.size()));

    // The stock window has the server draw up a sheet with a line per shortage.
    YVQAppMainWin *win = openWindow(m.stockKey, m.stockTitle);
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
    QCOMPARE(sheet.value(QStringLiteral("applyDepart")).toString(), QStringLiteral("510"));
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
    const auto p = [](std::initializer_list<std::pair<const char *, const char *>> values) {
        QVariantMap map;
        for (const auto &v : values)
            map.insert(QLatin1String(v.first), QLatin1String(v.second));
        return map;
    };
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
    YVQAppMainWin *win = openWindow(m.settingKey, m.settingTitle);
    QVERIFY(win);
    const QList<QVariantMap> settings = m_env.server()->records(s(m.settings));
    const int sheets = m_env.server()->records(s(m.sheets)).size();
    QMap<QString, QString> sent;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        sent.insert(it.key(), it.value().toString());
    const QPair<QString, QString> answer = post(win, s(m.module), service, sent);
    QVERIFY2(answer.first != QLatin1String("0"), qPrintable(answer.second));
    QVERIFY2(answer.second.endsWith(code), qPrintable(answer.second));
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
    YVQAppMainWin *stock = openWindow(m.stockKey, m.stockTitle);
    YVQAppMainWin *settings = openWindow(m.settingKey, m.settingTitle);
    YVQAppMainWin *alarms = openWindow(m.alarmKey, m.alarmTitle);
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
        const QPair<QString, QString> answer = post(stock, s(m.module), request.first, request.second);
        QVERIFY2(answer.second == QLatin1String("tiv-standin-right-missing"), qPrintable(request.first));
    }
    QCOMPARE(m_env.server()->records(s(m.settings)), before);
    QCOMPARE(m_env.server()->records(s(m.sheets)).size(), sheets);
    QVERIFY(closeAll());
    QVERIFY(m_env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
}

QTEST_MAIN(TstShipStock)
#include "tst_shipstock.moc"
