/*
 * Describes the units as a record family and adds a rule of its own to the dialog: a unit may be
 * its own standard. The dialog shows this as a tick box whose state is worked out on loading, by
 * comparing the unit's standard number with its own number. Ticking fills and locks the standard
 * number and the exchange; for a new unit, which has no number yet, the tick goes to the server as
 * an extra parameter. The list and the detail read a record that includes the type's name, the
 * dialog the plain unit.
 */
#include "YVSysCmnUnitCombine.h"

#include "CmnUnit.h"
#include "CmnUnitDetailInfo.h"
#include "CmnUnitType.h"
#include "YVQFieldBinding.h"
#include "YVQRecordFamily.h"

#include <QCheckBox>
#include <QLineEdit>

// Must stay above joinUnits: objects in one file are initialised in order, so if unitFamily is
// called while joinUnits is being built, it finds this name ready.
const QString YVSysCmnUnitAdd::kOwnStandard = QStringLiteral("ownStandard");

YVSysCmnUnitAdd::YVSysCmnUnitAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
    : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(),
                      YVSysCmnUnitCombine::unitDialogFamily())
{
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysCmnUnitAdd::unitUpdatedSignal);
    // Relies on the base constructor having built the inputs. If the input were missing or not a
    // QCheckBox, the cast would give null and nothing would be connected.
    if (auto *own = qobject_cast<QCheckBox *>(input(kOwnStandard)))
        connect(own, &QCheckBox::toggled, this, &YVSysCmnUnitAdd::followOwnStandard);
}

bool YVSysCmnUnitAdd::ownStandard() const
{
    return YVQFieldBinding::value(input(kOwnStandard)) == QLatin1String("1");
}

// Brings the two inputs in line with the tick box, on each toggle and after an existing unit is
// loaded. Ticking it for unit 12 writes 12 as the standard and 1 as the exchange and locks both;
// unticking only unlocks them and leaves 12 and 1 for the user to change.
void YVSysCmnUnitAdd::followOwnStandard()
{
    const bool own = ownStandard();
    auto *standard = qobject_cast<QLineEdit *>(input(QStringLiteral("unitStd")));
    auto *exchange = qobject_cast<QLineEdit *>(input(QStringLiteral("unitExchange")));
    if (!standard || !exchange)
        return;
    // Its own standard counts 1 of itself: the number is its own (a new unit's the server gives).
    if (own) {
        // For a new unit this drops a number typed before the tick; the pattern and the check of
        // unitStd both accept the empty text.
        standard->setText(mode() == AddMode ? QString() : key());
        exchange->setText(QStringLiteral("1"));
    }
    standard->setReadOnly(own);
    exchange->setReadOnly(own);
}

// With toRecord true the inputs go to the record, with false the record fills the inputs. Only
// filling the dialog for an existing unit needs the extra steps, as a new one has no number to
// compare.
void YVSysCmnUnitAdd::exchangeData(bool toRecord)
{
    // Must come first: the comparison below reads the standard number from the input that this
    // call fills.
    YVSysDialogBase::exchangeData(toRecord);
    if (toRecord || mode() == AddMode)
        return;
    const QString standard = YVQFieldBinding::value(input(QStringLiteral("unitStd")));
    // For key 12, a standard of 12 ticks the box and 7 leaves it clear. The test for empty keeps a
    // missing standard from counting as equal to an empty key.
    YVQFieldBinding::setValue(input(kOwnStandard),
                              !standard.isEmpty() && standard == key() ? QStringLiteral("1") : QStringLiteral("0"));
    // Called directly because toggled is emitted only when the box changes state; if it already
    // had the right state, the two inputs would not be updated.
    followOwnStandard();
}

QMap<QString, QString> YVSysCmnUnitAdd::saveParams() const
{
    QMap<QString, QString> params = YVSysDialogBase::saveParams();
    // A new unit has no number to put into unitStd, so the server learns of the choice from
    // TDto.ownStandard. An edited unit needs no such entry, as unitStd then carries its own
    // number.
    if (mode() == AddMode && ownStandard())
        params.insert(QStringLiteral("TDto.") + kOwnStandard, QStringLiteral("1"));
    return params;
}

YVSysCmnUnitCombine::YVSysCmnUnitCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("unit"), owner, parent)
{
    assemble(new YVSysCmnUnitList(QStringLiteral("unit"), owner, this), new YVSysCmnUnitDetail(owner, this));
}

YVSysCmnUnitDetail::YVSysCmnUnitDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVSysDetailBase(staticMetaObject, owner, parent, YVSysCmnUnitCombine::unitFamily())
{}

YVQRecordFamily YVSysCmnUnitCombine::unitDialogFamily()
{
    // Everything except the record factory comes from unitFamily, so a change there also reaches
    // the dialog.
    YVQRecordFamily f = unitFamily();
    f.record = [] {
        return new CmnUnit;
    };
    return f;
}

YVQRecordFamily YVSysCmnUnitCombine::unitFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("UNIT_LIST");
    // The list and the detail read a unit with the name of its type: units of several types share
    // a name ("Month").
    f.record = [] {
        return new CmnUnitDetailInfo;
    };
    f.keyProperty = QStringLiteral("unitNo");
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysCmnUnitAdd(owner, owner, mode, key);
    };
    f.columns = {{QStringLiteral("unitName"), QT_TRANSLATE_NOOP("YVSysCmnUnitList", "Unit Name")},
                 {QStringLiteral("unitSymbol"), QT_TRANSLATE_NOOP("YVSysCmnUnitList", "Symbol")},
                 {QStringLiteral("unitExchange"), QT_TRANSLATE_NOOP("YVSysCmnUnitList", "Exchange")},
                 {QStringLiteral("unitTypeName"), QT_TRANSLATE_NOOP("YVSysCmnUnitList", "Unit Type")}};
    f.listGet = {QStringLiteral("YVSysCmnUnitList_GetUnitInfoList"), QStringLiteral("cmnUnitList")};
    f.listDelete = {QStringLiteral("YVSysCmnUnitList_DeleteUnitInfo"), QString()};
    // The detail's reply list has its own name, although the list reads the same record type from
    // cmnUnitList; the name does not follow from the type.
    f.detailGet = {QStringLiteral("YVSysCmnUnitDetail_GetUnitDetail"),
                   QStringLiteral("cmnUnitDetailInfoList")};
    f.dialogGet = {QStringLiteral("YVSysCmnUnitAdd_GetUnitInfo"), QStringLiteral("cmnUnitList")};
    f.dialogAdd = {QStringLiteral("YVSysCmnUnitAdd_AddUnit"), QStringLiteral("cmnUnit")};
    f.dialogEdit = {QStringLiteral("YVSysCmnUnitAdd_EditUnit"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysCmnUnitList", "Please select a unit to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysCmnUnitList", "Please select unit to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysCmnUnitList", "Are you sure to delete a unit?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysCmnUnitList", "A unit has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysCmnUnitDetail", "Failed to get the unit detail .");
    f.detailMargin = 6;
    f.detailFields = {
        YVQFieldSpec::line("unitNo", QT_TRANSLATE_NOOP("YVSysCmnUnitDetail", "Unit Number")).at(0, 0),
        YVQFieldSpec::line("unitStd", QT_TRANSLATE_NOOP("YVSysCmnUnitDetail", "StdNo")).at(0, 2),
        YVQFieldSpec::line("unitName", QT_TRANSLATE_NOOP("YVSysCmnUnitDetail", "Unit Name")).at(1, 0),
        YVQFieldSpec::line("unitSymbol", QT_TRANSLATE_NOOP("YVSysCmnUnitDetail", "Unit Symbol")).at(1, 2),
        YVQFieldSpec::line("unitTypeName", QT_TRANSLATE_NOOP("YVSysCmnUnitDetail", "Unit Type Name"))
            .at(2, 0),
        YVQFieldSpec::line("unitTypeNameEn",
                           QT_TRANSLATE_NOOP("YVSysCmnUnitDetail", "Unit Type English Name"))
            .at(2, 2),
        YVQFieldSpec::line("unitExchange", QT_TRANSLATE_NOOP("YVSysCmnUnitDetail", "Unit Exchange")).at(3, 0),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysCmnUnitDetail", "Memo")).at(4, 0).span(3)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Add Unit");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Edit Unit");
    f.added = QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "A unit has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "A unit has been edited successfully.");
    // The patterns set what the two number inputs accept. The standard number is 1 to 16 digits or
    // empty, and it has to allow empty because ticking the box clears it for a new unit. The
    // exchange is 1 to 15 digits, optionally followed by a point and 1 to 15 more: 1000 and 0.001
    // match, while .5, 1. and an empty text do not.
    f.inputs = {YVQFieldSpec::picker(
                    "unitTypeCd", QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Unit Type"),
                    // Asked through the settings window: its request and pick list never
                    // touch the dialog's state.
                    YVQFieldPicker::byRequest({"YVSysCmnUnitAdd_GetUnitType", "cmnUnitTypeList"})
                        .of<CmnUnitType>("unitTypeCd", "unitTypeName")
                        .column("unitTypeCd", QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "UnitType Code"), 180)
                        .column("unitTypeName", QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "UnitType Name"), 180))
                    .at(0, 0)
                    .span(3)
                    .required()
                    .tip(QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Please select the unit type.")),
                YVQFieldSpec::line("unitName", QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Unit Name"))
                    .at(1, 0)
                    .required()
                    .bytes(100)
                    .matching("^.{0,100}$")
                    .tip(QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Please input the unit name.")),
                YVQFieldSpec::line("unitSymbol", QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Symbol"))
                    .at(1, 2)
                    .required()
                    .bytes(100)
                    .matching("^.{0,100}$")
                    .tip(QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Please input the symbol of unit.")),
                YVQFieldSpec::line("unitStd", QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Std No"))
                    .at(2, 0)
                    .required()
                    .matching("^([0-9]{1,16})?$")
                    .tip(QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Please input std No. of the unit.")),
                YVQFieldSpec::line("unitExchange", QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Exchange"))
                    .at(2, 2)
                    .required()
                    .matching("^([0-9]{1,15})(\\.[0-9]{1,15})?$")
                    .tip(QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Please input exchange of the unit.")),
                // The first unit of a kind is its own standard: a new unit has no number yet, so the
                // server gives it its own.
                YVQFieldSpec::check(YVSysCmnUnitAdd::kOwnStandard, QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Standard"))
                    .checkText(QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Its own standard (the first unit of its kind)"))
                    .at(3, 0)
                    .span(3)
                    .shownOnly(),
                YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Memo"))
                    .at(4, 0)
                    .span(3)
                    .tip(QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Please input the memo."))};
    // The unit type is judged by its code: its shown name may not have arrived.
    f.checks = {
        YVQCheckSpec::notEmpty(
            "unitTypeCd", QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Please select unit type,can not be null"))
            .asTyped(),
        YVQCheckSpec::notEmpty("unitName", QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "unit name can not be null"))
            .asTyped(),
        YVQCheckSpec::notEmpty("unitSymbol", QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "symbol can not be null"))
            .asTyped(),
        YVQCheckSpec::custom("unitStd", QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "std unit can not be null"),
                             [](QWidget *dialog) {
                                 // The number may be missing only when the unit is its own
                                 // standard: a new unit passes with an empty field if the box is
                                 // ticked and fails if it is not. A widget that is not this dialog
                                 // fails as well.
                                 const auto *unit = qobject_cast<YVSysCmnUnitAdd *>(dialog);
                                 return unit && (unit->ownStandard() ||
                                                 !YVQFieldBinding::value(unit->input("unitStd")).isEmpty());
                             }),
        YVQCheckSpec::notEmpty("unitExchange",
                               QT_TRANSLATE_NOOP("YVSysCmnUnitAdd", "Exchange can not be null"))
            .asTyped(),
        YVQCheckSpec::unitExchange("unitExchange")};
    f.resetFocus = QStringLiteral("unitName");
    // Assigned and not added, so any options the family starts with are dropped and just these two
    // flags remain.
    f.options = YVQRecordFamily::CopyBeforeChecks;
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

namespace {

// One family function serves all three classes; the dialog's different record type comes in
// through unitDialogFamily in its constructor.
const YVSysFamilyJoin<YVSysCmnUnitList, YVSysCmnUnitAdd, YVSysCmnUnitDetail>
    joinUnits(&YVSysCmnUnitCombine::unitFamily);

} // namespace
