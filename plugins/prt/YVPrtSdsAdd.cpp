#include "YVPrtSdsAdd.h"
#include "YVQFamilyRegistry.h"

#include "YVPrtSdsFamily.h"

YVPrtSdsAdd::YVPrtSdsAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                         const QMap<QString, QString> &context)
    : YVQRecordDialog(owner, parent, mode, key, YVPrtSdsFamily::sheetForm(), Deferred, context)
{
    setObjectName(QStringLiteral("prtSdsAdd"));
    setUp();
}

QWidget *YVPrtSdsAdd::createInput(const YVQFieldSpec &field)
{
    return YVPrtSdsFamily::departmentInput(this, field);
}

namespace {

const YVQFamilyJoin<YVPrtSdsAdd> joinSdsForm(&YVPrtSdsFamily::sheetForm);

} // namespace
