/*
 * Describes and drives the form that edits an open work order. The family sets out the fields, and
 * the EDITCURWOS transition is extended with a parameter that tells an update from the other kind
 * of save. On top of the base dialog it resets the plan date to today and refuses to go on without
 * a ship duty. Only a save in edit mode is announced through wosEditUpdateSignal.
 */
#include "YVWosInfoAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVWosWorkflow.h"

#include "YVQFieldBinding.h"

#include "YVQDialogSeam.h"

#include <QMessageBox>

YVQRecordFamily YVWosInfoAdd::family()
{
    YVQRecordFamily f = orderFamily(QStringLiteral("YVWosEdit_GetWosInfo"));
    // Empties just the service name of the fetch that orderFamily has set up; the other settings
    // of the family stay.
    f.dialogGet.service.clear();
    f.inputs = {YVQFieldSpec::line("woName", QT_TR_NOOP("Job Name"))
                    .at(0, 0)
                    .tip(QT_TR_NOOP("Please input the job name.")),
                YVQFieldSpec::date("woPlanDate", QT_TR_NOOP("Plan Date"))
                    .at(0, 2)
                    .required()
                    .tip(QT_TR_NOOP("Please select plan date of the work order.")),
                YVQFieldSpec::combo("woDept", QT_TR_NOOP("Dept"))
                    .at(1, 0)
                    .tip(QT_TR_NOOP("Please select department of the work order."))
                    .choices(departments()),
                YVQFieldSpec::picker("shipDutiesNo", QT_TR_NOOP("Ship Duty"), shipDuty())
                    .at(1, 2)
                    .required()
                    .tip(QT_TR_NOOP("Please select the ship duty.")),
                YVQFieldSpec::memo("woContent", QT_TR_NOOP("Job Content"))
                    .at(2, 0)
                    .span(3)
                    .tip(QT_TR_NOOP("Please input job content.")),
                YVQFieldSpec::memo("memo", QT_TR_NOOP("Memo"))
                    .at(3, 0)
                    .span(3)
                    .bytes(1024)
                    .tip(QT_TR_NOOP("Please input the memo."))};
    f.resetFocus = QStringLiteral("woName");
    return f;
}

namespace {
// The values run against the usual reading of a flag: update true sends updateType "0", false
// sends "1". The parameter is added to a local copy of the transition, beside any it already has.
YVQTransition editing(bool update)
{
    YVQTransition t = YVWosWorkflow::transition(QStringLiteral("EDITCURWOS"));
    t.params.insert(QStringLiteral("updateType"), update ? QStringLiteral("0") : QStringLiteral("1"));
    return t;
}
} // namespace

// The department and department name are accepted but left unnamed, because nothing here uses
// them. The ship number goes on to the base dialog.
YVWosInfoAdd::YVWosInfoAdd(YVQAppWinBase *owner, QWidget *parent, const QVariant &woNo, const QString &,
                           const QString &, bool update, const QString &shipNo)
    : YVWosOrderDialog(staticMetaObject, owner, parent, woNo.toString(), editing(update), family(), shipNo)
{
    // updatedSignal also carries the mode of the save; in a mode other than EditMode nothing is
    // emitted.
    connect(this, &YVQRecordDialog::updatedSignal, this, [this](const QString &key, int mode) {
        if (mode == EditMode)
            emit wosEditUpdateSignal(key, 1);
    });
}

void YVWosInfoAdd::resetInput()
{
    // The base reset has to come first, or it could overwrite the date set below.
    YVWosOrderDialog::resetInput();
    // A reset starts the plan from today, not from the stored plan date.
    setToday(QStringLiteral("woPlanDate"));
}

// Returning false stops the save. That happens quietly when the field or the request object is
// missing, and with a warning when the field is there but empty.
bool YVWosInfoAdd::checkMore()
{
    // Tested before anything else because the lines below use the input without asking again.
    if (!input(QStringLiteral("shipDutiesNo")) || !requests())
        return false;
    if (!YVQFieldBinding::value(input(QStringLiteral("shipDutiesNo"))).isEmpty())
        return true;
    // A warning whose only button says what is missing.
    QMessageBox box(QMessageBox::Warning, tr("Warning"), tr("Please select a ship duty"), QMessageBox::NoButton, this);
    box.addButton(tr("A ship duty can't be null"), QMessageBox::AcceptRole);
    YVQDialogSeam::execMessageBox(&box);
    // Set after the message box has closed, so that the user lands in the field that still needs a
    // value.
    input(QStringLiteral("shipDutiesNo"))->setFocus();
    return false;
}

namespace {

const YVQFamilyJoin<YVWosInfoAdd> joinOrderEdit(&YVWosInfoAdd::family);

} // namespace
