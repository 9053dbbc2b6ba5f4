#include "YVWhsCheckRecordAdd.h"

#include "YVWhsCheckFamilies.h"

#include "YVQFamilyRegistry.h"

YVWhsCheckRecordAdd::YVWhsCheckRecordAdd(YVQAppWinBase *owner, QWidget *parent, int mode,
                                         const QString &wscNo)
    : YVQRecordDialog(owner, parent, mode, wscNo, YVWhsCheckFamilies::checkDialog())
{
    setObjectName(QStringLiteral("YVWhsCheckRecordAdd"));
    // A check counts the warehouse it was recorded for.
    if (mode != AddMode) {
        if (QWidget *warehouse = input(QStringLiteral("whsNo")))
            warehouse->setEnabled(false);
    }
}

namespace {

const YVQFamilyJoin<YVWhsCheckRecordAdd> joinCheckDialog(&YVWhsCheckFamilies::checkDialog);

} // namespace
