/*
 * Describes and drives the form that finishes a work order. The family lays out two dates and a
 * remark and adds two date checks, while the transition handed to the base dialog decides the
 * wording, which changes for a work order in status "200004". When the record is put into the
 * fields, the begin date is taken from the arranged day and the finish date from today. A
 * successful save comes back as the base's updatedSignal and goes out as wosCompleteEditSignal.
 */
#include "YVWosCompleteEdit.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVWosWorkflow.h"

#include "YVQClock.h"
#include "YVQFieldBinding.h"

#include <YVQDtoObject.h>

#include <QDate>

namespace {
// The property name doubles as the object name of the input widget, so it must match the name in
// the field spec exactly. Text that is empty or not an ISO date gives an invalid QDate, which the
// callers have to expect.
QDate dateOf(QWidget *dialog, const char *property)
{
    return QDate::fromString(YVQFieldBinding::value(dialog->findChild<QWidget *>(QLatin1String(property))),
                             Qt::ISODate);
}

// The finish of a work order left with a defect ("200004") is its improvement.
YVQTransition finishing(const QString &statusCd)
{
    // Only this local copy is reworded; any other status keeps the title and message of the plain
    // FINISH transition.
    YVQTransition t = YVWosWorkflow::transition(QStringLiteral("FINISH"));
    if (statusCd == QLatin1String("200004")) {
        t.title = QStringLiteral(QT_TRANSLATE_NOOP("YVWosCompleteEdit", "Improve Edit"));
        t.done = QStringLiteral(
            QT_TRANSLATE_NOOP("YVWosCompleteEdit", "An improve has been edited successfully."));
    }
    return t;
}
} // namespace

YVQRecordFamily YVWosCompleteEdit::family()
{
    YVQRecordFamily f = orderFamily(QStringLiteral("YVWosCompleteEdit_GetInfo"));
    f.inputs = {YVQFieldSpec::date("woExecDate", QT_TR_NOOP("Begin Date"))
                    .at(0, 0)
                    .required()
                    .tip(QT_TR_NOOP("Please select begin date.")),
                YVQFieldSpec::date("woCompleteDate", QT_TR_NOOP("Finish Date"))
                    .at(0, 2)
                    .required()
                    .tip(QT_TR_NOOP("Please select finish date.")),
                YVQFieldSpec::memo("memo", QT_TR_NOOP("Remark"))
                    .at(1, 0)
                    .span(3)
                    .bytes(1024)
                    .tip(QT_TR_NOOP("Please input remark of the complete."))};
    // An empty or unreadable finish date fails here too. With today at 10 March, a finish on 10
    // March passes and one on 11 March is refused.
    const YVQCheckSpec notLater = YVQCheckSpec::custom(
        "woCompleteDate", QT_TR_NOOP("Finish date should be earlier than today."), [](QWidget *dialog) {
            const QDate finish = dateOf(dialog, "woCompleteDate");
            return finish.isValid() && finish <= YVQClock::today();
        });
    // Equal dates pass: with a begin on 5 March, a finish on 5 March is accepted and one on 4
    // March is not. Without a valid begin date there is nothing to compare, so this check passes.
    const YVQCheckSpec afterBegin = YVQCheckSpec::custom(
        "woCompleteDate", QT_TR_NOOP("Finish date should be later than start date."), [](QWidget *dialog) {
            const QDate begin = dateOf(dialog, "woExecDate");
            return !begin.isValid() || dateOf(dialog, "woCompleteDate") >= begin;
        });
    f.checks = {notLater, afterBegin};
    f.dialogSize = QSize(500, 200);
    return f;
}

YVWosCompleteEdit::YVWosCompleteEdit(YVQAppWinBase *owner, QWidget *parent, const QVariant &woNo,
                                     const QString &statusCd)
    : YVWosOrderDialog(staticMetaObject, owner, parent, woNo.toString(), finishing(statusCd), family())
{
    // The lambda's woNo hides the constructor argument of the same name: the number sent on is the
    // one the signal reports.
    connect(this, &YVQRecordDialog::updatedSignal, this,
            [this](const QString &woNo) { emit wosCompleteEditSignal(woNo, 1); });
    setToday(QStringLiteral("woCompleteDate"));
}

void YVWosCompleteEdit::exchangeData(bool toRecord)
{
    // The base class runs first in both directions, so that the two dates set below are the last
    // values written to the fields. Towards the record nothing is added.
    YVWosOrderDialog::exchangeData(toRecord);
    if (toRecord)
        return;
    // The work began on the arranged day; it finishes today unless the user says otherwise.
    YVQFieldBinding::setValue(input(QStringLiteral("woExecDate")),
                              record()->getPropertyValue(QStringLiteral("woArrangeDate")).toString());
    // Repeated from the constructor, because the fill from the record may have replaced the date
    // set there.
    setToday(QStringLiteral("woCompleteDate"));
}

namespace {

// Completing an arranged work order, and one with a defect, share one form.
const YVQFamilyJoin<YVWosCompleteEdit> joinComplete([] { return YVWosCompleteEdit::family(); });

} // namespace
