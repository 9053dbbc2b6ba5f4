#include "YVSysSpecEntityCombine.h"

#include "CmnEntity.h"

YVSysSpecEntityCombine::YVSysSpecEntityCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("whsEntity"), owner, parent)
{
    assemble(new YVSysSpecWhsEntityList(QStringLiteral("whsEntity"), owner, this),
             new YVSysSpecWhsEntityDetail(owner, this));
}

namespace {

YVQFieldSpec editableField(YVQFieldSpec field)
{
    field.editable = true;
    return field;
}

} // namespace

YVQRecordFamily YVSysSpecEntityCombine::entityFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("ENTITY_LIST");
    f.record = [] {
        return new CmnEntity;
    };
    f.keyProperty = QStringLiteral("entityNo");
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
    f.detailFields = {editableField({QStringLiteral("entityNo"),
                                     QT_TRANSLATE_NOOP("YVSysSpecWhsEntityDetail", "EntityNo"), 0, 0}),
                      editableField({QStringLiteral("orgCpnInfoNo"),
                                     QT_TRANSLATE_NOOP("YVSysSpecWhsEntityDetail", "OrgCpnInfo"), 0, 2}),
                      editableField({QStringLiteral("entityRealNo"),
                                     QT_TRANSLATE_NOOP("YVSysSpecWhsEntityDetail", "EntityRealNo"), 1, 0}),
                      editableField({QStringLiteral("entityName"),
                                     QT_TRANSLATE_NOOP("YVSysSpecWhsEntityDetail", "EntityName"), 2, 0, 3}),
                      editableField({QStringLiteral("entityType"),
                                     QT_TRANSLATE_NOOP("YVSysSpecWhsEntityDetail", "EntityType"), 3, 0, 3}),
                      editableField({QStringLiteral("memo"),
                                     QT_TRANSLATE_NOOP("YVSysSpecWhsEntityDetail", "EntityMemo"), 4, 0})};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "Add Whs Entity Info");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "Edit Whs Entity Info");
    f.added = QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "A WhsEntity has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "A WhsEntity has been edited successfully.");
    f.inputs = {{QStringLiteral("orgCpnInfoNo"), QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "OrgCpnInfo"), 0,
                 0, 1, YVQFieldSpec::Line, false, 0, QString(),
                 QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "Please input the OrgCpnInfo.")},
                {QStringLiteral("entityRealNo"), QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "EntityRealNo"),
                 0, 2, 1, YVQFieldSpec::Line, false, 0, QString(),
                 QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "Please input the EntityRealNo")},
                {QStringLiteral("entityName"), QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "EntityName"), 1, 0,
                 3, YVQFieldSpec::Line, false, 0, QString(),
                 QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "Please input the EntityName")},
                {QStringLiteral("entityType"), QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "EntityType"), 2, 0,
                 3, YVQFieldSpec::Line, false, 0, QString(),
                 QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "Please input the EntityType")},
                {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "EntityMemo"), 3, 0, 3,
                 YVQFieldSpec::Memo, false, 0, QString(),
                 QT_TRANSLATE_NOOP("YVSysSpecWhsEntityAdd", "Please input the EntityMemo")}};
    f.resetFocus = QStringLiteral("entityName");
    f.dialogSize = QSize(400, 150);
    f.options = YVQRecordFamily::DetailFailureOneLine;
    return f;
}
