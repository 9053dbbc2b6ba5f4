/*
 * Builds the settings node for PMS items: a list with a detail pane, and a dialog that adds or
 * edits an item. pmsFamily() describes them and by default reads EquPmsInfo, which suits the list
 * and the detail; pmsDialogFamily() copies that description and puts EquPms in its place for the
 * dialog. Unlike the detail, the dialog needs unit choices, which come from a request of another
 * module, limited to two unit types. After a save the dialog relays updatedSignal as
 * pmsUpdatedSignal.
 */
#include "YVSysSpecEquPmsCombine.h"

#include "CmnUnit.h"
#include "EquPms.h"
#include "EquPmsInfo.h"
#include "YVQRecordFamily.h"

#include "YVQFieldBinding.h"

namespace {
// The unit request is directed to the module "equ"; the other requests in this file name no
// module. As a static object it has to stay above the join objects at the end of the file, because
// pmsFamily() reads it and construction goes from top to bottom.
const YVQRequestSpec kPmsUnits =
    YVQRequestSpec(QStringLiteral("YVEquJobAdd_GetUnit"), QStringLiteral("cmnUnitList"))
        .inModule(QStringLiteral("equ"));

// The dialog's load and add requests use the keys equPmsList and equPms, where the list and detail
// use equPmsInfoList, so the record type has to change with them. Everything else stays as
// pmsFamily() sets it.
YVQRecordFamily pmsDialogFamily()
{
    YVQRecordFamily f = YVSysSpecEquPmsCombine::pmsFamily();
    f.record = [] {
        return new EquPms;
    };
    return f;
}
} // namespace

// One text holding both types: the single quotes and the comma are part of the value sent, so a
// further type has to be added in the same form.
const char *const YVSysSpecEquPmsAdd::UnitTypes = "'100006','100007'";

YVSysSpecEquPmsCombine::YVSysSpecEquPmsCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("equPms"), owner, parent)
{
    assemble(new YVSysEquPmsList(QStringLiteral("equPms"), owner, this),
             new YVSysSpecEquPmsDetail(owner, this));
}

// Serves the list and the detail as it is, and the dialog by way of pmsDialogFamily(). Requests,
// columns and inputs for both record types therefore live side by side here.
YVQRecordFamily YVSysSpecEquPmsCombine::pmsFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("PMS_LIST");
    f.record = [] {
        return new EquPmsInfo;
    };
    f.keyProperty = QStringLiteral("pmsCd");
    // Merely stored here. The dialog's constructor comes back to pmsFamily() through
    // pmsDialogFamily(), which would never end if the dialog were created at this point.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysSpecEquPmsAdd(owner, owner, mode, key);
    };
    f.columns = {
        YVQColumnSpec("pmsCd", QT_TRANSLATE_NOOP("YVSysEquPmsList", "Pms Number")).wide(120),
        {QStringLiteral("pmsNmCn"), QT_TRANSLATE_NOOP("YVSysEquPmsList", "Pms Name")},
        {QStringLiteral("pmsWork"), QT_TRANSLATE_NOOP("YVSysEquPmsList", "Pms Work")},
        {QStringLiteral("pmsWorkCycle"), QT_TRANSLATE_NOOP("YVSysEquPmsList", "Work Cycle")},
        {QStringLiteral("pmsWorkCycleFerr"), QT_TRANSLATE_NOOP("YVSysEquPmsList", "Cycle Ferr.")},
        {QStringLiteral("pmsWorkCycleBerr"), QT_TRANSLATE_NOOP("YVSysEquPmsList", "Cycle Berr.")},
        YVQColumnSpec("pmsWorkCycleUnitName", QT_TRANSLATE_NOOP("YVSysEquPmsList", "Cycle Unit")).wide(100)};
    // Has no delete entry, in line with the rest of this function, which sets neither a delete
    // request nor delete texts. Offering a delete would need those as well.
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"), QStringLiteral("YVQSYSACTION_EDIT"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH")};
    f.listGet = {QStringLiteral("YVSysEquPmsList_GetPmsInfoList"), QStringLiteral("equPmsInfoList")};
    f.detailGet = {QStringLiteral("YVSysSpecEquPmsDetail_GetPmsDetail"), QStringLiteral("equPmsInfoList")};
    f.dialogGet = {QStringLiteral("YVSysSpecEquPmsAdd_GetPmsInfo"), QStringLiteral("equPmsList")};
    f.dialogAdd = {QStringLiteral("YVSysSpecEquPmsAdd_AddPms"), QStringLiteral("equPms")};
    f.dialogEdit = {QStringLiteral("YVSysSpecEquPmsAdd_EditPms"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysEquPmsList", "Please select an equ. pms to edit.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysSpecEquPmsDetail", "Failed to get the pms detail.");
    f.detailFailureFocus = QStringLiteral("pmsNmCn");
    f.detailMargin = 6;
    f.detailFields = {
        YVQFieldSpec::line("pmsNmCn", QT_TRANSLATE_NOOP("YVSysSpecEquPmsDetail", "Pms Name")).at(0, 0),
        YVQFieldSpec::line("pmsNmEn", QT_TRANSLATE_NOOP("YVSysSpecEquPmsDetail", "Pms Name_En")).at(0, 2),
        YVQFieldSpec::line("pmsWorkCycle", QT_TRANSLATE_NOOP("YVSysSpecEquPmsDetail", "Work Cycle")).at(1, 0),
        YVQFieldSpec::line("pmsWorkCycleFerr", QT_TRANSLATE_NOOP("YVSysSpecEquPmsDetail", "Cycle Ferr"))
            .at(1, 2),
        YVQFieldSpec::line("pmsWorkCycleBerr", QT_TRANSLATE_NOOP("YVSysSpecEquPmsDetail", "Cycle Berr"))
            .at(2, 0),
        YVQFieldSpec::line("pmsWorkCycleErrUnit",
                           QT_TRANSLATE_NOOP("YVSysSpecEquPmsDetail", "Cycle Err. Unit"))
            .at(2, 2),
        YVQFieldSpec::line("pmsSort", QT_TRANSLATE_NOOP("YVSysSpecEquPmsDetail", "Pms Sort")).at(3, 0),
        YVQFieldSpec::check("isenabled", QT_TRANSLATE_NOOP("YVSysSpecEquPmsDetail", "IsValid"))
            .checkText(QT_TRANSLATE_NOOP("YVSysSpecEquPmsDetail", "Valid"))
            .at(3, 2),
        YVQFieldSpec::memo("pmsWork", QT_TRANSLATE_NOOP("YVSysSpecEquPmsDetail", "Pms Work Content"))
            .at(4, 0)
            .span(3),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysSpecEquPmsDetail", "Memo")).at(5, 0).span(3)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Add Pms");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Edit Pms");
    f.added = QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "A pms has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "A pms has been edited successfully.");
    // Whole numbers of one to eight digits: "0" and "12345678" match, while "1.5", "-3" and
    // "123456789" do not. It is used for the cycle and both tolerances, so these take no
    // fractions, unlike the amounts of a job class.
    const QString digits = QStringLiteral("^\\d{1,8}$");
    const QString upTo100 = QStringLiteral("^.{0,100}$");
    // One answer fills both unit boxes.
    const YVQLookupSpec units =
        YVQLookupSpec(kPmsUnits)
            .of<CmnUnit>("unitNo", "unitName")
            .with("unitTypeCdAin", YVQValueSpec::fixed(YVSysSpecEquPmsAdd::UnitTypes));
    // Order counts as well as position: the cycle's unit box has no cell of its own and joins the
    // field listed just before it, so nothing may be put between pmsWorkCycle and
    // pmsWorkCycleUnit. Both unit boxes take the same lookup and offer units of both types, with
    // no narrowing per box. The item's code is a key input here and has no check below.
    f.inputs = {
        YVQFieldSpec::line("pmsCd", QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Pms Code"))
            .at(0, 0)
            .span(3)
            .bytes(100)
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please input the pms code."))
            .keyInput(),
        YVQFieldSpec::line("pmsNmCn", QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Pms Name"))
            .at(1, 0)
            .span(3)
            .bytes(100)
            .matching(upTo100)
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please input the pms name.")),
        YVQFieldSpec::line("pmsNmEn", QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Pms Name_En"))
            .at(2, 0)
            .span(3)
            .matching(upTo100)
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please input the pms Name_En.")),
        // The cycle and its unit share a row's one cell.
        YVQFieldSpec::line("pmsWorkCycle", QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Work Cycle"))
            .at(3, 0)
            .matching(digits)
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please input work cycle of the pms.")),
        YVQFieldSpec::combo("pmsWorkCycleUnit", QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Cycle Unit"))
            .besidePrevious()
            .choices(units),
        YVQFieldSpec::line("pmsWorkCycleFerr", QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Cycle Ferr"))
            .at(3, 2)
            .matching(digits)
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please input the pms work cycle ferr.")),
        YVQFieldSpec::line("pmsWorkCycleBerr", QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Cycle Berr"))
            .at(4, 0)
            .matching(digits)
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please input the pms work cycle berr.")),
        YVQFieldSpec::combo("pmsWorkCycleErrUnit", QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Cycle Err. Unit"))
            .at(4, 2)
            .choices(units)
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please select the pms work cycle Err. unit.")),
        YVQFieldSpec::line("pmsSort", QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Pms Sort"))
            .at(5, 0)
            .matching(upTo100)
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please input the pms sort.")),
        YVQFieldSpec::check("isenabled", QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "isValid"))
            .checkText(QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Valid"))
            .at(5, 2)
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please sign the pms isValid.")),
        YVQFieldSpec::memo("pmsWork", QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Pms Work Content"))
            .at(6, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please input the pms work content.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Memo"))
            .at(7, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please input the remark of the pms."))};
    // The length named in the message is enforced by the field's own limits; this check deals with
    // a missing name.
    YVQCheckSpec name = YVQCheckSpec::notEmpty(
        "pmsNmCn",
        QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please input pms name,length limited in 100 charters."));
    YVQCheckSpec work =
        YVQCheckSpec::notEmpty("pmsWork", QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please input pms work."))
            .detailed(
                QT_TRANSLATE_NOOP("YVSysSpecEquPmsAdd", "Please input pms work, pms work can't be null."));
    // Name and work content are the two mandatory inputs. The code, the cycle, its tolerances and
    // the units have no check in this list.
    f.checks = {name.asTyped().keepingFocus(), work.asTyped().keepingFocus()};
    f.resetFocus = QStringLiteral("pmsCd");
    f.dialogSize = QSize(600, 400);
    // Keeps the options a new family starts with and adds this one. The copy made for the dialog
    // inherits it.
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

YVSysEquPmsList::YVSysEquPmsList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
    : YVSysListBase(staticMetaObject, name, owner, parent, YVSysSpecEquPmsCombine::pmsFamily())
{
    // Belongs to the list alone and so is set here and not in pmsFamily(), which the detail and
    // the dialog also use.
    setListParam(QStringLiteral("queryType"), QStringLiteral("0"));
}

// Takes pmsDialogFamily() and not pmsFamily(), so that loading and saving work on EquPms. That
// function is local to this file, which is why the constructor cannot be inline in the header.
YVSysSpecEquPmsAdd::YVSysSpecEquPmsAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
    : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(), pmsDialogFamily())
{
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysSpecEquPmsAdd::pmsUpdatedSignal);
}

// Adds one step to the base reset, for new items alone: an edited item keeps the validity that the
// base reset leaves.
void YVSysSpecEquPmsAdd::resetInput()
{
    // Runs before the tick is set, as a later base reset could overwrite it. The field name used
    // below has to match the "isenabled" input in pmsFamily().
    YVSysDialogBase::resetInput();
    // A new item after a reset starts as valid.
    if (mode() == AddMode)
        YVQFieldBinding::setValue(input(QStringLiteral("isenabled")), QStringLiteral("1"));
}

namespace {

// Pairs the list and the detail with the description they pass to their bases, the one built on
// EquPmsInfo.
const YVSysFamilyJoin<YVSysEquPmsList, YVSysSpecEquPmsDetail>
    joinPmsItems(&YVSysSpecEquPmsCombine::pmsFamily);
// The dialog is joined separately because its description makes EquPms records. The function given
// here has to stay the same as the one in the dialog's constructor.
const YVSysFamilyJoin<YVSysSpecEquPmsAdd> joinPmsItemDialog(&pmsDialogFamily);

} // namespace
