#include "YVWosCompleteEdit.h"

#include "YVQClock.h"
#include "YVQFieldBinding.h"

#include <YVQDtoObject.h>

#include <QDate>

namespace {
QDate dateOf(QWidget *dialog, const char *property)
{
    return QDate::fromString(YVQFieldBinding::value(dialog->findChild<QWidget *>(QLatin1String(property))),
                             Qt::ISODate);
}
} // namespace

YVQRecordFamily YVWosCompleteEdit::family(const QString &statusCd)
{
    const bool improve = statusCd == QLatin1String("200004");
    YVQRecordFamily f = orderFamily(QStringLiteral("YVWosCompleteEdit_GetInfo"));
    f.dialogEdit = YVQRequestSpec(QStringLiteral("YVWosCompleteEdit_SaveInfo"), QString())
                       .mappedTo(QStringLiteral("YVWosCommandSelect_ChangeToComlpete"));
    f.editTitle = improve ? QStringLiteral(QT_TR_NOOP("Improve Edit")) : QStringLiteral(QT_TR_NOOP("Complete Edit"));
    f.edited = improve ? QStringLiteral(QT_TR_NOOP("An improve has been edited successfully."))
                       : QStringLiteral(QT_TR_NOOP("A complete has been edited successfully."));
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
    const YVQCheckSpec notLater = YVQCheckSpec::custom(
        "woCompleteDate", QT_TR_NOOP("Finish date should be earlier than today."), [](QWidget *dialog) {
            const QDate finish = dateOf(dialog, "woCompleteDate");
            return finish.isValid() && finish <= YVQClock::today();
        });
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
    : YVWosOrderDialog(owner, parent, woNo.toString(), family(statusCd),
                       tr("Are you sure to change the wos's status to complete?"), QStringLiteral("0"))
{
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVWosCompleteEdit::wosCompleteEditSignal);
    setToday(QStringLiteral("woCompleteDate"));
}

void YVWosCompleteEdit::exchangeData(bool toRecord)
{
    YVWosOrderDialog::exchangeData(toRecord);
    if (toRecord)
        return;
    // The work began on the arranged day; it finishes today unless the user says otherwise.
    YVQFieldBinding::setValue(input(QStringLiteral("woExecDate")),
                              record()->getPropertyValue(QStringLiteral("woArrangeDate")).toString());
    setToday(QStringLiteral("woCompleteDate"));
}
