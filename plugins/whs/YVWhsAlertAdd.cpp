/*
 * Joins the shared alarm dialog family to a dialog class, supplying warehouse and company as
 * context and relaying saves as a signal.
 */
#include "YVWhsAlertAdd.h"

#include "YVQRecordFamily.h"
#include "YVWhsFamilies.h"

#include "YVQFamilyRegistry.h"
#include "YVQSession.h"

namespace {
QMap<QString, QString> contextOf(const QString &whsNo)
{
    // The company is read from the session whenever a dialog is built; an omitted warehouse goes
    // in as an empty string.
    return {{QStringLiteral("whsNo"), whsNo},
            {QStringLiteral("companyNo"), YVQSession::sessionValue(QStringLiteral("COMPANY_NO"))}};
}
} // namespace

YVWhsAlertAdd::YVWhsAlertAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                             const QString &whsNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, YVWhsFamilies::alarmDialog(),
                      contextOf(whsNo))
{
    setObjectName(QStringLiteral("YVWhsAlertAdd"));
    relaySaves(&YVWhsAlertAdd::whsAlertAddSignal);
}

namespace {

const YVQFamilyJoin<YVWhsAlertAdd> joinAlarmDialog(&YVWhsFamilies::alarmDialog);

} // namespace
