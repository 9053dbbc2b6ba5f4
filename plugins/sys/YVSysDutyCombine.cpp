/*
 * Describes ship duties in one YVQRecordFamily and gives that description to a list pane, a detail
 * pane and an add or edit dialog. dutyFamily() builds it anew on each call; the list and the
 * dialog take it as it is, while the detail pane takes a variant with another record type. The
 * window hands its two panes to assemble(), and the dialog is created through the factory stored
 * in the description. The objects at the end of the file pair the pane and dialog classes with the
 * function that describes them.
 */
#include "YVSysDutyCombine.h"

#include "CmnShipDuties.h"
#include "CmnShipDutiesSupervisor.h"
#include "CmnShipSupervisorDept.h"
#include "YVQRecordFamily.h"

namespace {
// The department combo in dutyFamily() takes its choices from this request. It is defined above
// the join objects at the end because file-level objects of one file are constructed in order of
// definition.
const YVQRequestSpec kGetDept(QStringLiteral("YVSysCmnShipDutyAdd_GetDept"),
                              QStringLiteral("cmnShipSupervisorDeptList"));
}

YVSysDutyCombine::YVSysDutyCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("cmnShipDuties"), owner, parent)
{
    assemble(new YVSysDutyList(QStringLiteral("cmnShipDuties"), owner, this),
             new YVSysCmnShipDutyDetail(owner, this));
}

namespace {

// The detail reads the record with its joined names.
YVQRecordFamily dutyDetailFamily()
{
    // Starting from the shared description keeps requests, fields and texts in one place; only the
    // record factory is replaced. The fields supervisorDeptName and supervisorDeptNameEn are the
    // joined names that need the other record.
    YVQRecordFamily f = YVSysDutyCombine::dutyFamily();
    f.record = [] {
        return new CmnShipDutiesSupervisor;
    };
    return f;
}

} // namespace

// staticMetaObject is static, so it can go to the base before this object exists. Q_OBJECT in the
// class makes the name mean this class; without it the base's own would be found.
YVSysCmnShipDutyDetail::YVSysCmnShipDutyDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVSysDetailBase(staticMetaObject, owner, parent, dutyDetailFamily())
{}

// Returned by value, so a caller can change its copy, as dutyDetailFamily() does, without
// affecting the other panes.
YVQRecordFamily YVSysDutyCombine::dutyFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("DUTY_LIST");
    f.record = [] {
        return new CmnShipDuties;
    };
    // A duty is identified by the number the server gives it, not by the shipDutiesCd the user
    // types. That is why the number appears among the detail fields but not among the inputs.
    f.keyProperty = QStringLiteral("shipDutiesNo");
    // The owner is passed twice, as application window and as parent widget. The key travels as
    // QString, becomes the constructor's QVariant and is turned back with toString().
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysCmnShipDutyAdd(owner, owner, mode, key);
    };
    // QT_TRANSLATE_NOOP only marks a text and leaves it in the source language; the translation is
    // looked up later, under the context named here.
    f.columns = {{QStringLiteral("shipDutiesCd"), QT_TRANSLATE_NOOP("YVSysDutyList", "Code")},
                 {QStringLiteral("shipDutiesName"), QT_TRANSLATE_NOOP("YVSysDutyList", "Name")},
                 {QStringLiteral("shipDutiesNameEn"), QT_TRANSLATE_NOOP("YVSysDutyList", "English Name")}};
    f.listGet = {QStringLiteral("YVSysDutyList_GetDutyList"), QStringLiteral("cmnShipDutiesList")};
    f.listDelete = {QStringLiteral("YVSysDutyList_DeleteShipDutyInfo"), QString()};
    // The list name goes with CmnShipDutiesSupervisor, the record type dutyDetailFamily() swaps
    // in; the list and dialog requests name cmnShipDutiesList instead.
    f.detailGet = {QStringLiteral("YVSysCmnShipDutyDetail_GetShipDutyDetail"),
                   QStringLiteral("cmnShipDutiesSupervisorList")};
    f.dialogGet = {QStringLiteral("YVSysCmnShipDutyAdd_GetShipDutyInfo"),
                   QStringLiteral("cmnShipDutiesList")};
    f.dialogAdd = {QStringLiteral("YVSysCmnShipDutyAdd_AddShipDuty"), QStringLiteral("cmnShipDuties")};
    f.dialogEdit = {QStringLiteral("YVSysCmnShipDutyAdd_EditShipDuty"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysDutyList", "Please select a ship duty to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysDutyList", "Please select a ship duty to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysDutyList", "Are you sure to delete a ship duty?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysDutyList", "A ship duty has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysCmnShipDutyDetail", "Failed to get the ship duty detail .");
    f.detailMargin = 6;
    f.detailFields = {
        YVQFieldSpec::line("shipDutiesNo", QT_TRANSLATE_NOOP("YVSysCmnShipDutyDetail", "Ship Duties No"))
            .at(0, 0),
        YVQFieldSpec::line("shipDutiesCd", QT_TRANSLATE_NOOP("YVSysCmnShipDutyDetail", "Ship Duties Cd"))
            .at(0, 2),
        YVQFieldSpec::line("shipDutiesName", QT_TRANSLATE_NOOP("YVSysCmnShipDutyDetail", "Ship Duties Name"))
            .at(1, 0),
        YVQFieldSpec::line("shipDutiesNameEn",
                           QT_TRANSLATE_NOOP("YVSysCmnShipDutyDetail", "Ship Duties Name_En"))
            .at(1, 2),
        YVQFieldSpec::line("supervisorDeptName",
                           QT_TRANSLATE_NOOP("YVSysCmnShipDutyDetail", "Ship Dept Name"))
            .at(2, 0),
        YVQFieldSpec::line("supervisorDeptNameEn",
                           QT_TRANSLATE_NOOP("YVSysCmnShipDutyDetail", "Ship Dept Name_En"))
            .at(2, 2),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysCmnShipDutyDetail", "Memo")).at(3, 0).span(3)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "Add Ship Duty");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "Edit Ship Duty");
    f.added = QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "A ship duty has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "A ship duty has been edited successfully.");
    // The code's pattern also accepts fewer than six characters: a code of four matches it and is
    // caught only by the exactLength check below. Limits for the names are 100 in both bytes() and
    // the pattern, so they should change together.
    f.inputs = {
        YVQFieldSpec::line("shipDutiesCd", QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "Ship Duties Code"))
            .at(0, 0)
            .required()
            .bytes(6)
            .matching("^.{0,6}$")
            .tip(QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "Please input the ship duties code")),
        YVQFieldSpec::combo("supervisorDeptCd", QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "Department"))
            .at(0, 2)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "Please select the ship department"))
            .choices(YVQLookupSpec(kGetDept)
                         .of<CmnShipSupervisorDept>("supervisorDeptCd", "supervisorDeptName")
                         .keepingStored()),
        YVQFieldSpec::line("shipDutiesName", QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "Ship Duties Name"))
            .at(1, 0)
            .required()
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "Please input the ship Duties Name.")),
        YVQFieldSpec::line("shipDutiesNameEn",
                           QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "Ship Duties Name_En"))
            .at(1, 2)
            .required()
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "Please input the ship Duties Name_En.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "Memo"))
            .at(2, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "Please input the memo."))};
    // An empty code breaks the length rule as well, 0 not being 6; the notEmpty entry gives that
    // case its own message. The memo has no check and may stay empty.
    f.checks = {
        YVQCheckSpec::notEmpty("shipDutiesCd",
                               QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "duty code can not be null"))
            .asTyped(),
        YVQCheckSpec::exactLength(
            "shipDutiesCd", 6,
            QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "A ship duty code must have 6 characters.")),
        YVQCheckSpec::notEmpty("supervisorDeptCd",
                               QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "charger can not be null")),
        YVQCheckSpec::notEmpty("shipDutiesName",
                               QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "duty name can not be null"))
            .asTyped(),
        YVQCheckSpec::notEmpty("shipDutiesNameEn",
                               QT_TRANSLATE_NOOP("YVSysCmnShipDutyAdd", "duty english name can not be null"))
            .asTyped()};
    f.resetFocus = QStringLiteral("shipDutiesCd");
    f.dialogSize = QSize(450, 280);
    // Added with |= so that options the family already has by default are kept.
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

YVSysCmnShipDutyAdd::YVSysCmnShipDutyAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
    : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(), YVSysDutyCombine::dutyFamily())
{
    // A signal connected to a signal: the base's updatedSignal goes out again under this class's
    // name, with its key and mode.
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysCmnShipDutyAdd::shipDutityUpdatedSignal);
    // An edit keeps the code, by which crew assignments name the duty (the server refuses its change
    // while one does); the names, the department and the memo stay open.
    if (mode != AddMode) {
        // The field is found by the property name used in dutyFamily()'s inputs. If the name is
        // changed there, it must change here too, or the lookup finds nothing and the code stays
        // editable.
        if (QWidget *code = input(QStringLiteral("shipDutiesCd")))
            code->setEnabled(false);
    }
}

namespace {

// Only the function's address is passed. The classes listed must match the description their
// constructors use.
const YVSysFamilyJoin<YVSysDutyList, YVSysCmnShipDutyAdd> joinShipDuties(&YVSysDutyCombine::dutyFamily);
// dutyDetailFamily() is local to this file, so its join has to stand here.
const YVSysFamilyJoin<YVSysCmnShipDutyDetail> joinShipDutyDetails(&dutyDetailFamily);

} // namespace
