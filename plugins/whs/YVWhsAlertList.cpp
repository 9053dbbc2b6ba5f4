#include "YVWhsAlertList.h"

#include "YVWhsAlertAdd.h"
#include "YVWhsFamilies.h"

#include "YVQFamilyRegistry.h"
#include "YVQListToolBar.h"

YVWhsAlertList::YVWhsAlertList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("alarms"), owner, parent, YVWhsFamilies::alarms())
{
    setObjectName(QStringLiteral("whsAlertList"));
    getToolbar()->setEnabled(false);
}

void YVWhsAlertList::openPrintWin()
{
    openPrintDlg(tr("YVWhsAlertList"));
}

YVQRecordDialog *YVWhsAlertList::createDialog(int mode, const QString &key)
{
    if (!owningWindow())
        return nullptr;
    return new YVWhsAlertAdd(owningWindow(), owningWindow(), mode, key,
                             mode == YVQRecordDialog::AddMode ? listParam(QStringLiteral("whsNo"))
                                                              : QString());
}

namespace {

const YVQFamilyJoin<YVWhsAlertList> joinAlarms(&YVWhsFamilies::alarms);

} // namespace
