/*
 * Defines the unit types dictionary for the settings window by describing it in one place.
 * unitTypeFamily() gathers the record factory, the key property, the operation names, the texts,
 * the layouts and the checks, and the list, detail and dialog each start from their own copy. The
 * combine's constructor makes the two panes, and the factory in the family makes the dialog when
 * one is needed. The memo is held in the property unitTypeMemo, not memo as in the other
 * dictionaries, so field lists cannot be copied across unchanged.
 */
#include "YVSysDictUnitTypeCombine.h"

#include "CmnUnitType.h"
#include "YVQRecordFamily.h"

YVSysDictUnitTypeCombine::YVSysDictUnitTypeCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("unitType"), owner, parent)
{
    // The name unitType is the one already given to the base, here with a small first letter. The
    // two panes may be constructed in either order, so neither can depend on the other.
    assemble(new YVSysUnitTypeList(QStringLiteral("unitType"), owner, this),
             new YVSysDictCmnUnitTypeDetail(owner, this));
}

// Nothing is cached: each call creates the strings, lists and lambdas again and returns them by
// value. Callers may change their result freely.
YVQRecordFamily YVSysDictUnitTypeCombine::unitTypeFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("UNITTYPE_LIST");
    // The factory returns a new CmnUnitType each time, so records made through it never share an
    // object.
    f.record = [] {
        return new CmnUnitType;
    };
    f.keyProperty = QStringLiteral("unitTypeCd");
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysDictUnitTypeAdd(owner, owner, mode, key);
    };
    // These three properties reappear in the detail and the inputs. unitTypeMemo is left out here,
    // so the list does not show it.
    f.columns = {
        {QStringLiteral("unitTypeCd"), QT_TRANSLATE_NOOP("YVSysUnitTypeList", "Unit Type Code")},
        {QStringLiteral("unitTypeName"), QT_TRANSLATE_NOOP("YVSysUnitTypeList", "Unit Type Name")},
        {QStringLiteral("unitTypeNameEn"), QT_TRANSLATE_NOOP("YVSysUnitTypeList", "Unit Type English Name")}};
    // One constant keeps the three reads on the same key. The add has its own, cmnUnitType, and
    // delete and edit pass an empty QString in that position.
    const QString listKey = QStringLiteral("cmnUnitTypeList");
    f.listGet = {QStringLiteral("YVSysUnitTypeList_GetUnitTypeInfoList"), listKey};
    f.listDelete = {QStringLiteral("YVSysUnitTypeList_DeleteUnitTypeInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysDictCmnUnitTypeDetail_GetCountryDetail"), listKey};
    f.dialogGet = {QStringLiteral("YVSysDictUnitTypeAdd_GetUnitTypeInfo"), listKey};
    f.dialogAdd = {QStringLiteral("YVSysDictUnitTypeAdd_AddUnitType"), QStringLiteral("cmnUnitType")};
    f.dialogEdit = {QStringLiteral("YVSysDictUnitTypeAdd_EditUnitType"), QString()};

    // The list texts use the context YVSysUnitTypeList, the detail texts
    // YVSysDictCmnUnitTypeDetail and the dialog texts YVSysDictUnitTypeAdd. Moving a text to
    // another class means changing its context too, or its translation is no longer found.
    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysUnitTypeList", "Please select a unit type to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysUnitTypeList", "Please select a unit type to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysUnitTypeList", "Are you sure to delete a unit type?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysUnitTypeList", "A unit type has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysDictCmnUnitTypeDetail", "Failed to get the unit type detail.");
    f.detailFailureFocus = QStringLiteral("unitTypeCd");
    f.detailMargin = 6;
    f.detailFields = {
        YVQFieldSpec::line("unitTypeCd", QT_TRANSLATE_NOOP("YVSysDictCmnUnitTypeDetail", "Unit Type Code"))
            .at(0, 0),
        YVQFieldSpec::line("unitTypeName", QT_TRANSLATE_NOOP("YVSysDictCmnUnitTypeDetail", "Unit Type Name"))
            .at(0, 2),
        YVQFieldSpec::line("unitTypeNameEn",
                           QT_TRANSLATE_NOOP("YVSysDictCmnUnitTypeDetail", "UnitType Name_En"))
            .at(1, 0),
        YVQFieldSpec::memo("unitTypeMemo", QT_TRANSLATE_NOOP("YVSysDictCmnUnitTypeDetail", "Memo"))
            .at(2, 0)
            .span(3)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "Add Unit Type");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "Edit Unit Type");
    f.added = QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "A unitType has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "A unitType has been edited successfully.");
    // The code is limited to exactly six characters by its pattern, and it alone is marked as key
    // input. Both name inputs accept up to 100 characters, so 100 match and 101 do not; only the
    // first of them is required.
    f.inputs = {
        YVQFieldSpec::line("unitTypeCd", QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "Unit Type Code"))
            .at(0, 0)
            .required()
            .bytes(6)
            .matching("^.{6}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "Please input the unit type code."))
            .keyInput(),
        YVQFieldSpec::line("unitTypeName", QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "Unit Type Name"))
            .at(1, 0)
            .required()
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "Please input the unit type name.")),
        YVQFieldSpec::line("unitTypeNameEn", QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "UnitType Name_En"))
            .at(2, 0)
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "Please input the unit type Name_En.")),
        YVQFieldSpec::memo("unitTypeMemo", QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "Memo"))
            .at(3, 0)
            .tip(QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "Please input the remark of the unitType."))};
    // The code check covers the empty case as well, because a length of 0 is not 6. The name needs
    // a check of its own, as its pattern lets an empty text through.
    f.checks = {
        YVQCheckSpec::exactLength(
            "unitTypeCd", 6,
            QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "Please update a unit type code set 6 characters."))
            .detailed(QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd",
                                        "A unit type code can't be null,length is 6 characters.")),
        YVQCheckSpec::notEmpty("unitTypeName",
                               QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd", "Please input a unit type name."))
            .detailed(QT_TRANSLATE_NOOP("YVSysDictUnitTypeAdd",
                                        "A unit type name can't be null,length limited in 100 characters."))};
    f.resetFocus = QStringLiteral("unitTypeCd");
    // The first line sets the value and the second adds to it, so AddWithoutBaseline and
    // SharedByAllCompanies both hold in the result.
    f.options = YVQRecordFamily::AddWithoutBaseline;
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

namespace {

// Nothing refers to this object by name; it is there for what its constructor does at load time. A
// renamed or replaced list, detail or dialog class has to be changed here too.
const YVSysFamilyJoin<YVSysUnitTypeList, YVSysDictCmnUnitTypeDetail, YVSysDictUnitTypeAdd>
    joinUnitTypes(&YVSysDictUnitTypeCombine::unitTypeFamily);

} // namespace
