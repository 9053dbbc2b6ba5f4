/*
 * Builds the descriptions that drive the warehouse plug-in's lists and dialogs: rights, columns,
 * requests, inputs, checks and messages, kept as data with a few callbacks. Warehouses and alarm
 * rules each start from a shared base, and the list and dialog variants complete their own copy of
 * it with the record class they work on. Warehouse types need one description for both, and the
 * plain warehouse list has no dialog at all. Each call builds a new value, so a caller can change
 * its copy without touching another's. The texts are only marked for translation here, each in the
 * context of the window it belongs to.
 */
#include "YVWhsFamilies.h"
#include "YVQQuantity.h"

#include "YVQRecordFamily.h"
#include "YVWhsAlertAdd.h"
#include "YVWhsInfoAdd.h"
#include "YVWhsTypeAdd.h"

#include "YVQFieldBinding.h"
#include "YVQRecordDialog.h"

#include "WhsAlarm.h"
#include "WhsAlarmEntityInfo.h"
#include "WhsEntity.h"
#include "WhsWarehouse.h"
#include "WhsWarehouseInfo.h"
#include "WhsWarehouseType.h"

namespace {

// Shared by the warehouses, the warehouse types and the alarm rules, so a change here shows in all
// three lists.
const QStringList kFullToolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                                  QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                                  QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                                  QStringLiteral("YVQSYSACTION_PRINT")};
// Counts characters and accepts an empty text: 0 to 100 characters match, 101 do not. A field that
// must not be empty therefore needs a check of its own, and the byte limit is set separately with
// bytes(100) at the fields using this pattern.
const QString kLine100 = QStringLiteral("^.{0,100}$");
// A limit: up to ten digits, up to five decimals, no sign.

QString inputValue(QWidget *dialog, const QString &property)
{
    // The custom check hands over a plain QWidget, hence the cast; a widget that is no record
    // dialog reads as an empty text.
    auto *form = qobject_cast<YVQRecordDialog *>(dialog);
    return form ? YVQFieldBinding::value(form->input(property)) : QString();
}

YVQRecordFamily warehouseBase()
{
    // Holds what the warehouse list and the warehouse dialog have in common. The record class is
    // not set here: warehouses() and warehouseDialog() each put in their own, so this base is not
    // complete by itself.
    YVQRecordFamily f;
    f.module = QStringLiteral("whs");
    // Window, pane and action make up the name of an action's right, as WHS_WAREHOUSELIST_REFRESH
    // in warehouseList() shows. Changing one of the two texts changes which rights the list's
    // actions depend on.
    f.rightsWindow = QStringLiteral("WHS_WHSMANAGE");
    f.rightsPane = QStringLiteral("LIST");
    // The number identifies a row, and the delete request carries it under the same name.
    f.keyProperty = QStringLiteral("whsNo");
    f.deleteKeyParam = QStringLiteral("whsNo");
    f.toolbar = kFullToolbar;
    f.columns = {YVQColumnSpec("whsNo", QT_TRANSLATE_NOOP("YVWhsInfoList", "Warehouse Number")).wide(80),
                 YVQColumnSpec("whsName", QT_TRANSLATE_NOOP("YVWhsInfoList", "Warehouse Name")).wide(120),
                 YVQColumnSpec("whsTypeName", QT_TRANSLATE_NOOP("YVWhsInfoList", "Warehouse Type")).wide(100),
                 YVQColumnSpec("stdName", QT_TRANSLATE_NOOP("YVWhsInfoList", "Department Name")).wide(100),
                 YVQColumnSpec("whsPhone", QT_TRANSLATE_NOOP("YVWhsInfoList", "Telephone")).wide(100),
                 YVQColumnSpec("whsLocation", QT_TRANSLATE_NOOP("YVWhsInfoList", "Location")).wide(160)};
    // Requests and their results are named by plain text, so the compiler does not notice a typing
    // mistake in them.
    f.listGet = {QStringLiteral("YVWhsInfoList_GetWhsList"), QStringLiteral("whsWarehouseInfoList")};
    f.listDelete = {QStringLiteral("YVWhsAdd_DelWhs")};
    // The dialog reads whsWarehouseList where the list reads whsWarehouseInfoList. This goes with
    // the two record classes, WhsWarehouse in warehouseDialog() and WhsWarehouseInfo in
    // warehouses().
    f.dialogGet = {QStringLiteral("YVWhsInfoAdd_GetWhsInfo"), QStringLiteral("whsWarehouseList")};
    f.dialogAdd = {QStringLiteral("YVWhsInfoAdd_AddWhs"), QStringLiteral("whsWarehouse")};
    f.dialogEdit = {QStringLiteral("YVWhsInfoAdd_EditWhs")};
    f.addPrefix = QStringLiteral("WhsWarehouse.");
    // No department is known here, so its number and name are passed empty. Only warehouseDialog()
    // keeps this callback; warehouses() replaces it with one that hands over the department chosen
    // in the tree.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) -> YVQRecordDialog * {
        return new YVWhsInfoAdd(owner, owner, mode, key, QString(), QString());
    };
    // The list follows the department chosen in the tree (and whether those below it count).
    f.upstreamParams = {QStringLiteral("orgNo")};
    // The rows depend on the orgNo that comes from the tree, so there is nothing to ask for until
    // a department has been chosen.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;

    f.selectToEdit = QT_TRANSLATE_NOOP("YVWhsInfoList", "Please select a warehouse to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVWhsInfoList", "Please select a warehouse to delete.");
    // Its alarm rules go with it; stock leaves a warehouse only by the sheets that move it, so one
    // holding stock (or stock checks, its record) stays: the question says so.
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVWhsInfoList",
                                         "Are you sure to delete a warehouse?(Its alarm rules are deleted with "
                                         "it; a warehouse holding stock or stock checks is not deleted)");
    f.deleted = QT_TRANSLATE_NOOP("YVWhsInfoList", "A warehouse has been deleted successfully.");

    f.addTitle = QT_TRANSLATE_NOOP("YVWhsInfoAdd", "Add Warehouse");
    f.editTitle = QT_TRANSLATE_NOOP("YVWhsInfoAdd", "Edit Warehouse");
    f.added = QT_TRANSLATE_NOOP("YVWhsInfoAdd", "A warehouse has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVWhsInfoAdd", "A warehouse has been edited successfully.");
    // Inputs are placed by row and column: the type and the department share row 0 at columns 0
    // and 2, and each input below them spans a row of its own. The names are those of the record's
    // properties. The department input takes its default from the context values deptNo and
    // deptName, which warehouses() supplies under exactly these names.
    f.inputs = {
        YVQFieldSpec::combo("whsTypeNo", QT_TRANSLATE_NOOP("YVWhsInfoAdd", "Warehouse type name"))
            .at(0, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVWhsInfoAdd", "Please select name of the warehouse type."))
            // The type shares its row with the department, whose name is shown whole.
            .elidingLongChoices()
            .choices(YVQLookupSpec(
                         {QStringLiteral("YVWhsInfoAdd_GetType"), QStringLiteral("whsWarehouseTypeList")})
                         .of<WhsWarehouseType>(QStringLiteral("whsTypeNo"), QStringLiteral("whsTypeName"))
                         .madeIn(QT_TRANSLATE_NOOP("YVWhsInfoAdd", "Warehouse types are made in Warehouse "
                                                                   "Management: Warehouse Type."))),
        // A new warehouse's department is the one chosen in the tree.
        YVQFieldSpec::department("orgNo", QT_TRANSLATE_NOOP("YVWhsInfoAdd", "Department"))
            .at(0, 2)
            .defaultsTo(YVQValueSpec::context(QStringLiteral("deptNo")))
            .namedBy(YVQValueSpec::context(QStringLiteral("deptName")))
            .required()
            .tip(QT_TRANSLATE_NOOP("YVWhsInfoAdd", "Please select department of the warehouse.")),
        YVQFieldSpec::line("whsName", QT_TRANSLATE_NOOP("YVWhsInfoAdd", "Chinese Name"))
            .at(1, 0)
            .span(3)
            .required()
            .bytes(100)
            .matching(kLine100)
            .tip(QT_TRANSLATE_NOOP("YVWhsInfoAdd", "Please input chinese name of the warehouse.")),
        YVQFieldSpec::line("whsNameEn", QT_TRANSLATE_NOOP("YVWhsInfoAdd", "English Name"))
            .at(2, 0)
            .span(3)
            .bytes(100)
            .matching(kLine100)
            .tip(QT_TRANSLATE_NOOP("YVWhsInfoAdd", "Please input english name of the warehosue.")),
        YVQFieldSpec::line("whsLocation", QT_TRANSLATE_NOOP("YVWhsInfoAdd", "Address"))
            .at(3, 0)
            .span(3)
            .bytes(1024)
            .matching(QStringLiteral("^.{0,1024}$"))
            .tip(QT_TRANSLATE_NOOP("YVWhsInfoAdd", "Please input address of the warehouse.")),
        YVQFieldSpec::line("whsPhone", QT_TRANSLATE_NOOP("YVWhsInfoAdd", "Phone"))
            .at(4, 0)
            .span(3)
            .bytes(100)
            .matching(kLine100)
            .tip(QT_TRANSLATE_NOOP("YVWhsInfoAdd", "Please input telephone of the warehouse.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVWhsInfoAdd", "Remark"))
            .at(5, 0)
            .span(3)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVWhsInfoAdd", "Please input remark  of the warehouse."))};
    // The pattern of the warehouse name accepts an empty text, so a missing name is caught here
    // and not there. English name, address, phone and remark have no check and may stay empty.
    f.checks = {
        YVQCheckSpec::notEmpty("whsTypeNo",
                               QT_TRANSLATE_NOOP("YVWhsInfoAdd", "Please select a warehouse type name")),
        YVQCheckSpec::notEmpty("orgNo",
                               QT_TRANSLATE_NOOP("YVWhsInfoAdd", "Please select a warehouse department")),
        // Judged without surrounding blanks, sent as typed.
        YVQCheckSpec::notEmpty("whsName", QT_TRANSLATE_NOOP("YVWhsInfoAdd", "Please input a warehouse name"))
            .detailed(QT_TRANSLATE_NOOP("YVWhsInfoAdd",
                                        "A warehouse name can't be null,length limited in 100 characters."))};
    // The first input of row 0, so that filling in starts again at the top after a reset.
    f.resetFocus = QStringLiteral("whsTypeNo");
    f.dialogSize = QSize(500, 300);
    return f;
}

YVQRecordFamily alarmBase()
{
    // Holds everything about alarm rules except the record class. alarms() and alarmDialog() add
    // only that, so any other change made here reaches both the list and the dialog.
    YVQRecordFamily f;
    f.module = QStringLiteral("whs");
    f.rightsWindow = QStringLiteral("WHS_ALARMMANAGE");
    f.rightsPane = QStringLiteral("LIST");
    f.keyProperty = QStringLiteral("alarmNo");
    f.deleteKeyParam = QStringLiteral("alarmNo");
    f.toolbar = kFullToolbar;
    f.columns = {YVQColumnSpec("whsName", QT_TRANSLATE_NOOP("YVWhsAlertList", "Warehouse")).wide(150),
                 YVQColumnSpec("entityName", QT_TRANSLATE_NOOP("YVWhsAlertList", "Material")).wide(130),
                 YVQColumnSpec("alarmLo", QT_TRANSLATE_NOOP("YVWhsAlertList", "Alarm Low")).wide(120),
                 YVQColumnSpec("alarmHi", QT_TRANSLATE_NOOP("YVWhsAlertList", "Alarm High")).wide(100)};
    // The list's result brings the names of warehouse and entity that the columns show. The dialog
    // reads the rule from whsAlarmList instead, because its inputs work on the numbers whsNo and
    // entityNo.
    f.listGet = {QStringLiteral("YVWhsAlertList_GetAlertList"), QStringLiteral("whsAlarmEntityInfoList")};
    // In spite of its name, this request deletes an alarm rule: the key sent with it is the
    // alarmNo set above.
    f.listDelete = {QStringLiteral("YVWhsAlert_DelWhs")};
    f.dialogGet = {QStringLiteral("YVWhsAlertAdd_GetAlertInfo"), QStringLiteral("whsAlarmList")};
    f.dialogAdd = {QStringLiteral("YVWhsAlertAdd_AddAlert"), QStringLiteral("whsAlarm")};
    f.dialogEdit = {QStringLiteral("YVWhsAlertAdd_EditAlert")};
    f.addPrefix = QStringLiteral("WhsAlarm.");
    // A new rule is of the warehouse chosen on the left.
    f.dialogContext = {{QStringLiteral("whsNo"), YVQValueSpec::listValue(QStringLiteral("whsNo"))}};
    // The warehouse chosen on the left is passed on only for a new rule. With warehouse 7 chosen,
    // AddMode hands "7" to the dialog and any other mode hands an empty text, so the choice on the
    // left cannot stand in for the warehouse an existing rule was stored with.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key,
                  const QMap<QString, QString> &context) -> YVQRecordDialog * {
        return new YVWhsAlertAdd(owner, owner, mode, key,
                                 mode == YVQRecordDialog::AddMode ? context.value(QStringLiteral("whsNo")) : QString());
    };
    // The rules of the warehouse chosen on the left; once one was chosen the actions stay.
    f.upstreamParams = {QStringLiteral("whsNo")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;

    f.selectToEdit = QT_TRANSLATE_NOOP("YVWhsAlertList", "Please select a warehouse alarm rule to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVWhsAlertList", "Please select a warehouse alarm rule to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVWhsAlertList", "Are you sure to delete a warehouse alarm?");
    f.deleted = QT_TRANSLATE_NOOP("YVWhsAlertList", "An alert has been deleted successfully.");

    f.addTitle = QT_TRANSLATE_NOOP("YVWhsAlertAdd", "Add Warehouse Alarm Rule");
    f.editTitle = QT_TRANSLATE_NOOP("YVWhsAlertAdd", "Edit Warehouse Alarm Rule");
    f.added = QT_TRANSLATE_NOOP("YVWhsAlertAdd", "An alert has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVWhsAlertAdd", "An alert has been edited successfully.");
    // The result is whsWarehouseInfoList, but its rows are read as WhsWarehouse: the picker uses
    // nothing beyond the number and the name, which stand for the value and its text and also fill
    // the two columns.
    const YVQFieldPicker warehouses =
        YVQFieldPicker::byRequest(
            {QStringLiteral("YVWhsAlertAdd_GetWhsName"), QStringLiteral("whsWarehouseInfoList")})
            .of<WhsWarehouse>(QStringLiteral("whsNo"), QStringLiteral("whsName"))
            .column(QStringLiteral("whsNo"), QT_TRANSLATE_NOOP("YVWhsAlertAdd", "whs No"), 190)
            .column(QStringLiteral("whsName"), QT_TRANSLATE_NOOP("YVWhsAlertAdd", "whs Name"), 190)
            .madeIn(QT_TRANSLATE_NOOP("YVWhsAlertAdd", "Warehouses are made in Warehouse Management: Warehouse Info."));
    // The company's stock entities, as the settings window keeps them.
    const YVQFieldPicker entities =
        YVQFieldPicker::byRequest(
            {QStringLiteral("YVWhsAlertAdd_GetEntityName"), QStringLiteral("cmnEntityList")})
            .of<WhsEntity>(QStringLiteral("entityNo"), QStringLiteral("entityName"))
            .with(QStringLiteral("orgCpnInfoNo"), YVQValueSpec::context(QStringLiteral("companyNo")))
            .column(QStringLiteral("entityNo"), QT_TRANSLATE_NOOP("YVWhsAlertAdd", "entity No"), 173)
            .column(QStringLiteral("entityName"), QT_TRANSLATE_NOOP("YVWhsAlertAdd", "entity Name"), 173)
            .madeIn(QT_TRANSLATE_NOOP("YVWhsAlertAdd",
                                      "Warehouse entities are made in System Settings: Warehouse Entities."));
    // The warehouse input defaults to the context value whsNo, the name dialogContext uses above,
    // so the two have to be renamed together. The high limit stands left of the low one here,
    // while the list shows the low limit first.
    f.inputs = {
        YVQFieldSpec::picker("whsNo", QT_TRANSLATE_NOOP("YVWhsAlertAdd", "Warehouse Name"), warehouses)
            .at(0, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVWhsAlertAdd", "Please select a warehouse."))
            .defaultsTo(YVQValueSpec::context(QStringLiteral("whsNo"))),
        YVQFieldSpec::picker("entityNo", QT_TRANSLATE_NOOP("YVWhsAlertAdd", "Material Name"), entities)
            .at(0, 2)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVWhsAlertAdd", "Please select material of the warehouse.")),
        YVQFieldSpec::line("alarmHi", QT_TRANSLATE_NOOP("YVWhsAlertAdd", "Alarm High"))
            .at(1, 0)
            .required()
            .matching(YVQQuantity::pattern())
            .tip(QT_TRANSLATE_NOOP("YVWhsAlertAdd", "Please input alarm high of the warehouse.")),
        YVQFieldSpec::line("alarmLo", QT_TRANSLATE_NOOP("YVWhsAlertAdd", "Alarm Low"))
            .at(1, 2)
            .required()
            .matching(YVQQuantity::pattern())
            .tip(QT_TRANSLATE_NOOP("YVWhsAlertAdd", "Please input alarm low of the warehouse.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVWhsAlertAdd", "Remark"))
            .at(2, 0)
            .span(3)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVWhsAlertAdd", "Please input remark of the warehouse alarm rule."))};
    // The comparison at the end relies on the notEmpty checks before it, since it does not itself
    // tell an empty limit from 0.
    f.checks = {
        YVQCheckSpec::notEmpty("whsNo", QT_TRANSLATE_NOOP("YVWhsAlertAdd", "Please select a warehouse name")),
        YVQCheckSpec::notEmpty("entityNo",
                               QT_TRANSLATE_NOOP("YVWhsAlertAdd", "Please select a material name")),
        YVQCheckSpec::notEmpty("alarmHi", QT_TRANSLATE_NOOP("YVWhsAlertAdd", "Please select a Alter High")),
        YVQCheckSpec::notEmpty("alarmLo", QT_TRANSLATE_NOOP("YVWhsAlertAdd", "Please select a Alter Low")),
        YVQCheckSpec::custom("alarmLo",
                             QT_TRANSLATE_NOOP("YVWhsAlertAdd", "Alarm low can't higher than alarm high."),
                             [](QWidget *dialog) {
                                 return inputValue(dialog, QStringLiteral("alarmLo")).toDouble() <=
                                        inputValue(dialog, QStringLiteral("alarmHi")).toDouble();
                             })};
    // The warehouse is the first input of the dialog and may already hold its default.
    f.resetFocus = QStringLiteral("whsNo");
    f.dialogSize = QSize(500, 250);
    return f;
}

} // namespace

namespace YVWhsFamilies {

YVQRecordFamily warehouses()
{
    // Takes a copy of the shared base, sets the class of the list's rows and replaces the dialog
    // callback, so that a new warehouse can start with the chosen department.
    YVQRecordFamily f = warehouseBase();
    // The callback makes a new object at each call and keeps no pointer to it, so whoever calls it
    // has to take ownership. The other record callbacks here work the same way.
    f.record = [] {
        return new WhsWarehouseInfo;
    };
    // A warehouse belongs to the department chosen in the tree.
    f.dialogContext = {{QStringLiteral("deptNo"), YVQValueSpec::listValue(QStringLiteral("deptNo"))},
                       {QStringLiteral("deptName"), YVQValueSpec::listValue(QStringLiteral("deptName"))}};
    // The department is passed in every mode, unlike the warehouse of an alarm rule, which is
    // passed only when adding. The two names must match the dialogContext entries above: value()
    // gives an empty text for a name that is not in the map, so a mismatch would go unnoticed.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key, const QMap<QString, QString> &c) {
        return new YVWhsInfoAdd(owner, owner, mode, key, c.value(QStringLiteral("deptNo")),
                                c.value(QStringLiteral("deptName")));
    };
    return f;
}

YVQRecordFamily warehouseDialog()
{
    // Keeps the base's dialog callback and sets no dialogContext, as the department matters only
    // where the list opens the dialog. The difference that counts is the record class, which must
    // have the properties named by the base's inputs.
    YVQRecordFamily f = warehouseBase();
    f.record = [] {
        return new WhsWarehouse;
    };
    return f;
}

YVQRecordFamily warehouseTypes()
{
    // List and dialog work on the same class, WhsWarehouseType, so one description serves both and
    // no shared base is needed.
    YVQRecordFamily f;
    f.module = QStringLiteral("whs");
    f.rightsWindow = QStringLiteral("WHS_TYPEMANAGE");
    f.rightsPane = QStringLiteral("LIST");
    f.record = [] {
        return new WhsWarehouseType;
    };
    f.keyProperty = QStringLiteral("whsTypeNo");
    f.deleteKeyParam = QStringLiteral("whsTypeNo");
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) -> YVQRecordDialog * {
        return new YVWhsTypeAdd(owner, owner, mode, key);
    };
    f.toolbar = kFullToolbar;
    f.columns = {
        YVQColumnSpec("whsTypeNo", QT_TRANSLATE_NOOP("YVWhsTypeList", "Warehouse Type No")).wide(200),
        YVQColumnSpec("whsTypeName", QT_TRANSLATE_NOOP("YVWhsTypeList", "Warehouse Type Name")).wide(200),
        YVQColumnSpec("memo", QT_TRANSLATE_NOOP("YVWhsTypeList", "Memo")).wide(400)};
    // The list and the dialog send different requests, but both read a result named
    // whsWarehouseTypeList, in keeping with the one record class.
    f.listGet = {QStringLiteral("YVWhsTypeList_GetWhsTypeList"), QStringLiteral("whsWarehouseTypeList")};
    f.listDelete = {QStringLiteral("YVWhsTypeList_DelList")};
    f.dialogGet = {QStringLiteral("YVWhsTypeAdd_GetWhsTypeInfo"), QStringLiteral("whsWarehouseTypeList")};
    f.dialogAdd = {QStringLiteral("YVWhsTypeAdd_AddWhs"), QStringLiteral("whsWarehouseType")};
    f.dialogEdit = {QStringLiteral("YVWhsTypeAdd_EditWhs")};
    f.addPrefix = QStringLiteral("WhsWarehouseType.");
    // The company owning a new type (the server stamps its own session's company all the same).
    f.addParams = {{QStringLiteral("whsCompanyNo"), YVQValueSpec::context(QStringLiteral("companyNo"))}};
    // NoFirstLoad is left out because the types do not follow a choice made in another pane: there
    // are no upstreamParams to wait for.
    f.options = YVQRecordFamily::Paged;

    f.selectToEdit = QT_TRANSLATE_NOOP("YVWhsTypeList", "Please select a warehouseType to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVWhsTypeList", "Please select a warehouse type to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVWhsTypeList", "Are you sure to delete a warehouse type?");
    f.deleted = QT_TRANSLATE_NOOP("YVWhsTypeList", "A warehouse type has been deleted successfully.");

    f.addTitle = QT_TRANSLATE_NOOP("YVWhsTypeAdd", "Add Warehouse Type");
    f.editTitle = QT_TRANSLATE_NOOP("YVWhsTypeAdd", "Edit Warehouse Type");
    f.added = QT_TRANSLATE_NOOP("YVWhsTypeAdd", "A warehouse type has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVWhsTypeAdd", "A warehouse type has been edited successfully.");
    // The type's number appears in the list but is not an input, so the user never types it. The
    // remark is placed in row 2, which leaves row 1 without an input.
    f.inputs = {YVQFieldSpec::line("whsTypeName", QT_TRANSLATE_NOOP("YVWhsTypeAdd", "Type Name"))
                    .at(0, 0)
                    .span(3)
                    .required()
                    .bytes(100)
                    .matching(kLine100)
                    .tip(QT_TRANSLATE_NOOP("YVWhsTypeAdd", "Please input name of the warehouse type.")),
                YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVWhsTypeAdd", "Detail"))
                    .at(2, 0)
                    .span(3)
                    .bytes(1024)
                    .tip(QT_TRANSLATE_NOOP("YVWhsTypeAdd", "Please input remark of the warehouse type."))};
    // A name of blanks is taken as typed.
    f.checks = {
        YVQCheckSpec::notEmpty("whsTypeName",
                               QT_TRANSLATE_NOOP("YVWhsTypeAdd", "Please input a warehouse type name"))
            .detailed(QT_TRANSLATE_NOOP(
                "YVWhsTypeAdd", "Warehosue type name can't be null,length limited in 100 characters."))
            .asTyped()};
    f.resetFocus = QStringLiteral("whsTypeName");
    f.dialogSize = QSize(400, 150);
    return f;
}

YVQRecordFamily warehouseList()
{
    // Describes a list to choose from, not to edit: it has no dialog, no add, edit or delete
    // requests and no messages, and refresh is its one action. Those members keep their defaults.
    YVQRecordFamily f;
    f.module = QStringLiteral("whs");
    // Its one action, "WHS_WAREHOUSELIST_REFRESH", is the same in every window that shows it.
    f.rightsWindow = QStringLiteral("WHS");
    f.rightsPane = QStringLiteral("WAREHOUSELIST");
    f.record = [] {
        return new WhsWarehouseInfo;
    };
    f.keyProperty = QStringLiteral("whsNo");
    // The alarm rules take the chosen warehouse under the name whsNo, both to load their rows and
    // to fill in a new rule, so this name has to stay the same in both descriptions.
    f.bound = {QStringLiteral("whsNo"), QStringLiteral("whsName")};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH")};
    f.columns = {
        YVQColumnSpec("whsNo", QT_TRANSLATE_NOOP("YVWhsList", "Warehouse Number")).wide(120),
        YVQColumnSpec("whsName", QT_TRANSLATE_NOOP("YVWhsList", "Warehouse name")).wide(90),
        YVQColumnSpec("stdName", QT_TRANSLATE_NOOP("YVWhsList", "Standard name")).wide(70),
        YVQColumnSpec("whsTypeName", QT_TRANSLATE_NOOP("YVWhsList", "Warehouse Type Name")).wide(80)};
    // Reads the same result and row class as warehouses(), but through its own request, without a
    // department to narrow it. Paged is not set, so the list is not split into pages.
    f.listGet = {QStringLiteral("YVWhsList_GetWhsList"), QStringLiteral("whsWarehouseInfoList")};
    return f;
}

YVQRecordFamily alarms()
{
    // The rows need WhsAlarmEntityInfo because the columns show whsName and entityName beside the
    // two limits.
    YVQRecordFamily f = alarmBase();
    f.record = [] {
        return new WhsAlarmEntityInfo;
    };
    return f;
}

YVQRecordFamily alarmDialog()
{
    // The dialog works on the rule itself, WhsAlarm, whose whsNo and entityNo are set through the
    // pickers of the base.
    YVQRecordFamily f = alarmBase();
    f.record = [] {
        return new WhsAlarm;
    };
    return f;
}

} // namespace YVWhsFamilies
