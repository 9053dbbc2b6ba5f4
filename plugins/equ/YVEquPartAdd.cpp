/*
 * Defines the dialog that fits a spare part to an equipment or edits a fitted one. partFamily()
 * describes the requests, fields and checks, and YVQRecordDialog works from that description. The
 * meaning of the key and the context string depends on the mode, and the constructor files the
 * context under the matching name. exchangeData() adjusts what the base class has put into the
 * form, because the stored record lacks the part's name and may hold the quantity with a decimal
 * ending.
 */
#include "YVEquPartAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVQFieldBinding.h"

#include "CmnUnit.h"
#include "EquCompPart.h"

// The static function is used twice, by the constructor and by joinFittedPartDialog, and makes a
// fresh description on each call.
YVQRecordFamily YVEquPartAdd::partFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("equ");
    f.record = [] {
        return new EquCompPart;
    };
    f.keyProperty = QStringLiteral("ecpNo");
    f.dialogGet = {QStringLiteral("YVEquPartAdd_GetPartInfo"), QStringLiteral("equCompPartList")};
    f.dialogAdd = {QStringLiteral("YVEquPartAdd_AddPart"), QStringLiteral("equCompPart")};
    f.dialogEdit = {QStringLiteral("YVEquPartAdd_EditPart")};
    f.addTitle = QT_TRANSLATE_NOOP("YVEquPartAdd", "Add Part");
    f.editTitle = QT_TRANSLATE_NOOP("YVEquPartAdd", "Edit Part");
    f.added = QT_TRANSLATE_NOOP("YVEquPartAdd", "A part has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVEquPartAdd", "A part has been edited successfully.");
    // The part comes from the spare-parts plug-in's picker, only for a new fitted part; the unit
    // follows the part.
    const YVQFieldPicker partPicker = YVQFieldPicker::lent("Yorvan.TivApp.Prt", "YVPRT_NewPrtCmnWin")
                                          .showing("prtName")
                                          .handing("prtNo", "ecpPartNo")
                                          .handing("unitNo", "ecpUnit")
                                          .button("pickPart")
                                          .onlyWhenAdding()
                                          .keptByOwnerWindow();
    // The combo box shows unitName and keeps unitNo as its value. That is the same unitNo the part
    // picker hands to ecpUnit, so a picked part can select its unit in a box the user cannot
    // change.
    const YVQLookupSpec units = YVQLookupSpec({"YVEquPartAdd_GetUnit", "cmnUnitList"})
                                    .of<CmnUnit>("unitNo", "unitName")
                                    .with("unitTypeCd", YVQValueSpec::fixed("100005"));
    // The grid puts the part's name on row 0 and the quantity and unit on row 1. The quantity
    // pattern admits one to eight digits and nothing else: "12" fits, while "1.5", "-3" and an
    // empty text do not.
    f.inputs = {YVQFieldSpec::picker("partName", QT_TRANSLATE_NOOP("YVEquPartAdd", "Part Name"), partPicker)
                    .at(0, 0)
                    .span(3)
                    .required()
                    .tip(QT_TRANSLATE_NOOP("YVEquPartAdd", "Please select a part")),
                YVQFieldSpec::line("ecpUsedNum", QT_TRANSLATE_NOOP("YVEquPartAdd", "Usage Quantity"))
                    .at(1, 0)
                    .required()
                    .matching("^[0-9]{1,8}$")
                    .tip(QT_TRANSLATE_NOOP("YVEquPartAdd", "Please input a usage quantity(15,5).")),
                YVQFieldSpec::combo("ecpUnit", QT_TRANSLATE_NOOP("YVEquPartAdd", "Unit"))
                    .at(1, 2)
                    .readOnly()
                    .choices(units)
                    .tip(QT_TRANSLATE_NOOP("YVEquPartAdd", "Please select a unit"))};
    // The pattern on the field lets "0" and "000" through, so the number itself is tested here.
    // Text that is not a whole number converts to 0 and fails as well.
    const YVQCheckSpec positive = YVQCheckSpec::custom(
        "ecpUsedNum", QT_TRANSLATE_NOOP("YVEquPartAdd", "The use quantity of part can not <=0."),
        [](QWidget *dialog) {
            // The cast is unchecked, so this family may be used only with a YVEquPartAdd.
            auto *self = static_cast<YVEquPartAdd *>(dialog);
            return YVQFieldBinding::value(self->input(QStringLiteral("ecpUsedNum"))).toLongLong() > 0;
        });
    const YVQCheckSpec named =
        YVQCheckSpec::notEmpty("partName", QT_TRANSLATE_NOOP("YVEquPartAdd", "Please select part name."))
            .detailed(QT_TRANSLATE_NOOP("YVEquPartAdd",
                                        "A part name can't be null,length limited in 100 characters."));
    // The empty-quantity check is listed ahead of the positive one, since an empty text also
    // converts to 0 and would otherwise match the message about <=0.
    f.checks = {named,
                YVQCheckSpec::notEmpty(
                    "ecpUsedNum", QT_TRANSLATE_NOOP("YVEquPartAdd", "Please input use quantity of part."))
                    .detailed(QT_TRANSLATE_NOOP("YVEquPartAdd", "The use quantity of part can't be null")),
                positive,
                YVQCheckSpec::notEmpty("ecpUnit",
                                       QT_TRANSLATE_NOOP("YVEquPartAdd", "Please select unit of part use ."))
                    .detailed(QT_TRANSLATE_NOOP("YVEquPartAdd", "The unit of part use can't be null"))};
    // A new fitted part is the equipment's (the dialog's key) on the ship of the context.
    f.addParams = {{QStringLiteral("shipNo"), YVQValueSpec::context(QStringLiteral("shipNo"))},
                   {QStringLiteral("compNo"), YVQValueSpec::key()}};
    f.dialogSize = QSize(400, 120);
    return f;
}

// When adding, the key is the equipment and the context its ship, which addParams reads back as
// compNo and shipNo. When editing, the key is the fitted part's ecpNo and the context is the
// part's name, which exchangeData() shows.
YVEquPartAdd::YVEquPartAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                           const QString &context)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, partFamily(),
                      {{mode == AddMode ? QStringLiteral("shipNo") : QStringLiteral("partName"), context}})
{
    // Gives the base class this dialog's own signal for its saves; its arguments are a string and
    // an int.
    relaySaves(&YVEquPartAdd::partUpdatedSignal);
}

void YVEquPartAdd::exchangeData(bool toRecord)
{
    // The base class goes first: the changes below are made to a form it has already filled, and
    // its own values would overwrite them if it ran last. In the other direction, from form to
    // record, nothing is added.
    YVQRecordDialog::exchangeData(toRecord);
    if (toRecord)
        return;
    // The name the list row carried: the stored fitted part knows only the part's number.
    YVQFieldBinding::setValue(input(QStringLiteral("partName")), contextValue(QStringLiteral("partName")));
    // A stored quantity such as "6.0" shows as typed.
    QString used = record()->getPropertyValue(QStringLiteral("ecpUsedNum")).toString();
    // The digits-only pattern would refuse the stored form, so the ending is cut: "6.0" becomes
    // "6" and "10.0" becomes "10". Only an exact ".0" is removed; "6.5" and "6.00" stay as they
    // are.
    if (used.endsWith(QLatin1String(".0")))
        used.chop(2);
    YVQFieldBinding::setValue(input(QStringLiteral("ecpUsedNum")), used);
}

namespace {

const YVQFamilyJoin<YVEquPartAdd> joinFittedPartDialog(&YVEquPartAdd::partFamily);

} // namespace
