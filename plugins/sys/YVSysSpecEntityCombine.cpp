/*
 * Describes a warehouse entity as one record family and builds the settings page that shows the
 * entities with the selected one's detail. List, detail and dialog are configured from
 * entityFamily(), which holds their texts, requests, fields and the one check made on input. The
 * page creates the list and the detail, and the dialog is created on demand through the function
 * stored in the family. A constant at the end joins the three classes to the family function.
 */
#include "YVSysSpecEntityCombine.h"

#include "CmnEntity.h"
#include "YVQRecordFamily.h"

YVSysSpecEntityCombine::YVSysSpecEntityCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("whsEntity"), owner, parent)
{
    // Created here because the base does not know the concrete classes. With the page as parent,
    // both are deleted along with it.
    assemble(new YVSysSpecWhsEntityList(QStringLiteral("whsEntity"), owner, this),
             new YVSysSpecWhsEntityDetail(owner, this));
}

YVQRecordFamily YVSysSpecEntityCombine::entityFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("ENTITY_LIST");
    // Each call makes a new, empty record for the caller, so no two users of the family work on
    // the same object.
    f.record = [] {
        return new CmnEntity;
    };
    // The key is entityNo, not entityRealNo. The detail shows both, but the dialog offers only
    // entityRealNo for input, so the key cannot be changed there.
    f.keyProperty = QStringLiteral("entityNo");
    // Kept as a function so that no dialog exists until one is needed; owner serves both as
    // application window and as parent widget.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysSpecWhsEntityAdd(owner, owner, mode, key);
    };
    f.columns = {
        {QStringLiteral("entityRealNo"), QT_TRANSLATE_NOOP("YVSysSpecWhsEntityList", "entityRealNo")},
        {QStringLiteral("entityName"), QT_TRANSLATE_NOOP("YVSysSpecWhsEntityList", "entityName")},
        {QStringLiteral("entityType"), QT_TRANSLATE_NOOP("YVSysSpecWhsEntityList", "entityType")}};
    // The list, the detail and the edit's load carry the entities under the key the server and the
    // other warehouse windows use for them.
    const QString listKey = QStringLiteral("cmnEntityList");
    f.listGet = {QStringLiteral("YVSysSpecWhsEntityList_GetWhsList"), listKey};
    f.listDelete = {QStringLiteral("YVSysSpecWhsEntityList_DeleteWhsEntityInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysSpecWhsEntityDetail_GetDetail"), listKey};
    f.dialogGet = {QStringLiteral("YVSysSpecWhsEntityAdd_GetWhsEntityInfo"), listKey};
    // Adding uses the singular cmnEntity for its one record, unlike the list key shared by the
    // three requests that read.
    f.dialogAdd = {QStringLiteral("YVSysSpecWhsEntityAdd_AddWhsEntity"), QStringLiteral("cmnEntity")};
    f.dialogEdit = {QStringLiteral("YVSysSpecWhsEntityAdd_EditWhsEntity"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysSpecWhsEntityList",
                                       "Please select a company whs entity information  to edit.");
    f.selectToDelete =
        QT_TRANSLATE_NOOP("YVSysSpecWhsEntityList", "Please select a warehouse entity to delete.");
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVSysSpecWhsEntityList", "Are you sure to delete a warehouse entity?");
    f.deleted =
        QT_TRANSLATE_NOOP("YVSysSpecWhsEntityList", "A company entity info been deleted successfully.");

    f.detailFailure =
        QT_TRANSLATE_NOOP("YVSysSpecWhsEntityDetail", "Failed to get the warehouse entity detail.");
    f.detailMargin = 6;
    // Ordinary line edits: what is typed there is not sent anywhere.
    f.detailFields = {
        YVQFieldSpec::line("entityNo", QT_TRANSLATE_NOOP("YVSysSpecWhsEntityDetail", "EntityNo"))
            .at(0, 0)
            .leftEditable(),
        YVQFieldSpec::line("orgCpnInfoNo", QT_TRANSLATE_NOOP("YVSysSpecWhsEntityDetail", "OrgCpnInfo"))
            .at(0, 2)
            .leftEditable(),
        YVQFieldSpec::line("entityRealNo", QT_TRANSLATE_NOOP("YVSysSpecWhsEntityDetail", "EntityRealNo"))
            .at(1, 0)
            .leftEditable(),
        YVQFieldSpec::line("entityName", QT_TRANSLATE_NOOP("YVSysSpecWhsEntityDetail", "EntityName"))
            .at(2, 0)
            .span(3)
            .leftEditable(),
        YVQFieldSpec::line("entityType", QT_TRANSLATE_NOOP("YVSysSpecWhsEntityDetail", "EntityType"))
            .at(3, 0)
            .span(3)
            .leftEditable(),
        YVQFieldSpec::line("memo", QT_TRANSLATE_NOOP("YVSysSpecWhsEntityDetail", "EntityMemo"))
            .at(4, 0)
            .leftEditable()};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "Add Whs Entity Info");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "Edit Whs Entity Info");
    f.added = QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "A WhsEntity has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "A WhsEntity has been edited successfully.");
    // None of these inputs is marked required or given a length limit or pattern; the type is the
    // one value checked before saving. Type and memo are marked to keep their text on a reset,
    // while the company, the real number and the name are not, which suits entering several
    // entities of one type in a row.
    f.inputs = {YVQFieldSpec::line("orgCpnInfoNo", QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "OrgCpnInfo"))
                    .at(0, 0)
                    .tip(QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "Please input the OrgCpnInfo.")),
                YVQFieldSpec::line("entityRealNo", QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "EntityRealNo"))
                    .at(0, 2)
                    .tip(QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "Please input the EntityRealNo")),
                YVQFieldSpec::line("entityName", QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "EntityName"))
                    .at(1, 0)
                    .span(3)
                    .tip(QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "Please input the EntityName")),
                YVQFieldSpec::line("entityType", QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "EntityType"))
                    .at(2, 0)
                    .span(3)
                    .tip(QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "Please input the EntityType"))
                    .keptOnReset(),
                YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "EntityMemo"))
                    .at(3, 0)
                    .span(3)
                    .tip(QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "Please input the EntityMemo"))
                    .keptOnReset()};
    // The type names the catalogue the entity's number is of, as the server holds it.
    f.checks = {YVQCheckSpec::matches(
        "entityType", QStringLiteral("030001|030002|030003"),
        QT_TRANSLATE_NOOP(
            "YVSysSpecWhsEntityAdd",
            "Material Type must be 030001 (a spare part), 030002 (a tool) or 030003 (a material)."))};
    // Focus goes to the name although it is the third input, not the first.
    f.resetFocus = QStringLiteral("entityName");
    f.dialogSize = QSize(400, 150);
    // Assigned, not added, so this is the only option the family carries. Unlike the certificate
    // families, it does not set SharedByAllCompanies.
    f.options = YVQRecordFamily::DetailFailureOneLine;
    return f;
}

namespace {

// Never referred to by name; constructing it is the whole purpose. The function pointer has to
// stay in step with the three classes, which must all belong to the entity family.
const YVSysFamilyJoin<YVSysSpecWhsEntityList, YVSysSpecWhsEntityDetail, YVSysSpecWhsEntityAdd>
    joinWarehouseEntities(&YVSysSpecEntityCombine::entityFamily);

} // namespace
