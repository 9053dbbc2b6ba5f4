/*
 * Shows the rows described by YVWhsStockFamilies::alarmedStock() and joins that same description
 * to the list class through a file-level object, so pane and registration rest on one source.
 */
#include "YVWhsStockAlarmList.h"

#include "YVQRecordFamily.h"
#include "YVWhsStockFamilies.h"

#include "YVQFamilyRegistry.h"
#include "YVQListToolBar.h"

#include <QTableView>

YVWhsStockAlarmList::YVWhsStockAlarmList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("alarms"), owner, parent,
                        YVWhsStockFamilies::alarmedStock())
{
    setObjectName(QStringLiteral("whsStockAlarmList"));
    getTableView()->setStyleSheet(QStringLiteral("QTableView::item{color: rgb(170, 0, 0);}"));
    // The toolbar starts disabled: at this point no warehouse number has come from upstream.
    getToolbar()->setEnabled(false);
}

void YVWhsStockAlarmList::openPrintWin()
{
    openPrintDlg(tr("YVWhsStockAlarmList"));
}

namespace {

const YVQFamilyJoin<YVWhsStockAlarmList> joinAlarmedStock(&YVWhsStockFamilies::alarmedStock);

} // namespace
