#include "YVWhsKeepPlace.h"

#include "YVQRecordFamily.h"
#include "YVWhsStockFamilies.h"

#include "YVQFamilyRegistry.h"

YVWhsKeepPlace::YVWhsKeepPlace(YVQAppWinBase *owner, QWidget *parent, const QString &stockNo,
                               const QString &entityName, const QString &keepLocation)
    : YVQRecordDialog(
          staticMetaObject, owner, parent, EditMode, stockNo, YVWhsStockFamilies::keepPlace(),
          {{QStringLiteral("entityName"), entityName}, {QStringLiteral("keepLocation"), keepLocation}})
{
    setObjectName(QStringLiteral("YVWhsKeepPlace"));
    connect(this, &YVQRecordDialog::updatedSignal, this, [this](const QString &key, int mode) {
        emit whsKeepPlaceUpdatedSignal(key, mode == EditMode ? 1 : 0);
    });
}

namespace {

const YVQFamilyJoin<YVWhsKeepPlace> joinKeepPlace(&YVWhsStockFamilies::keepPlace);

} // namespace
