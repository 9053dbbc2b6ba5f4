#include "YVWhsIntvenDiffList.h"

#include "YVQRecordFamily.h"
#include "YVWhsCheckFamilies.h"

#include "YVQFamilyRegistry.h"

YVWhsIntvenDiffList::YVWhsIntvenDiffList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("lines"), owner, parent, YVWhsCheckFamilies::checkLines())
{
    setObjectName(QStringLiteral("whsIntvenDiffList"));
}

namespace {

const YVQFamilyJoin<YVWhsIntvenDiffList> joinCheckLines(&YVWhsCheckFamilies::checkLines);

} // namespace
