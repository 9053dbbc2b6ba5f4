#include "YVWhsIntvenDiffList.h"

#include "YVQRecordFamily.h"
#include "YVWhsCheckFamilies.h"

#include "YVQFamilyRegistry.h"

YVWhsIntvenDiffList::YVWhsIntvenDiffList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("lines"), owner, parent, YVWhsCheckFamilies::checkLines())
{
    setObjectName(QStringLiteral("whsIntvenDiffList"));
}

void YVWhsIntvenDiffList::deleteRecord()
{
    deleteBaseList();
}

void YVWhsIntvenDiffList::changeByWhsNo(QString whsNo)
{
    // Only a warehouse replaces the one the lines are counted in.
    if (!whsNo.isEmpty())
        setContextValue(QStringLiteral("whsNo"), whsNo);
}

namespace {

const YVQFamilyJoin<YVWhsIntvenDiffList> joinCheckLines(&YVWhsCheckFamilies::checkLines);

} // namespace
