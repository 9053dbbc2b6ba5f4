#include "YVWhsInfoAdd.h"

#include "YVWhsFamilies.h"

#include "YVQDeptSelect.h"
#include "YVQFamilyRegistry.h"

YVWhsInfoAdd::YVWhsInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                           const QString &deptNo, const QString &deptName)
    : YVQRecordDialog(owner, parent, mode, key, YVWhsFamilies::warehouseDialog(), Deferred,
                      {{QStringLiteral("deptNo"), deptNo}, {QStringLiteral("deptName"), deptName}})
{
    setObjectName(QStringLiteral("YVWhsInfoAdd"));
    setUp();
}

QWidget *YVWhsInfoAdd::createInput(const YVQFieldSpec &field)
{
    if (field.property != QLatin1String("orgNo"))
        return YVQRecordDialog::createInput(field);
    // Its lookups go through the owner window.
    m_dept = new YVQDeptSelect(owningWindow(), nullptr);
    m_dept->setParent(this);
    if (mode() == AddMode)
        m_dept->setDept(contextValue(QStringLiteral("deptNo")), contextValue(QStringLiteral("deptName")));
    return m_dept;
}

namespace {

const YVQFamilyJoin<YVWhsInfoAdd> joinWarehouseDialog(&YVWhsFamilies::warehouseDialog);

} // namespace
