/*
 * Builds the employee dialog with the chosen unit as its context, and fills the department input
 * from the record itself before the base class exchanges the data.
 */
#include "YVPsnInfoAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQFormGroups.h"
#include "YVQRecordFamily.h"

#include "YVPsnEmployeeFamilies.h"

#include "YVQDeptSelect.h"

#include <YVQDtoObject.h>

const char *const YVPsnInfoAdd::UploadRequest = "YVCmnFile_FileUpload";

YVPsnInfoAdd::YVPsnInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                           const QString &deptNo, const QString &deptName)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, YVPsnEmployeeFamilies::dialog(),
                      {{QStringLiteral("deptNo"), deptNo}, {QStringLiteral("deptName"), deptName}})
{
    relaySaves(&YVPsnInfoAdd::psnAddUpdateSignal);
}

void YVPsnInfoAdd::exchangeData(bool toRecord)
{
    // The department shows the employee's own unit by name, without a lookup.
    auto *dept = qobject_cast<YVQDeptSelect *>(input(QStringLiteral("deptNo")));
    // Only on the way from record to inputs; in the other direction this would overwrite the
    // user's choice of department. A missing input or record skips the step, and the base exchange
    // still runs.
    if (!toRecord && dept && record())
        dept->setDept(record()->property("deptNo").toString(), record()->property("stdName").toString());
    YVQRecordDialog::exchangeData(toRecord);
}

namespace {

const YVQFamilyJoin<YVPsnInfoAdd> joinEmployeeDialog(&YVPsnEmployeeFamilies::dialog);

} // namespace
