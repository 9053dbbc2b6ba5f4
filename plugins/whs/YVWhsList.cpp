#include "YVWhsList.h"

#include "YVQRecordFamily.h"
#include "YVWhsFamilies.h"

#include "YVQFamilyRegistry.h"

YVWhsList::YVWhsList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("warehouseList"), owner, parent, YVWhsFamilies::warehouseList())
{
    setObjectName(QStringLiteral("whsList"));
    connect(this, &YVQRecordListPane::rowSelected, this, &YVWhsList::announceWarehouse);
}

void YVWhsList::announceWarehouse(const QVariantMap &values)
{
    const QString number = values.value(QStringLiteral("whsNo")).toString();
    if (number.isEmpty() && !values.isEmpty())
        return;
    emit selectItemSignals(number, values.value(QStringLiteral("whsName")).toString());
}

void YVWhsList::itemClicked(QModelIndex index)
{
    YVQRecordListPane::itemClicked(index, QModelIndex());
}

void YVWhsList::itemDoubleClick(QModelIndex current, QModelIndex previous)
{
    // Despite its name, the current row's change.
    YVQRecordListPane::itemClicked(current, previous);
}

namespace {

const YVQFamilyJoin<YVWhsList> joinWarehouseList(&YVWhsFamilies::warehouseList);

} // namespace
