/*
 * Opens the warehouse type description as an add or edit dialog and passes its saves on as
 * whsUpdatedSignal.
 */
#include "YVWhsTypeAdd.h"

#include "YVQRecordFamily.h"
#include "YVWhsFamilies.h"

#include "YVQFamilyRegistry.h"
#include "YVQSession.h"

namespace {
// Read from the session for each new dialog, so the company number is the one held at opening.
QMap<QString, QString> companyContext()
{
    return {{QStringLiteral("companyNo"), YVQSession::sessionValue(QStringLiteral("COMPANY_NO"))}};
}
} // namespace

YVWhsTypeAdd::YVWhsTypeAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, YVWhsFamilies::warehouseTypes(),
                      companyContext())
{
    setObjectName(QStringLiteral("YVWhsTypeAdd"));
    relaySaves(&YVWhsTypeAdd::whsUpdatedSignal);
}
