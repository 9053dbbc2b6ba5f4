#include "YVWhsKeepPlace.h"

#include "YVWhsStockFamilies.h"

#include "YVQFamilyRegistry.h"

#include <YVQDtoObject.h>

YVWhsKeepPlace::YVWhsKeepPlace(YVQAppWinBase *owner, QWidget *parent, const QString &stockNo,
                               const QString &entityName, const QString &keepLocation)
    : YVQRecordDialog(owner, parent, EditMode, stockNo, YVWhsStockFamilies::keepPlace(), Deferred,
                      {{QStringLiteral("entityName"), entityName}, {QStringLiteral("keepLocation"), keepLocation}})
{
    setObjectName(QStringLiteral("YVWhsKeepPlace"));
    setUp();
}

void YVWhsKeepPlace::loadInfo()
{
    if (YVQDtoObject *row = record()) {
        row->setProperty("stockNo", key());
        row->setProperty("entityName", contextValue(QStringLiteral("entityName")));
        row->setProperty("keepLocation", contextValue(QStringLiteral("keepLocation")));
    }
    YVQRecordDialog::loadInfo();
}

namespace {

const YVQFamilyJoin<YVWhsKeepPlace> joinKeepPlace(&YVWhsStockFamilies::keepPlace);

} // namespace
