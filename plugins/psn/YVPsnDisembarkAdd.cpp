/*
 * Describes and runs the dialog that records the end of one crew member's time on board. family()
 * holds the requests, inputs and checks as data, and the constructor hands it to the base dialog
 * together with three context values: the planned port, its name and the real sign-on date. Those
 * values are read back by name later, by the date check and by exchangeData, which fills in what
 * the loaded assignment leaves empty.
 */
#include "YVPsnDisembarkAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPsnShipOnOffPorts.h"

#include "YVQClock.h"
#include "YVQFieldBinding.h"

#include "CmnDict.h"
#include "PsnEmployeeOnShip.h"

#include <QDate>

namespace {
// These two names tie the inputs in family() to the date check, the starting focus and the
// defaults in exchangeData; they are also the record's property names.
const QString kDate = QStringLiteral("realDownDate");
const QString kPort = QStringLiteral("realDownPort");

// The sign-off is not before the sign-on; the same day will do, and an unknown sign-on date never
// stops it.
bool notBeforeSignOn(QWidget *dialog)
{
    auto *form = qobject_cast<YVQRecordDialog *>(dialog);
    if (!form)
        return true;
    // The context value may carry a time, and Qt::ISODate for a QDate wants the date alone, so
    // only the first ten characters are read: "2024-03-05 08:30:00" becomes "2024-03-05". An empty
    // text gives an invalid date.
    const QDate up =
        QDate::fromString(form->contextValue(QStringLiteral("realUpDate")).left(10), Qt::ISODate);
    const QDate down = QDate::fromString(YVQFieldBinding::value(form->input(kDate)), Qt::ISODate);
    // With a sign-on of 2024-03-05, a sign-off on 2024-03-05 passes and one on 2024-03-04 is
    // refused. An invalid date on either side passes, as there is nothing to compare.
    return !up.isValid() || !down.isValid() || down >= up;
}
} // namespace

YVQRecordFamily YVPsnDisembarkAdd::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("psn");
    f.record = [] {
        return new PsnEmployeeOnShip;
    };
    f.keyProperty = QStringLiteral("eosNo");
    f.dialogGet = {QStringLiteral("YVPsnDisembarkAdd_GetAboardInfo"),
                   QStringLiteral("psnEmployeeOnShipInfoList")};
    f.dialogEdit = {QStringLiteral("YVPsnDisembarkAdd_EditDsb")};
    f.editTitle = QT_TRANSLATE_NOOP("YVPsnDisembarkAdd", "Add Crew Disembark");
    f.edited = QT_TRANSLATE_NOOP("YVPsnDisembarkAdd", "A piece of signOff has been added successfully.");
    // The group number goes out as a fixed parameter, so the answer holds the reasons alone;
    // dictId is the value kept and dictName the text shown.
    const YVQLookupSpec reasons =
        YVQLookupSpec({QStringLiteral("YVPsnDisembarkAdd_GetDsbReason"), QStringLiteral("cmnDictList")})
            .with(QStringLiteral("dictIdAlk"), YVQValueSpec::fixed(QStringLiteral("13")))
            .of<CmnDict>(QStringLiteral("dictId"), QStringLiteral("dictName"));
    f.inputs = {YVQFieldSpec::date(kDate, QT_TRANSLATE_NOOP("YVPsnDisembarkAdd", "Disembark Date"))
                    .at(0, 0)
                    .tip(QT_TRANSLATE_NOOP("YVPsnDisembarkAdd", "Please select date of crew disembark.")),
                YVQFieldSpec::combo("downCause", QT_TRANSLATE_NOOP("YVPsnDisembarkAdd", "Reason"))
                    .at(0, 2)
                    .required()
                    .choices(reasons)
                    .tip(QT_TRANSLATE_NOOP("YVPsnDisembarkAdd", "Please select reason of disembark")),
                YVQFieldSpec::picker(kPort, QT_TRANSLATE_NOOP("YVPsnDisembarkAdd", "Disembark Port"),
                                     YVPsnShipOnOffPorts::picker())
                    .at(1, 0)
                    .tip(QT_TRANSLATE_NOOP("YVPsnDisembarkAdd", "Please select port of crew disembark.")),
                YVQFieldSpec::memo("workAppraise", QT_TRANSLATE_NOOP("YVPsnDisembarkAdd", "Evaluate"))
                    .at(2, 0)
                    .span(3)
                    .bytes(1024)
                    .tip(QT_TRANSLATE_NOOP("YVPsnDisembarkAdd", "Please input evaluation of disembark.")),
                YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVPsnDisembarkAdd", "Remark"))
                    .at(3, 0)
                    .span(3)
                    .tip(QT_TRANSLATE_NOOP("YVPsnDisembarkAdd", "Please input remark of crew disembark."))};
    f.checks = {YVQCheckSpec::notEmpty(
                    "downCause", QT_TRANSLATE_NOOP("YVPsnDisembarkAdd", "Please select employ down reason.")),
                YVQCheckSpec::custom(kDate,
                                     QT_TRANSLATE_NOOP("YVPsnDisembarkAdd",
                                                       "realUpDate date can't be later than realDownDate."),
                                     notBeforeSignOn)};
    f.resetFocus = kDate;
    f.dialogSize = QSize(480, 300);
    // The sign-off sends plain names with the assignment's number.
    f.options = YVQRecordFamily::EditSendsKey;
    return f;
}

// The context keys written here must match those that notBeforeSignOn and exchangeData ask for.
YVPsnDisembarkAdd::YVPsnDisembarkAdd(YVQAppWinBase *owner, QWidget *parent, const QString &eosNo,
                                     const QString &planDownPort, const QString &planDownPortName,
                                     const QString &realUpDate)
    : YVQRecordDialog(staticMetaObject, owner, parent, EditMode, eosNo, family(),
                      {{QStringLiteral("planDownPort"), planDownPort},
                       {QStringLiteral("planDownPortName"), planDownPortName},
                       {QStringLiteral("realUpDate"), realUpDate}})
{
    setObjectName(QStringLiteral("YVPsnDisembarkAdd"));
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVPsnDisembarkAdd::psnDisembarkUpdateSignal);
    // Wide enough for a reason's whole name beside the date.
    if (QWidget *reasons = input(QStringLiteral("downCause")))
        reasons->setMinimumWidth(160);
    // A virtual call made inside the base constructor would not reach the exchangeData below, so
    // the planned port is shown here for the time before the assignment has loaded.
    YVPsnShipOnOffPorts::show(input(kPort), planDownPort, planDownPortName);
}

void YVPsnDisembarkAdd::exchangeData(bool toRecord)
{
    // The base goes first: it moves the record's values into the inputs, and only then can an
    // empty input be told from a filled one. On the way to the record nothing is added.
    YVQRecordDialog::exchangeData(toRecord);
    if (toRecord)
        return;
    // The assignment as loaded holds no sign-off yet: today and the planned port to start with.
    if (YVQFieldBinding::value(input(kDate)).isEmpty())
        YVQFieldBinding::setValue(input(kDate), YVQClock::today().toString(Qt::ISODate));
    // Loading may have replaced the port shown by the constructor with an empty one, so the
    // planned port is put back; a port already recorded stays.
    if (YVQFieldBinding::value(input(kPort)).isEmpty())
        YVPsnShipOnOffPorts::show(input(kPort), contextValue(QStringLiteral("planDownPort")),
                                  contextValue(QStringLiteral("planDownPortName")));
}

namespace {

// Statics of one source file are initialised from top to bottom, so standing last puts this after
// kDate and kPort, which family() uses.
const YVQFamilyJoin<YVPsnDisembarkAdd> joinDisembark(&YVPsnDisembarkAdd::family);

} // namespace
