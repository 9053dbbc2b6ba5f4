/*
 * Edits the keep place of one stock row, identified by its stock number.
 */
#include "YVWhsKeepPlace.h"

#include "YVQRecordFamily.h"
#include "YVWhsStockFamilies.h"

#include "YVQFamilyRegistry.h"

// The name and the present location are passed in by the caller as context values, and each save
// is relayed as whsKeepPlaceUpdatedSignal.
YVWhsKeepPlace::YVWhsKeepPlace(YVQAppWinBase *owner, QWidget *parent, const QString &stockNo,
                               const QString &entityName, const QString &keepLocation)
    : YVQRecordDialog(
          staticMetaObject, owner, parent, EditMode, stockNo, YVWhsStockFamilies::keepPlace(),
          {{QStringLiteral("entityName"), entityName}, {QStringLiteral("keepLocation"), keepLocation}})
{
    setObjectName(QStringLiteral("YVWhsKeepPlace"));
    relaySaves(&YVWhsKeepPlace::whsKeepPlaceUpdatedSignal);
}

namespace {

const YVQFamilyJoin<YVWhsKeepPlace> joinKeepPlace(&YVWhsStockFamilies::keepPlace);

} // namespace
