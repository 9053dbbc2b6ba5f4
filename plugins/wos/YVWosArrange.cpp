#include "YVWosArrange.h"

#include "YVQClock.h"
#include "YVQFieldBinding.h"

#include <QDate>

namespace {
bool notBeforeToday(QWidget *dialog)
{
    const QDate date = QDate::fromString(
        YVQFieldBinding::value(dialog->findChild<QWidget *>(QStringLiteral("woArrangeDate"))), Qt::ISODate);
    return date.isValid() && date >= YVQClock::today();
}
} // namespace

YVQRecordFamily YVWosArrange::family(bool arrange)
{
    YVQRecordFamily f = orderFamily(QStringLiteral("YVWosArrange_GetWosInfo"));
    f.dialogEdit = {QStringLiteral("YVWosCommandSelect_ChangeToArrange")};
    f.editTitle = arrange ? QStringLiteral(QT_TR_NOOP("Wos Arrange Edit")) : QStringLiteral(QT_TR_NOOP("Wos Arrange Again Edit"));
    f.edited = QStringLiteral(QT_TR_NOOP("A work order has been arranged successfully."));
    f.inputs = {{QStringLiteral("woName"), QStringLiteral(QT_TR_NOOP("Job Name")), 0, 0, 1, YVQFieldSpec::Line, false, 0,
                 QString(), QStringLiteral(QT_TR_NOOP("Please input the job name."))},
                {QStringLiteral("woArrangeDate"), QStringLiteral(QT_TR_NOOP("Arrange Date")), 0, 2, 1, YVQFieldSpec::Date,
                 true, 0, QString(), QStringLiteral(QT_TR_NOOP("Please select arrange date of the work order."))},
                {QStringLiteral("woDept"), QStringLiteral(QT_TR_NOOP("Dept")), 1, 0, 1, YVQFieldSpec::Combo, true, 0,
                 QString(), QStringLiteral(QT_TR_NOOP("Please select department of the work order."))},
                {QStringLiteral("shipDutiesNo"), QStringLiteral(QT_TR_NOOP("Ship Duty")), 1, 2, 1, YVQFieldSpec::Custom,
                 true, 0, QString(), QStringLiteral(QT_TR_NOOP("Please select the ship duty."))},
                {QStringLiteral("woContent"), QStringLiteral(QT_TR_NOOP("Job Content")), 2, 0, 3, YVQFieldSpec::Memo, false,
                 0, QString(), QStringLiteral(QT_TR_NOOP("Please input job content."))},
                {QStringLiteral("memo"), QStringLiteral(QT_TR_NOOP("Memo")), 3, 0, 3, YVQFieldSpec::Memo, false, 1024,
                 QString(), QStringLiteral(QT_TR_NOOP("Please input the memo."))}};
    YVQCheckSpec date(QStringLiteral("woArrangeDate"), YVQCheckSpec::Custom, 0, QString(),
                      QStringLiteral(QT_TR_NOOP("Arrange date can not be earlier than today.")));
    date.test = notBeforeToday;
    f.checks = {date,
                {QStringLiteral("woDept"), YVQCheckSpec::NotEmpty, 0, QString(),
                 QStringLiteral(QT_TR_NOOP("Please select a Dept")), QStringLiteral(QT_TR_NOOP("Dept can't be null"))},
                {QStringLiteral("shipDutiesNo"), YVQCheckSpec::NotEmpty, 0, QString(),
                 QStringLiteral(QT_TR_NOOP("Please select a ship duty")),
                 QStringLiteral(QT_TR_NOOP("A ship duty can't be null"))}};
    f.resetFocus = QStringLiteral("woName");
    return f;
}

YVWosArrange::YVWosArrange(YVQAppWinBase *owner, QWidget *parent, const QVariant &woNo, bool arrange,
                           const QString &shipNo)
    : YVWosOrderDialog(owner, parent, woNo.toString(), family(arrange),
                       tr("Are you sure to change the wos's status to arrange?"),
                       arrange ? QStringLiteral("0") : QStringLiteral("1"), shipNo)
{
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVWosArrange::arrangeStatusUpdateSignal);
}

void YVWosArrange::exchangeData(bool toRecord)
{
    YVWosOrderDialog::exchangeData(toRecord);
    // The arrangement is made from today on, whatever date the work order carried.
    if (!toRecord)
        setToday(QStringLiteral("woArrangeDate"));
}
