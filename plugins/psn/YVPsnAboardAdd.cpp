/*
 * Runs the dialog that signs a planned crew assignment on. family() describes its fields and the
 * server call, while the constructor stores the assignment number and the planned port as context.
 * showPlannedPort() fills the port field from that context, at the start and after every reset. A
 * successful save is passed on as psnAboardUpdateSignal, and the registration adds a maker that
 * builds the dialog from a list row.
 */
#include "YVPsnAboardAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPsnShipOnOffPorts.h"

#include "PsnEmployeeOnShip.h"

YVQRecordFamily YVPsnAboardAdd::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("psn");
    f.record = [] {
        return new PsnEmployeeOnShip;
    };
    f.keyProperty = QStringLiteral("eosNo");
    // The sign-on is new values of a stored assignment, sent under plain names with its number.
    f.dialogAdd = {QStringLiteral("YVPsnAboardAdd_AddAboardInfo")};
    f.addPrefix = QString();
    // eosNo is no input field; it is taken from the context the constructor fills, so the key must
    // be spelt the same in both places.
    f.addParams = {{QStringLiteral("eosNo"), YVQValueSpec::context(QStringLiteral("eosNo"))}};
    f.addTitle = QT_TRANSLATE_NOOP("YVPsnAboardAdd", "Add Crew Aboard");
    f.added = QT_TRANSLATE_NOOP("YVPsnAboardAdd", "The crew member has been signed on successfully.");
    // The date starts as today and the port as the planned one, so a sign-on that goes to plan
    // needs no typing.
    f.inputs = {YVQFieldSpec::date("realUpDate", QT_TRANSLATE_NOOP("YVPsnAboardAdd", "Aboard Date"))
                    .at(0, 0)
                    .tip(QT_TRANSLATE_NOOP("YVPsnAboardAdd", "Please select date of crew aboard."))
                    .defaultsTo(YVQValueSpec::today()),
                YVQFieldSpec::picker("realUpPort", QT_TRANSLATE_NOOP("YVPsnAboardAdd", "Aboard Port"),
                                     YVPsnShipOnOffPorts::picker())
                    .at(0, 2)
                    .tip(QT_TRANSLATE_NOOP("YVPsnAboardAdd", "Please select port of crew aboard.")),
                YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVPsnAboardAdd", "Remark"))
                    .at(1, 0)
                    .span(3)
                    .tip(QT_TRANSLATE_NOOP("YVPsnAboardAdd", "Please input remark of crew aboard."))};
    // Only the port is checked: the date has a default and the remark may stay empty. The check
    // matters above all when the assignment has no planned port to start with.
    f.checks = {YVQCheckSpec::notEmpty(
        "realUpPort", QT_TRANSLATE_NOOP("YVPsnAboardAdd", "Please select a port of crew aboard."))};
    f.resetFocus = QStringLiteral("realUpDate");
    f.dialogSize = QSize(400, 180);
    return f;
}

// Opens in AddMode with an empty key although the assignment already exists, because the sign-on
// is sent through the add call. The number of the assignment travels as context instead.
YVPsnAboardAdd::YVPsnAboardAdd(YVQAppWinBase *owner, QWidget *parent, const QString &eosNo,
                               const QString &planUpPort, const QString &planUpPortName)
    : YVQRecordDialog(staticMetaObject, owner, parent, AddMode, QString(), family(),
                      {{QStringLiteral("eosNo"), eosNo},
                       {QStringLiteral("planUpPort"), planUpPort},
                       {QStringLiteral("planUpPortName"), planUpPortName}})
{
    setObjectName(QStringLiteral("YVPsnAboardAdd"));
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVPsnAboardAdd::psnAboardUpdateSignal);
    // Has to run in the body: the port field exists only once the base class has been built.
    showPlannedPort();
}

void YVPsnAboardAdd::showPlannedPort()
{
    // Number and name both come from the context, which the user's input does not change, so this
    // can be repeated and gives the planned port each time.
    YVPsnShipOnOffPorts::show(input(QStringLiteral("realUpPort")), contextValue(QStringLiteral("planUpPort")),
                              contextValue(QStringLiteral("planUpPortName")));
}

void YVPsnAboardAdd::resetInput()
{
    // The base reset must come first; run afterwards, it would wipe the planned port out again.
    YVQRecordDialog::resetInput();
    showPlannedPort();
}

namespace {

// Made as the list of assignments makes it, from the values of the row it signs on.
const YVQFamilyJoin<YVPsnAboardAdd> joinAboard([] {
    // family() carries no dialog maker of its own; it is added to this copy only, so the
    // constructor's use of family() is not affected.
    YVQRecordFamily f = YVPsnAboardAdd::family();
    // Mode and key are ignored, as a sign-on is always an add. The row has to supply the three
    // names read here, which YVPsnAboardList binds or uses as key.
    f.dialog = [](YVQAppWinBase *owner, int, const QString &, const YVQDialogMaker::Context &row) {
        return new YVPsnAboardAdd(owner, owner, row.value(QStringLiteral("eosNo")),
                                  row.value(QStringLiteral("planUpPort")),
                                  row.value(QStringLiteral("planUpPortName")));
    };
    return f;
});

} // namespace
