#include "YVWhsCheckRecordAdd.h"

#include "YVWhsCheckFamilies.h"

#include "YVQFamilyRegistry.h"

YVWhsCheckRecordAdd::YVWhsCheckRecordAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &wscNo)
    : YVQRecordDialog(owner, parent, mode, wscNo, YVWhsCheckFamilies::checkDialog())
{
    setObjectName(QStringLiteral("YVWhsCheckRecordAdd"));
}

namespace {

const YVQFamilyJoin<YVWhsCheckRecordAdd> joinCheckDialog(&YVWhsCheckFamilies::checkDialog);

} // namespace
