/*
 * Opens the annual plan's form with the family from YVRepPlanFamily, and prepares the context with
 * which an opener starts it.
 */
#include "YVRepAnnualPlanAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVRepPlanFamily.h"

#include "YVQClock.h"
#include "YVQSession.h"

#include "YVQLineEdit.h"

#include <QComboBox>

// Static, so that an opener can build the context before the dialog exists. For ship "12" in 2024,
// "shipPart" is "12-" if the dash is left untranslated, and "planYear" is "2024".
QMap<QString, QString> YVRepAnnualPlanAdd::context(const QString &ship)
{
    const QString employee = YVQSession::sessionValue(QStringLiteral("EMPLOYEE_NAME"));
    return {{QStringLiteral("shipNo"), ship},
            {QStringLiteral("shipPart"), ship + tr("-")},
            {QStringLiteral("employeeName"), employee},
            {QStringLiteral("planYear"), QString::number(YVQClock::today().year())},
            {QStringLiteral("planContent"), tr("Service:Retractable bollard,Provide Water,power and garbage\n")}};
}

YVRepAnnualPlanAdd::YVRepAnnualPlanAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                       const QMap<QString, QString> &context)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, YVRepPlanFamily::planForm(), context)
{
    setObjectName(QStringLiteral("repAnnualPlanAdd"));
    // Saves are reported to callers through this class's own signal.
    relaySaves(&YVRepAnnualPlanAdd::planUpdatedSignal);
}

namespace {

const YVQFamilyJoin<YVRepAnnualPlanAdd> joinPlanForm(&YVRepPlanFamily::planForm);

} // namespace
