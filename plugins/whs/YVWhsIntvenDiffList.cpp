#include "YVWhsIntvenDiffList.h"

#include "YVWhsCheckEntityAdd.h"
#include "YVWhsCheckFamilies.h"
#include "YVWhsEditCheckRecord.h"

#include "YVQFamilyRegistry.h"

YVWhsIntvenDiffList::YVWhsIntvenDiffList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("lines"), owner, parent, YVWhsCheckFamilies::checkLines())
{
    setObjectName(QStringLiteral("whsIntvenDiffList"));
}

YVQRecordDialog *YVWhsIntvenDiffList::createDialog(int mode, const QString &key)
{
    const QString wscNo = listParam(QStringLiteral("wscNo"));
    if (!owningWindow() || wscNo.isEmpty())
        return nullptr;
    if (mode == YVQRecordDialog::AddMode)
        return new YVWhsCheckEntityAdd(owningWindow(), owningWindow(), wscNo);
    return new YVWhsEditCheckRecord(owningWindow(), owningWindow(), key);
}

namespace {

const YVQFamilyJoin<YVWhsIntvenDiffList> joinCheckLines(&YVWhsCheckFamilies::checkLines);

} // namespace
