#include "StandinPsnRecordOperations.h"

#include "StandinOperations.h"
#include "StandinRights.h"
#include "StandinRoutes.h"
#include "StandinStore.h"

#include <QDateTime>

namespace {

const QString kRewards = QStringLiteral("psn_rewards_punishments");
const QString kWages = QStringLiteral("psn_wage");
const QString kPayments = QStringLiteral("psn_wage_provide");

// The session company's row of the table whose key column holds the value; empty when none.
QVariantMap ownRow(StandinContext &ctx, const QString &table, const QString &key, const QString &value)
{
    if (value.isEmpty())
        return {};
    const QVariantMap row = ctx.services.store->selectOne(table, key, value);
    return row.value(QStringLiteral("companyNo")).toString() == ctx.session.companyNo ? row : QVariantMap();
}

// The edit of a reward or punishment: whole for a holder of the edit, only its relief (date,
// reason, memo) for one who may relieve and not edit, so relieving never changes what was given.
StandinResult editRewardPunishment(StandinContext &ctx)
{
    const bool edits =
        ctx.services.rights->holds(ctx.session.userNo, {QStringLiteral("PSN_INFO_PNSREWDLIST_EDIT")});
    if (edits)
        return StandinRoutes::runAs(ctx, QStringLiteral("edit"), ctx.request);
    StandinRequest relief = ctx.request;
    relief.params.clear();
    for (const char *name : {"psnRpNo", "reliefPDate", "reliefPCause", "memo"}) {
        const QString param = QLatin1String(name);
        if (ctx.request.params.contains(param))
            relief.params.insert(param, ctx.request.params.value(param));
    }
    return StandinRoutes::runAs(ctx, QStringLiteral("edit"), relief);
}

// Pays the wage "wageNo" of the employee "empNo" out: one payment row of its type, amount and
// currency, dated today. A wage of another employee or company is not found.
StandinResult sendWage(StandinContext &ctx)
{
    const QString empNo = ctx.param(QStringLiteral("empNo")).trimmed();
    const QVariantMap wage =
        ownRow(ctx, kWages, QStringLiteral("wageNo"), ctx.param(QStringLiteral("wageNo")).trimmed());
    if (wage.isEmpty() || empNo.isEmpty() || wage.value(QStringLiteral("empNo")).toString() != empNo)
        return StandinResult::failure(QStringLiteral("tiv-standin-record-notFound"),
                                      QStringLiteral("The wage to pay was not found."));
    StandinStore &store = *ctx.services.store;
    const QString today = ctx.services.time().date().toString(Qt::ISODate);
    QVariantMap payment{{QStringLiteral("wageTypeCd"), wage.value(QStringLiteral("wageTypeCd"))},
                        {QStringLiteral("empNo"), empNo},
                        {QStringLiteral("provideAmount"), wage.value(QStringLiteral("wageAmount"))},
                        {QStringLiteral("unitNo"), wage.value(QStringLiteral("unitNo"))},
                        {QStringLiteral("provideDate"), today},
                        {QStringLiteral("memo"), wage.value(QStringLiteral("wageDesc"))},
                        {QStringLiteral("companyNo"), ctx.session.companyNo}};
    if (!StandinRoutes::insertNumbered(store, kPayments, payment))
        return StandinResult::failure(QStringLiteral("tiv-standin-save-failed"),
                                      QStringLiteral("The wage could not be paid."));
    return {};
}

} // namespace

void StandinPsnRecordOperations::registerOperations(StandinOperations &operations)
{
    operations.add("psn.editRewardPunishment", editRewardPunishment);
    operations.add("psn.sendWage", sendWage);
}
