/*
 * Shows the lines of a stock sheet in a list pane that takes its whole setup from
 * YVWhsSheetFamilies::ioDetail().
 */
#include "YVWhsIODetail.h"

#include "YVQRecordFamily.h"
#include "YVWhsSheetFamilies.h"

#include "YVQFamilyRegistry.h"
#include "YVQListToolBar.h"

YVWhsIODetail::YVWhsIODetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("ioDetail"), owner, parent,
                        YVWhsSheetFamilies::ioDetail())
{
    setObjectName(QStringLiteral("whsIODetail"));
    // The lines are read only, so the pane offers no actions.
    getToolbar()->hide();
}

namespace {

const YVQFamilyJoin<YVWhsIODetail> joinIODetail(&YVWhsSheetFamilies::ioDetail);

} // namespace
