/*
 * Builds the form that assigns a person to a voyage or edits a stored assignment. The constructor
 * turns the voyage row into context values; the family reads them by name, as the voyage number
 * sent with an add and as the proposed dates and ports. The family also holds the server requests,
 * the inputs and the checks that guard a save. After a save the base's update signal is passed on
 * under this form's own signal, with the key that an add takes from the stored record.
 */
#include "YVVygAssignmentWin.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVQFieldBinding.h"

#include <YVQDtoObject.h>

#include "CmnPort.h"
#include "CmnShipDuties.h"
#include "PsnEmployeeOnShipInfo.h"

namespace {
// Builds a new picker on each call, so the boarding and the disembarking port each get their own.
// The port number is the value and the port name the text shown.
YVQFieldPicker crewPortPicker()
{
    YVQFieldPicker port =
        YVQFieldPicker::byRequest({QStringLiteral("YVPsnShipAdd_GetPort"), QStringLiteral("cmnPortList")})
            .of<CmnPort>(QStringLiteral("portNo"), QStringLiteral("portName"))
            .column(QStringLiteral("portNo"), QT_TRANSLATE_NOOP("YVVygAssignmentWin", "Port Code"), 175)
            .column(QStringLiteral("portName"), QT_TRANSLATE_NOOP("YVVygAssignmentWin", "Port Name"), 175);
    // The request belongs to the crew module, while the family's own requests run under "vyg";
    // without this line the picker would not name the module that answers it.
    port.request.inModule(QStringLiteral("psn"));
    return port;
}

// The duty is chosen and stored by its code, the one the ship's crew lists know it by.
YVQFieldPicker dutyPicker()
{
    YVQFieldPicker duty =
        YVQFieldPicker::byRequest(
            {QStringLiteral("YVSysDutyList_GetDutyList"), QStringLiteral("cmnShipDutiesList")})
            .of<CmnShipDuties>(QStringLiteral("shipDutiesCd"), QStringLiteral("shipDutiesName"))
            .column(QStringLiteral("shipDutiesCd"),
                    QT_TRANSLATE_NOOP("YVVygAssignmentWin", "ShipDuties Code"), 175)
            .column(QStringLiteral("shipDutiesName"),
                    QT_TRANSLATE_NOOP("YVVygAssignmentWin", "ShipDuties Name"), 175);
    // Duties come from the system module, again not from the family's own.
    duty.request.inModule(QStringLiteral("sys"));
    return duty;
}

// Cuts a date-time text down to its day for the date inputs: "2024-03-05 08:30:00" becomes
// "2024-03-05". A missing value gives an empty text, so no day is proposed.
QString dayOf(const QVariant &dateTime)
{
    return dateTime.toString().left(10);
}
} // namespace

YVQRecordFamily YVVygAssignmentWin::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("vyg");
    f.record = [] {
        return new PsnEmployeeOnShipInfo;
    };
    f.keyProperty = QStringLiteral("eosNo");
    f.dialogGet = {QStringLiteral("YVVygAssignmentWin_GetAssignPersonInfo"),
                   QStringLiteral("psnEmployeeOnShipInfoList")};
    f.dialogAdd = {QStringLiteral("YVVygAssignmentWin_AddPersonOnShip"), QStringLiteral("psnEmployeeOnShip")};
    f.dialogEdit = {QStringLiteral("YVVygAssignmentWin_EditPersonOnShip")};
    // The number comes from the context the constructor fills, because the form has no input for
    // the voyage. An edit does not need it here: it goes by the assignment's own number.
    f.addParams = {{QStringLiteral("voyageNo"), YVQValueSpec::context(QStringLiteral("voyageNo"))}};
    f.addTitle = QT_TRANSLATE_NOOP("YVVygAssignmentWin", "Assign Person");
    f.editTitle = QT_TRANSLATE_NOOP("YVVygAssignmentWin", "Edit Assign Person");
    f.added = QT_TRANSLATE_NOOP("YVVygAssignmentWin", "A person has been assigned successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVVygAssignmentWin", "A person has been assigned successfully.");
    // The person of a stored assignment stays: the edit sends the loaded record's number. Only
    // those free to go on board are offered.
    const YVQFieldPicker person =
        YVQFieldPicker::lent(QStringLiteral("Yorvan.TivApp.Psn"), QStringLiteral("YVPSN_NewPsnSelectWin"))
            .lentWith(QStringLiteral("isShowAllPeople"), false)
            .showing(QStringLiteral("empName"))
            .handing(QStringLiteral("empNo"), QStringLiteral("empNo"))
            .button(QStringLiteral("selectPerson"))
            .onlyWhenAdding();
    // Each context name used as a default below must match a key in the constructor's context
    // list. In the grid the second input of a row starts at column 2.
    f.inputs = {
        YVQFieldSpec::picker("empName", QT_TRANSLATE_NOOP("YVVygAssignmentWin", "Person Name"), person)
            .at(0, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVVygAssignmentWin", "Please select a person.")),
        YVQFieldSpec::picker("shipDutiesNo", QT_TRANSLATE_NOOP("YVVygAssignmentWin", "Duty Name"),
                             dutyPicker())
            .at(0, 2)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVVygAssignmentWin", "Please select a ship duty.")),
        YVQFieldSpec::date("planUpDate", QT_TRANSLATE_NOOP("YVVygAssignmentWin", "Plan Board Date"))
            .at(1, 0)
            .tip(QT_TRANSLATE_NOOP("YVVygAssignmentWin", "Plan Board Date."))
            .defaultsTo(YVQValueSpec::context(QStringLiteral("planUpDate"))),
        YVQFieldSpec::date("planDownDate", QT_TRANSLATE_NOOP("YVVygAssignmentWin", "Plan Disembark Date"))
            .at(1, 2)
            .tip(QT_TRANSLATE_NOOP("YVVygAssignmentWin", "Plan Disembark Date."))
            .defaultsTo(YVQValueSpec::context(QStringLiteral("planDownDate"))),
        YVQFieldSpec::picker("planUpPort", QT_TRANSLATE_NOOP("YVVygAssignmentWin", "Plan Start Port"),
                             crewPortPicker())
            .at(2, 0)
            .tip(QT_TRANSLATE_NOOP("YVVygAssignmentWin", "Please select port of go on aboard."))
            .defaultsTo(YVQValueSpec::context(QStringLiteral("planUpPort"))),
        YVQFieldSpec::picker("planDownPort", QT_TRANSLATE_NOOP("YVVygAssignmentWin", "Plan End Port"),
                             crewPortPicker())
            .at(2, 2)
            .tip(QT_TRANSLATE_NOOP("YVVygAssignmentWin", "Please select port of go off aboard."))
            .defaultsTo(YVQValueSpec::context(QStringLiteral("planDownPort")))};
    f.checks = {
        YVQCheckSpec::notEmpty("empName", QT_TRANSLATE_NOOP("YVVygAssignmentWin", "Please select a person.")),
        YVQCheckSpec::notEmpty("shipDutiesNo",
                               QT_TRANSLATE_NOOP("YVVygAssignmentWin", "Please select a duty.")),
        YVQCheckSpec::custom(
            "planUpDate",
            QT_TRANSLATE_NOOP("YVVygAssignmentWin",
                              "Plan abroad date should be earlier than plan disembark date."),
            [](QWidget *dialog) {
                // The check is handed a plain widget, so the form must be recovered by a cast. If
                // that fails, both texts stay empty and the check passes.
                auto *form = qobject_cast<YVQRecordDialog *>(dialog);
                const QString up =
                    form ? YVQFieldBinding::value(form->input(QStringLiteral("planUpDate"))) : QString();
                const QString down =
                    form ? YVQFieldBinding::value(form->input(QStringLiteral("planDownDate"))) : QString();
                // Either date may be left open, and boarding and leaving on the same day is
                // accepted. The days are compared as text, which gives the order of time only
                // while they are written year first with leading zeros: "2024-09-30" sorts before
                // "2024-10-01", whereas "2024-9-30" would sort after it.
                return up.isEmpty() || down.isEmpty() || up <= down;
            })};
    f.resetFocus = QStringLiteral("empName");
    f.dialogSize = QSize(500, 150);
    return f;
}

// The key alone decides the mode: empty opens the form for adding, anything else for editing that
// assignment. The voyage's planned leave and arrive times become the proposed boarding and
// disembarking days, and its start and arrive ports the proposed ports. Entries the map lacks turn
// into empty texts, so a caller that edits may pass an empty map.
YVVygAssignmentWin::YVVygAssignmentWin(YVQAppWinBase *owner, QWidget *parent, const QString &key,
                                       const QVariantMap &voyage)
    : YVQRecordDialog(
          staticMetaObject, owner, parent, key.isEmpty() ? AddMode : EditMode, key, family(),
          {{QStringLiteral("voyageNo"), voyage.value(QStringLiteral("voyageNo")).toString()},
           {QStringLiteral("planUpDate"), dayOf(voyage.value(QStringLiteral("planLeaveTime")))},
           {QStringLiteral("planDownDate"), dayOf(voyage.value(QStringLiteral("planArriveTime")))},
           {QStringLiteral("planUpPort"), voyage.value(QStringLiteral("planStartPort")).toString()},
           {QStringLiteral("planDownPort"), voyage.value(QStringLiteral("planArrivePort")).toString()}})
{
    setObjectName(QStringLiteral("YVVygAssignmentWin"));
    // Callers that connect by name hear of every save as an edit of the crew; an add whose answer
    // held no record names no voyage, and they hear nothing of it.
    connect(this, &YVQRecordDialog::updatedSignal, this, [this](const QString &key) {
        // The number 1 is sent after adds and edits alike, so a receiver cannot tell them apart by
        // the mode.
        if (!key.isEmpty())
            emit assignmentUpdateSignal(key, 1);
    });
}

// Returns an empty text when there is no record, which the signal handler in the constructor
// relies on to stay silent.
QString YVVygAssignmentWin::addedKey() const
{
    // The voyage of the assignment as the server stored it (the voyage list re-selects it).
    return record() ? record()->getPropertyValue(QStringLiteral("voyageNo")).toString() : QString();
}

namespace {

// Constructed when the library's static objects are set up, before any window is opened; it hands
// over the function, not a finished family.
const YVQFamilyJoin<YVVygAssignmentWin> joinAssignment(&YVVygAssignmentWin::family);

} // namespace
