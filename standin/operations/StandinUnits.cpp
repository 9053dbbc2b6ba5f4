#include "StandinUnits.h"

#include "StandinStore.h"

namespace {
const QString kUnits = QStringLiteral("cmn_unit");
} // namespace

YVQUnitLength StandinUnits::lengthOf(StandinStore &store, const QString &unitNo)
{
    if (unitNo.trimmed().isEmpty() || !store.table(kUnits))
        return YVQUnitLength();
    return YVQUnitLength::of(store.selectOne(kUnits, QStringLiteral("unitNo"), unitNo.trimmed()));
}

StandinResult StandinUnits::accepts(StandinStore &store, const QString &count, const QString &unitNo)
{
    const QVariantMap unit = unitNo.trimmed().isEmpty() || !store.table(kUnits)
                                 ? QVariantMap()
                                 : store.selectOne(kUnits, QStringLiteral("unitNo"), unitNo.trimmed());
    return YVQUnitLength::accepts(count, unitNo, unit) ? StandinResult() : noLength();
}

StandinResult StandinUnits::noLength()
{
    return StandinResult::failure(QStringLiteral("tiv-standin-unit-noLength"),
                                  QString::fromLatin1(YVQUnitLength::noLength()));
}
