#include "YVWhsInfoAdd.h"

#include "YVQRecordFamily.h"
#include "YVWhsFamilies.h"

#include "YVQFamilyRegistry.h"

#include <QComboBox>

YVWhsInfoAdd::YVWhsInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                           const QString &deptNo, const QString &deptName)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, YVWhsFamilies::warehouseDialog(),
                      {{QStringLiteral("deptNo"), deptNo}, {QStringLiteral("deptName"), deptName}})
{
    setObjectName(QStringLiteral("YVWhsInfoAdd"));
    relaySaves(&YVWhsInfoAdd::whsUpdateSignal);
    // The type shares its row with the department: it takes the width its longest name needs.
    if (auto *types = qobject_cast<QComboBox *>(input(QStringLiteral("whsTypeNo"))))
        types->setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

namespace {

const YVQFamilyJoin<YVWhsInfoAdd> joinWarehouseDialog(&YVWhsFamilies::warehouseDialog);

} // namespace
