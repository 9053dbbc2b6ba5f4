#include "YVWhsHisRecordList.h"

#include "YVQRecordFamily.h"
#include "YVWhsCheckFamilies.h"

#include "YVQFamilyRegistry.h"

YVWhsHisRecordList::YVWhsHisRecordList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(QStringLiteral("checks"), owner, parent, YVWhsCheckFamilies::checks(),
                      YVWhsCheckFamilies::workflow())
{
    setObjectName(QStringLiteral("whsHisRecordList"));
}

void YVWhsHisRecordList::openPrintWin()
{
    openPrintDlg(tr("YVWhsHisRecordList"));
}

namespace {

const YVQWorkflowJoin<YVWhsHisRecordList> joinChecks(&YVWhsCheckFamilies::checks, [] {
    return YVWhsCheckFamilies::workflow();
});

} // namespace
