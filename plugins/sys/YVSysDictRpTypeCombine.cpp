#include "YVSysDictRpTypeCombine.h"

#include "PsnRpType.h"

YVSysDictRpTypeCombine::YVSysDictRpTypeCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("RpType"), owner, parent)
{
    assemble(new YVSysRpTypeList(QStringLiteral("RpType"), owner, this), new YVSysDictRpTypeDetail(owner, this));
}

YVQRecordFamily YVSysDictRpTypeCombine::rpTypeFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("RPTYPE_LIST");
    f.record = [] { return new PsnRpType; };
    f.keyProperty = QStringLiteral("rpTypeCd");
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysDictRpTypeAdd(owner, owner, mode, key);
    };
    f.columns = {{QStringLiteral("rpTypeCd"), QT_TRANSLATE_NOOP("YVSysRpTypeList", "Rp Type Code")},
                 {QStringLiteral("rpTypeName"), QT_TRANSLATE_NOOP("YVSysRpTypeList", "Rp Type Name")},
                 {QStringLiteral("rpTypeNameEn"), QT_TRANSLATE_NOOP("YVSysRpTypeList", "Rp Type English Name")}};
    // The crew module reads the same list; the add answers with the stored record under it too.
    const QString listKey = QStringLiteral("psnRpTypeList");
    f.listGet = {QStringLiteral("YVSysRpTypeList_GetRpTypeInfoList"), listKey};
    f.listDelete = {QStringLiteral("YVSysRpTypeList_DeleteRpTypeInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysDictRpTypeDetail_GetRpTypeDetail"), listKey};
    f.dialogGet = {QStringLiteral("YVSysDictRpTypeAdd_GetRpTypeInfo"), listKey};
    f.dialogAdd = {QStringLiteral("YVSysDictRpTypeAdd_AddRpType"), listKey};
    f.dialogEdit = {QStringLiteral("YVSysDictRpTypeAdd_EditRpType"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysRpTypeList", "Please select a Rp type to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysRpTypeList", "Please select a Rp type to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysRpTypeList", "Are you sure to delete a Rp type?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysRpTypeList", "A Rp type has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysDictRpTypeDetail", "Failed to get the Rp type detail.");
    f.detailFields = {
        {QStringLiteral("rpTypeCd"), QT_TRANSLATE_NOOP("YVSysDictRpTypeDetail", "Rp Type Code"), 0, 0},
        {QStringLiteral("rpTypeName"), QT_TRANSLATE_NOOP("YVSysDictRpTypeDetail", "Rp Type Name"), 0, 2},
        {QStringLiteral("rpTypeNameEn"), QT_TRANSLATE_NOOP("YVSysDictRpTypeDetail", "Rp Type Name_En"), 1, 0},
        {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysDictRpTypeDetail", "Memo"), 2, 0, 3, YVQFieldSpec::Memo}};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "Add Rp Type");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "Edit Rp Type");
    f.added = QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "A RpType has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "A RpType has been edited successfully.");
    f.inputs = {
        {QStringLiteral("rpTypeCd"), QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "Rp Type Code"), 0, 0, 1,
         YVQFieldSpec::Line, true, 6, QStringLiteral("^.{6}$"),
         QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "Please input the Rp type code."), true},
        {QStringLiteral("rpTypeName"), QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "Rp Type Name"), 1, 0, 1,
         YVQFieldSpec::Line, true, 100, QStringLiteral("^.{0,100}$"),
         QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "Please input the Rp type name.")},
        {QStringLiteral("rpTypeNameEn"), QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "RpType Name_En"), 2, 0, 1,
         YVQFieldSpec::Line, false, 100, QStringLiteral("^.{0,100}$"),
         QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "Please input the Rp type Name_En.")},
        {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "Memo"), 3, 0, 1, YVQFieldSpec::Memo, false,
         0, QString(), QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "Please input the remark of the RpType.")}};
    f.checks = {
        {QStringLiteral("rpTypeCd"), YVQCheckSpec::ExactLength, 6, QString(),
         QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "Please update a Rp type code set 6 characters."),
         QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "A Rp Type code can't be null,length is 6 characters.")},
        {QStringLiteral("rpTypeName"), YVQCheckSpec::NotEmpty, 0, QString(),
         QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "Please input a Rp type name."),
         QT_TRANSLATE_NOOP("YVSysDictRpTypeAdd", "A Rp type name can't be null,length limited in 100 characters.")}};
    f.resetFocus = QStringLiteral("rpTypeCd");
    f.options = YVQRecordFamily::AddWithoutBaseline;
    return f;
}
