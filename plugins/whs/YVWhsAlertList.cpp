#include "YVWhsAlertList.h"

#include "YVQRecordFamily.h"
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

void YVWhsAlertList::changeByWhsId(QString whsNo, QString whsName)
{
    Q_UNUSED(whsName);
    follow({{QStringLiteral("whsNo"), whsNo}});
}

void YVWhsAlertList::openWhsAlertAddWin()
{
    openAddWin();
}

void YVWhsAlertList::openWhsAlertEditWin()
{
    openEditWin();
}

void YVWhsAlertList::deleteWhsAlert()
{
    deleteBaseList();
}

namespace {

const YVQFamilyJoin<YVWhsAlertList> joinAlarms(&YVWhsFamilies::alarms);

} // namespace
