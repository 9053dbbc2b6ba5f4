#include "YVPsnApplyList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"
#include "YVQWorkflowCommands.h"

#include "YVPsnApplyFamily.h"

YVPsnApplyList::YVPsnApplyList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(QStringLiteral("applications"), owner, parent, YVPsnApplyFamily::applyList(),
                      YVPsnApplyFamily::workflow({QStringLiteral("SUBMIT")}))
{
    setObjectName(QStringLiteral("psnApplyList"));
}

void YVPsnApplyList::openSelfPrintDlg()
{
    openPrintWin();
}

void YVPsnApplyList::deletePsnApply()
{
    deleteBaseList();
}

void YVPsnApplyList::submitApply()
{
    commands()->trigger(QStringLiteral("SUBMIT"));
}

void YVPsnApplyList::changeByKey(QString deptNo, QString includeFlag, QString, QString)
{
    follow({{QStringLiteral("deptNo"), deptNo}, {QStringLiteral("queryType"), includeFlag}});
}

namespace {

const YVQWorkflowJoin<YVPsnApplyList> joinApplications(&YVPsnApplyFamily::applyList, [] {
    return YVPsnApplyFamily::workflow({QStringLiteral("SUBMIT")});
});

} // namespace
