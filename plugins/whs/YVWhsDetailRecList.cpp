#include "YVWhsDetailRecList.h"

#include "YVQRecordFamily.h"
#include "YVWhsCheckFamilies.h"

#include "YVQFamilyRegistry.h"
#include "YVQListToolBar.h"

YVWhsDetailRecList::YVWhsDetailRecList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("differences"), owner, parent, YVWhsCheckFamilies::differences())
{
    setObjectName(QStringLiteral("whsDetailRecList"));
    getToolbar()->setEnabled(false);
}

void YVWhsDetailRecList::openPrintWin()
{
    openPrintDlg(tr("YVWhsDetailRecList"));
}

namespace {

const YVQFamilyJoin<YVWhsDetailRecList> joinDifferences(&YVWhsCheckFamilies::differences);

} // namespace
