/*
 * Shows the difference lines of a stock check and tells listeners when a list answer has been
 * accepted.
 */
#include "YVWhsIntvenDiffList.h"
#include "YVQAction.h"
#include "YVQListToolBar.h"
#include "YVQReply.h"

#include "YVQRecordFamily.h"
#include "YVWhsCheckFamilies.h"

#include "YVQFamilyRegistry.h"

YVWhsIntvenDiffList::YVWhsIntvenDiffList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("lines"), owner, parent,
                        YVWhsCheckFamilies::checkLines())
{
    setObjectName(QStringLiteral("whsIntvenDiffList"));
}

void YVWhsIntvenDiffList::getListReply(YVQReply *reply)
{
    // The status is read before the base class handles the reply, and the signal goes out
    // afterwards, when the base has dealt with the rows.
    const bool taken = reply->rtnStatus() == YVQReplySuccess;
    YVQRecordListPane::getListReply(reply);
    if (taken)
        emit dateCompleteSignal();
}

namespace {

const YVQFamilyJoin<YVWhsIntvenDiffList> joinCheckLines(&YVWhsCheckFamilies::checkLines);

} // namespace
