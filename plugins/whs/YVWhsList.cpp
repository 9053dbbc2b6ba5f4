/*
 * Lists the warehouses and turns each selected row into a signal with the warehouse's number and
 * name.
 */
#include "YVWhsList.h"

#include "YVQRecordFamily.h"
#include "YVWhsFamilies.h"

#include "YVQFamilyRegistry.h"

YVWhsList::YVWhsList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("warehouseList"), owner, parent,
                        YVWhsFamilies::warehouseList())
{
    setObjectName(QStringLiteral("whsList"));
    connect(this, &YVQRecordListPane::rowSelected, this, &YVWhsList::announceWarehouse);
}

void YVWhsList::announceWarehouse(const QVariantMap &values)
{
    const QString number = values.value(QStringLiteral("whsNo")).toString();
    // An empty map means no row is selected and goes on, so listeners can clear themselves. A map
    // with values but no number stops here.
    if (number.isEmpty() && !values.isEmpty())
        return;
    emit selectItemSignals(number, values.value(QStringLiteral("whsName")).toString());
}

namespace {

const YVQFamilyJoin<YVWhsList> joinWarehouseList(&YVWhsFamilies::warehouseList);

} // namespace
