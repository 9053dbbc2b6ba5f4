/*
 * Runs the generic record list on the shared alarm family, with the toolbar off at first.
 */
#include "YVWhsAlertList.h"

#include "YVQRecordFamily.h"
#include "YVWhsAlertAdd.h"
#include "YVWhsFamilies.h"

#include "YVQFamilyRegistry.h"
#include "YVQListToolBar.h"

YVWhsAlertList::YVWhsAlertList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("alarms"), owner, parent, YVWhsFamilies::alarms())
{
    setObjectName(QStringLiteral("whsAlertList"));
    getToolbar()->setEnabled(false);
}

void YVWhsAlertList::openPrintWin()
{
    // The class name is a translation key; without a translation, tr returns it unchanged.
    openPrintDlg(tr("YVWhsAlertList"));
}

namespace {

const YVQFamilyJoin<YVWhsAlertList> joinAlarms(&YVWhsFamilies::alarms);

} // namespace
