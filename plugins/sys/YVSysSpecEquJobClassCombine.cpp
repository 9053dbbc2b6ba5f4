/*
 * Builds the settings node for job classes: a list with a detail pane, and a dialog whose unit
 * boxes are narrowed by unit type. jobClassFamily() describes the columns, requests, fields and
 * checks for the list and the dialog. The detail uses jobClassDetailFamily(), which takes that
 * same description and swaps the record type, because its pane shows unit names that come with the
 * info record. A save in the dialog leaves it through equJobClassUpdatedSignal.
 */
#include "YVSysSpecEquJobClassCombine.h"

#include "CmnUnit.h"
#include "EquJobClass.h"
#include "EquJobClassInfo.h"
#include "YVQRecordFamily.h"

namespace {
// All units come in one answer; a box offers those whose type is exactly its own, and a stored unit
// outside that set too, so an edit shows it and saves it unchanged.
YVQLookupSpec units(const char *unitType)
{
    // The four unit boxes get the same request name and answer key from here and differ just in
    // the type they filter on; keep the request identical, since one answer serves them. With
    // "100007" a box offers units whose unitTypeCd equals that text, and a unit of type "100006"
    // appears there only if the record already stores it. QLatin1String does not copy its
    // characters, which suits the string literals passed in.
    return YVQLookupSpec({QStringLiteral("YVSysSpecEquJobClassAdd_GetUnit"), QStringLiteral("cmnUnitList")})
        .of<CmnUnit>(QStringLiteral("unitNo"), QStringLiteral("unitName"))
        .onlyWhere(QStringLiteral("unitTypeCd"), QLatin1String(unitType))
        .keepingStored();
}
// One to ten digits, then optionally a point with one to five digits. "0", "12" and "12.34567"
// match; ".5", "12.", "-1" and "1.234567" do not. The point is fixed, so a decimal comma is
// refused whatever the user's locale. The six interval amounts of the dialog share this pattern.
const QString kJobClassDecimal = QStringLiteral("^([0-9]{1,10})(\\.[0-9]{1,5})?$");
} // namespace

// These pointers to literals are set before any constructor of a static object runs, so the
// description can be built during program start without meeting a null type. Each type serves two
// boxes: the unit of the cycle and the unit of the tolerance.
const char *const YVSysSpecEquJobClassAdd::TimeUnitType = "100007";
const char *const YVSysSpecEquJobClassAdd::DateUnitType = "100006";

YVSysSpecEquJobClassCombine::YVSysSpecEquJobClassCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("EquJobClass"), owner, parent)
{
    // The two panes do not share a description: the list takes jobClassFamily() in its
    // constructor, while the detail takes the variant with the info record.
    assemble(new YVSysSpecEquJobClassList(QStringLiteral("EquJobClass"), owner, this),
             new YVSysSpecEquJobClassDetail(owner, this));
}

// Describes the node for the list and the dialog, and is the base that jobClassDetailFamily()
// alters. A new property shown in the detail therefore goes in here, but has to exist on
// EquJobClassInfo, whereas list columns and dialog inputs are named after properties of
// EquJobClass.
YVQRecordFamily YVSysSpecEquJobClassCombine::jobClassFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("JOBCLASS_LIST");
    // Makes a new EquJobClass on each call. The detail replaces this factory, so it holds for the
    // list and the dialog.
    f.record = [] {
        return new EquJobClass;
    };
    f.keyProperty = QStringLiteral("jobClassCd");
    // Stored for later and not run here, which keeps the dialog's own call of jobClassFamily()
    // from recursing. The key travels as a QString, becomes a QVariant for the constructor and is
    // turned back into text there.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysSpecEquJobClassAdd(owner, owner, mode, key);
    };
    f.columns = {
        {QStringLiteral("jobClassCd"), QT_TRANSLATE_NOOP("YVSysSpecEquJobClassList", "JobClass Code")},
        {QStringLiteral("jobClassName"), QT_TRANSLATE_NOOP("YVSysSpecEquJobClassList", "JobClass Name")},
        {QStringLiteral("jobClassNameEn"),
         QT_TRANSLATE_NOOP("YVSysSpecEquJobClassList", "JobClass English Name")}};
    f.listGet = {QStringLiteral("YVSysSpecEquJobClassList_GetEquJobClassList"),
                 QStringLiteral("equJobClassList")};
    f.listDelete = {QStringLiteral("YVSysSpecEquJobClassList_DeleteEquJobClassInfo"), QString()};
    // The answer key differs from the one of the list and the dialog load, equJobClassList, in
    // step with the different record type the detail reads.
    f.detailGet = {QStringLiteral("YVSysSpecEquJobClassDetail_GetEquJobClassDetail"),
                   QStringLiteral("equJobClassInfoList")};
    f.dialogGet = {QStringLiteral("YVSysSpecEquJobClassAdd_GetJobClassInfo"),
                   QStringLiteral("equJobClassList")};
    f.dialogAdd = {QStringLiteral("YVSysSpecEquJobClassAdd_AddEquJobClass"), QStringLiteral("equJobClass")};
    f.dialogEdit = {QStringLiteral("YVSysSpecEquJobClassAdd_EditEquJobClass"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysSpecEquJobClassList", "Please select a equ job Class to edit.");
    f.selectToDelete =
        QT_TRANSLATE_NOOP("YVSysSpecEquJobClassList", "Please select a equ job Class to delete.");
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVSysSpecEquJobClassList", "Are you sure to delete a equ job Class?");
    f.deleted =
        QT_TRANSLATE_NOOP("YVSysSpecEquJobClassList", "A equ job Class has been deleted successfully.");

    f.detailFailure =
        QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "Failed to get the EquJobClass  detail .");
    f.detailFailureFocus = QStringLiteral("jobClassName");
    f.detailMargin = 6;
    // The units appear here through their UnitName properties, while the dialog edits the plain
    // Unit properties, whose values are unit numbers. Positions are explicit, two fields to a row
    // at columns 0 and 2, so a field put in the middle means renumbering those after it.
    f.detailFields = {
        YVQFieldSpec::line("jobClassCd", QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "EquJob Class CD"))
            .at(0, 0),
        YVQFieldSpec::line("jobClassName",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "EquJob Class Name"))
            .at(0, 2),
        YVQFieldSpec::line("jobClassTimeFerr",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "JobClass TimeFerr"))
            .at(1, 0),
        YVQFieldSpec::line("jobClassDateFerr",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "JobClass DateFerr"))
            .at(1, 2),
        YVQFieldSpec::line("jobClassTimeBerr",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "JobClass TimeBerr"))
            .at(2, 0),
        YVQFieldSpec::line("jobClassDateBerr",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "JobClass DateBerr"))
            .at(2, 2),
        YVQFieldSpec::line("jobClassTimeErrUnitName",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "JobClass Time Err Unit Name"))
            .at(3, 0),
        YVQFieldSpec::line("jobClassDateErrUnitName",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "JobClass Date Err Unit Name"))
            .at(3, 2),
        YVQFieldSpec::line("jobClassTimeCycle",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "JobClass TimeCycle"))
            .at(4, 0),
        YVQFieldSpec::line("jobClassTimeCycleUnitName",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "JobClass TimeCycleUnit"))
            .at(4, 2),
        YVQFieldSpec::line("jobClassDateCycle",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "JobClass DateCycle"))
            .at(5, 0),
        YVQFieldSpec::line("jobClassDateCycleUnitName",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "JobClass DateCycleUnit"))
            .at(5, 2),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysSpecEquJobClassDetail", "Memo")).at(6, 0).span(3)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Add EquJob Class");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Edit EquJob Class");
    f.added = QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "A equjob class has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "A equjob class has been edited successfully.");
    // Cells run in reading order, two to a row, with the memo alone on row 7. The time tolerances,
    // forward and backward, share one unit box, and so do the date tolerances, while each cycle
    // has a unit box of its own; that gives six amounts and four boxes. The limit of one character
    // for the code is repeated in its byte limit, pattern, tip and exactLength check, so a longer
    // code means changing them together.
    f.inputs = {
        YVQFieldSpec::line("jobClassCd", QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "EquJob Class CD"))
            .at(0, 0)
            .required()
            .bytes(1)
            .matching("^.{1}$")
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the EquJobClass CD(1 bit)."))
            .keyInput(),
        YVQFieldSpec::line("jobClassName", QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "EquJob Class Name"))
            .at(0, 2)
            .required()
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the EquJob Class Name.")),
        YVQFieldSpec::line("jobClassNameEn",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "EquJob Class Name_En"))
            .at(1, 0)
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the EquJob Class Name_En.")),
        YVQFieldSpec::line("jobClassTimeFerr",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "JobClass TimeFerr"))
            .at(1, 2)
            .required()
            .matching(kJobClassDecimal)
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the JobClass TimeFerr.")),
        YVQFieldSpec::line("jobClassTimeBerr",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "JobClass TimeBerr"))
            .at(2, 0)
            .required()
            .matching(kJobClassDecimal)
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the JobClass TimeBerr.")),
        YVQFieldSpec::combo("jobClassTimeErrUnit",
                            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "JobClass TimeErrUnit "))
            .at(2, 2)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the JobClass TimeErrUnit."))
            .choices(units(YVSysSpecEquJobClassAdd::TimeUnitType)),
        YVQFieldSpec::line("jobClassDateFerr",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "JobClass DateFerr"))
            .at(3, 0)
            .required()
            .matching(kJobClassDecimal)
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the JobClass DateFerr.")),
        YVQFieldSpec::line("jobClassDateBerr",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "JobClass DateBerr"))
            .at(3, 2)
            .required()
            .matching(kJobClassDecimal)
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the JobClass DateBerr.")),
        YVQFieldSpec::combo("jobClassDateErrUnit",
                            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "JobClass DateErrUnit"))
            .at(4, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the JobClass DateErrUnit."))
            .choices(units(YVSysSpecEquJobClassAdd::DateUnitType)),
        YVQFieldSpec::line("jobClassTimeCycle",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "JobClass TimeCycle"))
            .at(4, 2)
            .required()
            .matching(kJobClassDecimal)
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the JobClass TimeCycle.")),
        YVQFieldSpec::combo("jobClassTimeCycleUnit",
                            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "JobClass TimeCycleUnit"))
            .at(5, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the JobClass TimeCycleUnit."))
            .choices(units(YVSysSpecEquJobClassAdd::TimeUnitType)),
        YVQFieldSpec::line("jobClassDateCycle",
                           QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "JobClass DateCycle"))
            .at(5, 2)
            .required()
            .matching(kJobClassDecimal)
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the JobClass DateCycle.")),
        YVQFieldSpec::combo("jobClassDateCycleUnit",
                            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "JobClass DateCycleUnit"))
            .at(6, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the JobClass DateCycleUnit."))
            .choices(units(YVSysSpecEquJobClassAdd::DateUnitType)),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Memo"))
            .at(7, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input the memo."))};
    // The checks for a missing value follow the order of the form and stand ahead of the six
    // checks that pair an amount with its unit. Those six name the unit field first and the amount
    // second; both are plain strings, so the compiler would not notice a swap. Each tolerance unit
    // appears twice, once with Ferr and once with Berr, so a change of one unit bears on two
    // amounts. Cycles carry asCycle() and tolerances do not.
    f.checks = {
        YVQCheckSpec::exactLength(
            "jobClassCd", 1,
            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please update a EquJobClass CD set 1 characters."))
            .detailed(QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd",
                                        "A EquJobClass CD can't be null,length is 1 characters.")),
        YVQCheckSpec::notEmpty("jobClassName", QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd",
                                                                 "Please input a equ job class name.")),
        YVQCheckSpec::notEmpty(
            "jobClassTimeFerr",
            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input a equ job class time ferr.")),
        YVQCheckSpec::notEmpty(
            "jobClassTimeBerr",
            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input a equ job class time berr.")),
        YVQCheckSpec::notEmpty(
            "jobClassTimeErrUnit",
            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please select a equ job class time err unit.")),
        YVQCheckSpec::notEmpty(
            "jobClassDateFerr",
            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input a equ job class date ferr.")),
        YVQCheckSpec::notEmpty(
            "jobClassDateBerr",
            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input a equ job class date berr.")),
        YVQCheckSpec::notEmpty(
            "jobClassDateErrUnit",
            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please select a equ job class date err unit.")),
        YVQCheckSpec::notEmpty(
            "jobClassTimeCycle",
            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input a equ job class time cycle.")),
        YVQCheckSpec::notEmpty(
            "jobClassTimeCycleUnit",
            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please select a equ job class time cycle unit.")),
        YVQCheckSpec::notEmpty(
            "jobClassDateCycle",
            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please input a equ job class date cycle.")),
        YVQCheckSpec::notEmpty(
            "jobClassDateCycleUnit",
            QT_TRANSLATE_NOOP("YVSysSpecEquJobClassAdd", "Please select a equ job class date cycle unit.")),
        // The jobs of the class take its cycles and tolerances, in units that give a length.
        YVQCheckSpec::lengthOfTime("jobClassTimeCycleUnit", "jobClassTimeCycle").asCycle(),
        YVQCheckSpec::lengthOfTime("jobClassDateCycleUnit", "jobClassDateCycle").asCycle(),
        YVQCheckSpec::lengthOfTime("jobClassTimeErrUnit", "jobClassTimeFerr"),
        YVQCheckSpec::lengthOfTime("jobClassTimeErrUnit", "jobClassTimeBerr"),
        YVQCheckSpec::lengthOfTime("jobClassDateErrUnit", "jobClassDateFerr"),
        YVQCheckSpec::lengthOfTime("jobClassDateErrUnit", "jobClassDateBerr")};
    // Names an input from the list above, so renaming the code field means changing it here too.
    f.resetFocus = QStringLiteral("jobClassCd");
    f.dialogSize = QSize(600, 400);
    // A plain assignment, so it replaces whatever options a new family starts with. It has to come
    // before the next line; the other way round it would wipe out SharedByAllCompanies.
    f.options = YVQRecordFamily::EditSendsKey;
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

namespace {
// Derives the detail's description from the shared one, so that requests, fields and texts stay in
// one place and the record type is the sole difference.
YVQRecordFamily jobClassDetailFamily()
{
    YVQRecordFamily f = YVSysSpecEquJobClassCombine::jobClassFamily();
    // The detail fields name properties such as jobClassTimeCycleUnitName, which the info record
    // supplies.
    f.record = [] {
        return new EquJobClassInfo;
    };
    return f;
}
} // namespace

// Defined here and not inline in the header because jobClassDetailFamily() is local to this file.
// staticMetaObject is passed explicitly since a virtual metaObject() call made while the base is
// being constructed would not yet give this class.
YVSysSpecEquJobClassDetail::YVSysSpecEquJobClassDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVSysDetailBase(staticMetaObject, owner, parent, jobClassDetailFamily())
{}

// Hands the shared description to the base unchanged, so the dialog works on EquJobClass, with
// unit numbers and not unit names.
YVSysSpecEquJobClassAdd::YVSysSpecEquJobClassAdd(YVQAppWinBase *owner, QWidget *parent, int mode,
                                                 const QVariant &key)
    : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(),
                      YVSysSpecEquJobClassCombine::jobClassFamily())
{
    // Connects signal to signal: a listener on the dialog gets the key and the mode of the save
    // without a slot in between.
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysSpecEquJobClassAdd::equJobClassUpdatedSignal);
}

namespace {

// The list and the dialog are joined together because they use the same description. The objects
// stand at the end of the file, after the strings and functions they depend on, since static
// objects in one file are constructed from top to bottom.
const YVSysFamilyJoin<YVSysSpecEquJobClassList, YVSysSpecEquJobClassAdd>
    joinJobClasses(&YVSysSpecEquJobClassCombine::jobClassFamily);
// Joined apart from the other two, with the function its constructor also uses; naming
// jobClassFamily here would pair the detail with EquJobClass instead of the info record.
const YVSysFamilyJoin<YVSysSpecEquJobClassDetail> joinJobClassDetails(&jobClassDetailFamily);

} // namespace
