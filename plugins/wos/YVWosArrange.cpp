/*
 * Describes and runs the form that arranges a work order. family() adds the fields and checks to
 * the common order description, and the constructor combines it with one of two workflow
 * transitions. Filling the form puts today into the date field, the checks refuse an earlier day,
 * and a save is announced with the order's number.
 */
#include "YVWosArrange.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVWosWorkflow.h"

#include "YVQClock.h"
#include "YVQFieldBinding.h"

#include <QDate>

namespace {
// Today itself passes and yesterday fails. An empty or unreadable text gives an invalid date and
// fails as well.
bool notBeforeToday(QWidget *dialog)
{
    // The field is found by its object name, which has to stay equal to the name of the date input
    // in family().
    const QDate date = QDate::fromString(
        YVQFieldBinding::value(dialog->findChild<QWidget *>(QStringLiteral("woArrangeDate"))), Qt::ISODate);
    return date.isValid() && date >= YVQClock::today();
}
} // namespace

YVQRecordFamily YVWosArrange::family()
{
    YVQRecordFamily f = orderFamily(QStringLiteral("YVWosArrange_GetWosInfo"));
    f.inputs = {YVQFieldSpec::line("woName", QT_TR_NOOP("Job Name"))
                    .at(0, 0)
                    .tip(QT_TR_NOOP("Please input the job name.")),
                YVQFieldSpec::date("woArrangeDate", QT_TR_NOOP("Arrange Date"))
                    .at(0, 2)
                    .required()
                    .tip(QT_TR_NOOP("Please select arrange date of the work order.")),
                YVQFieldSpec::combo("woDept", QT_TR_NOOP("Dept"))
                    .at(1, 0)
                    .required()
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
    // This check also catches an empty date, so the list below has no separate notEmpty for it,
    // unlike the department and the ship duty.
    const YVQCheckSpec date = YVQCheckSpec::custom(
        "woArrangeDate", QT_TR_NOOP("Arrange date can not be earlier than today."), notBeforeToday);
    f.checks = {date,
                YVQCheckSpec::notEmpty("woDept", QT_TR_NOOP("Please select a Dept"))
                    .detailed(QT_TR_NOOP("Dept can't be null")),
                YVQCheckSpec::notEmpty("shipDutiesNo", QT_TR_NOOP("Please select a ship duty"))
                    .detailed(QT_TR_NOOP("A ship duty can't be null"))};
    f.resetFocus = QStringLiteral("woName");
    return f;
}

// The flag picks the transition and nothing else: ARRANGE when true, ARRANGEAGAIN when false.
// Fields and checks are the same for both.
YVWosArrange::YVWosArrange(YVQAppWinBase *owner, QWidget *parent, const QVariant &woNo, bool arrange,
                           const QString &shipNo)
    : YVWosOrderDialog(
          staticMetaObject, owner, parent, woNo.toString(),
          YVWosWorkflow::transition(arrange ? QStringLiteral("ARRANGE") : QStringLiteral("ARRANGEAGAIN")),
          family(), shipNo)
{
    // The number announced is the one the save reports, not the constructor's argument of the same
    // name. The status is 1 after either transition.
    connect(this, &YVQRecordDialog::updatedSignal, this,
            [this](const QString &woNo) { emit arrangeStatusUpdateSignal(woNo, 1); });
}

// The base call must come first: when the form is filled it may write the record's date, which
// would otherwise replace today's. On the way back to the record nothing is reset, so the day the
// user picked is kept.
void YVWosArrange::exchangeData(bool toRecord)
{
    YVWosOrderDialog::exchangeData(toRecord);
    // The arrangement is made from today on, whatever date the work order carried.
    if (!toRecord)
        setToday(QStringLiteral("woArrangeDate"));
}

namespace {

// Arranging a work order, and arranging a closed one again, share one form.
const YVQFamilyJoin<YVWosArrange> joinArrange([] { return YVWosArrange::family(); });

} // namespace
