#include "YVWhsHisRecordList.h"

#include "YVWhsCheckFamilies.h"
#include "YVWhsCheckRecordAdd.h"

#include "YVQFamilyRegistry.h"
#include "YVQWorkflowCommands.h"

using namespace YVWhsCheckFamilies;

namespace {

QString statusOf(const QVariantMap &row)
{
    return row.value(QStringLiteral("wscStatus")).toString();
}

} // namespace

YVWhsHisRecordList::YVWhsHisRecordList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(QStringLiteral("checks"), owner, parent, YVWhsCheckFamilies::checks(),
                      YVWhsCheckFamilies::workflow(this))
{
    setObjectName(QStringLiteral("whsHisRecordList"));
}

void YVWhsHisRecordList::refuseOrStart(const QString &command, const QString &refusal)
{
    if (!refusal.isEmpty()) {
        warn(refusal, refusal);
        return;
    }
    commands()->start(command);
}

void YVWhsHisRecordList::submitChkRecord(const QVariantMap &row)
{
    const QString status = statusOf(row);
    if (status == QLatin1String(New))
        refuseOrStart(QStringLiteral("Submit"), QString());
    else if (status == QLatin1String(Submitted))
        refuseOrStart(QString(),
                      tr("This check history record has been submit so that can been submitted again."));
    else if (status == QLatin1String(Regulated))
        refuseOrStart(QString(),
                      tr("This check history record has been regulated so that can been submitted."));
}

void YVWhsHisRecordList::regulate(const QVariantMap &row)
{
    const QString status = statusOf(row);
    if (status == QLatin1String(Submitted))
        refuseOrStart(QStringLiteral("Regulate"), QString());
    else if (status == QLatin1String(New))
        refuseOrStart(QString(), tr("This record has not been submitted."));
    else if (status == QLatin1String(Regulated))
        refuseOrStart(QString(), tr("This record has been regulated so that can't be regulated again."));
}

void YVWhsHisRecordList::openEditWin()
{
    // Only a new check changes; a submitted or regulated one (or one of a status nobody knows)
    // stays as it is.
    if (!currentKey().isEmpty() && statusOf(getCurrentRowData()) != QLatin1String(New)) {
        const QString text = tr("This record has been submitted or has been regulated.");
        warn(text, text);
        return;
    }
    YVQRecordListPane::openEditWin();
}

void YVWhsHisRecordList::openPrintWin()
{
    openPrintDlg(tr("YVWhsHisRecordList"));
}

YVQRecordDialog *YVWhsHisRecordList::createDialog(int mode, const QString &key)
{
    if (!owningWindow())
        return nullptr;
    return new YVWhsCheckRecordAdd(owningWindow(), owningWindow(), mode, key);
}

namespace {

const YVQFamilyJoin<YVWhsHisRecordList> joinChecks(&YVWhsCheckFamilies::checks);

} // namespace
