#include "YVPsnApplyList.h"
#include "YVQFamilyRegistry.h"

#include "YVPsnApplyAdd.h"
#include "YVPsnApplyFamily.h"

YVPsnApplyList::YVPsnApplyList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(QStringLiteral("applications"), owner, parent, YVPsnApplyFamily::applyList(),
                      YVPsnApplyFamily::workflow({QStringLiteral("SUBMIT")}))
{
    setObjectName(QStringLiteral("psnApplyList"));
}

QString YVPsnApplyList::refusal(const char *submitted, const char *approved)
{
    if (currentKey().isEmpty())
        return QString();
    const QString status = getCurrentRowData().value(QStringLiteral("applyStatusCd")).toString();
    if (status == QLatin1String(YVPsnApplyFamily::Submitted))
        return tr(submitted);
    if (status == QLatin1String(YVPsnApplyFamily::Approved))
        return tr(approved);
    return QString();
}

void YVPsnApplyList::openEditWin()
{
    const QString text = refusal(QT_TR_NOOP("This application has been submitted and can not be edited."),
                                 QT_TR_NOOP("This application has passed approval and can not be edited."));
    if (!text.isEmpty()) {
        warn(text, text);
        return;
    }
    YVQRecordListPane::openEditWin();
}

void YVPsnApplyList::deleteBaseList()
{
    const QString text = refusal(QT_TR_NOOP("This application has been submitted and can not be deleted."),
                                 QT_TR_NOOP("This application has passed approval and can not be deleted."));
    if (!text.isEmpty()) {
        warn(text, text);
        return;
    }
    YVQRecordListPane::deleteBaseList();
}

void YVPsnApplyList::openSelfPrintDlg()
{
    openPrintWin();
}

YVQRecordDialog *YVPsnApplyList::createDialog(int mode, const QString &key)
{
    if (!owningWindow())
        return nullptr;
    return new YVPsnApplyAdd(owningWindow(), owningWindow(), mode, key);
}

namespace {

const YVQFamilyJoin<YVPsnApplyList> joinApplications(&YVPsnApplyFamily::applyList);

} // namespace
