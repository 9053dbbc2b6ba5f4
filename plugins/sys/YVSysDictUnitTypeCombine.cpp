#include "YVSysDictUnitTypeCombine.h"

#include "CmnUnitType.h"

YVSysDictUnitTypeCombine::YVSysDictUnitTypeCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("unitType"), owner, parent)
{
    assemble(new YVSysUnitTypeList(QStringLiteral("unitType"), owner, this),
             new YVSysDictCmnUnitTypeDetail(owner, this));
}

YVQRecordFamily YVSysDictUnitTypeCombine::unitTypeFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("UNITTYPE_LIST");
    f.record = [] {
        return new CmnUnitType;
    };
    f.keyProperty = QStringLiteral("unitTypeCd");
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysDictUnitTypeAdd(owner, owner, mode, key);
    };
    f.columns = {
        {QStringLiteral("unitTypeCd"), QT_TRANSLATE_NOOP("YVSysUnitTypeList", "Unit Type Code")},
        {QStringLiteral("unitTypeName"), QT_TRANSLATE_NOOP("YVSysUnitTypeList", "Unit Type Name")},
        {QStringLiteral("unitTypeNameEn"), QT_TRANSLATE_NOOP("YVSysUnitTypeList", "Unit Type English Name")}};
    const QString listKey = QStringLiteral("cmnUnitTypeList");
    f.listGet = {QStringLiteral("YVSysUnitTypeList_GetUnitTypeInfoList"), listKey};
    f.listDelete = {QStringLiteral("YVSysUnitTypeList_DeleteUnitTypeInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysDictCmnUnitTypeDetail_GetCountryDetail"), listKey};
    f.dialogGet = {QStringLiteral("YVSysDictUnitTypeAdd_GetUnitTypeInfo"), listKey};
    f.dialogAdd = {QStringLiteral("YVSysDictUnitTypeAdd_AddUnitType"), QStringLiteral("cmnUnitType")};
    f.dialogEdit = {QStringLiteral("YVSysDictUnitTypeAdd_EditUnitType"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysUnitTypeList", "Please select a unit type to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysUnitTypeList", "Please select a unit type to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysUnitTypeList", "Are you sure to delete a unit type?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysUnitTypeList", "A unit type has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysDictCmnUnitTypeDetail", "Failed to get the unit type detail.");
    f.detailMargin = 6;
    f.detailFields = {{QStringLiteral("unitTypeCd"),
                       QT_TRANSLATE_NOOP("YVSysDictCmnUnitTypeDetail", "Unit Type Code"), 0, 0},
                      {QStringLiteral("unitTypeName"),
                       QT_TRANSLATE_NOOP("YVSysDictCmnUnitTypeDetail", "Unit Type Name"), 0, 2},
                      {QStringLiteral("unitTypeNameEn"),
                       QT_TRANSLATE_NOOP("YVSysDictCmnUnitTypeDetail", "UnitType Name_En"), 1, 0},
                      {QStringLiteral("unitTypeMemo"),
                       QT_TRANSLATE_NOOP("YVSysDictCmnUnitTypeDetail", "Memo"), 2, 0, 3, YVQFieldSpec::Memo}};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "Add Unit Type");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "Edit Unit Type");
    f.added = QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "A unitType has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "A unitType has been edited successfully.");
    f.inputs = {{QStringLiteral("unitTypeCd"), QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "Unit Type Code"), 0,
                 0, 1, YVQFieldSpec::Line, true, 6, QStringLiteral("^.{6}$"),
                 QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "Please input the unit type code."), true},
                {QStringLiteral("unitTypeName"), QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "Unit Type Name"),
                 1, 0, 1, YVQFieldSpec::Line, true, 100, QStringLiteral("^.{0,100}$"),
                 QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "Please input the unit type name.")},
                {QStringLiteral("unitTypeNameEn"),
                 QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "UnitType Name_En"), 2, 0, 1, YVQFieldSpec::Line,
                 false, 100, QStringLiteral("^.{0,100}$"),
                 QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "Please input the unit type Name_En.")},
                {QStringLiteral("unitTypeMemo"), QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "Memo"), 3, 0, 1,
                 YVQFieldSpec::Memo, false, 0, QString(),
                 QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "Please input the remark of the unitType.")}};
    f.checks = {
        {QStringLiteral("unitTypeCd"), YVQCheckSpec::ExactLength, 6, QString(),
         QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "Please update a unit type code set 6 characters."),
         QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "A unit type code can't be null,length is 6 characters.")},
        {QStringLiteral("unitTypeName"), YVQCheckSpec::NotEmpty, 0, QString(),
         QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "Please input a unit type name."),
         QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd",
                           "A unit type name can't be null,length limited in 100 characters.")}};
    f.resetFocus = QStringLiteral("unitTypeCd");
    return f;
}
