#include "YVWhsTypeAdd.h"

#include "YVQRecordFamily.h"
#include "YVWhsFamilies.h"

#include "YVQFamilyRegistry.h"
#include "YVQWorkbench.h"

namespace {
QMap<QString, QString> companyContext()
{
    YVQWorkbench *workbench = YVQWorkbench::instance();
    return {{QStringLiteral("companyNo"),
             workbench ? workbench->getAppSession(QStringLiteral("COMPANY_NO")).toString() : QString()}};
}
} // namespace

YVWhsTypeAdd::YVWhsTypeAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key)
    : YVQRecordDialog(owner, parent, mode, key, YVWhsFamilies::warehouseTypes(), companyContext())
{
    setObjectName(QStringLiteral("YVWhsTypeAdd"));
    connect(this, &YVQRecordDialog::updatedSignal, this,
            [this](const QString &key, int mode) { emit whsUpdatedSignal(key, mode == EditMode ? 1 : 0); });
}
