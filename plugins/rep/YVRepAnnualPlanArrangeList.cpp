#include "YVRepAnnualPlanArrangeList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"
#include "YVQWorkflowCommands.h"

#include "YVRepArrangeFamily.h"

YVRepAnnualPlanArrangeList::YVRepAnnualPlanArrangeList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(QStringLiteral("arranges"), owner, parent, YVRepArrangeFamily::arrangeList(),
                      YVRepArrangeFamily::workflow())
{
    setObjectName(QStringLiteral("repAnnualPlanArrangeList"));
    connect(this, &YVQRecordListPane::selectedItemChangedSignal, this,
            &YVRepAnnualPlanArrangeList::selectItemSignals);
}

void YVRepAnnualPlanArrangeList::changeByKey(QString annualPlanNo, QString annualPlanStatCd)
{
    follow({{QStringLiteral("annualPlanNo"), annualPlanNo}, {QStringLiteral("annualPlanStatCd"), annualPlanStatCd}});
}

void YVRepAnnualPlanArrangeList::openArrangeAddWin()
{
    openAddWin();
}

void YVRepAnnualPlanArrangeList::openArrangeEditWin()
{
    openEditWin();
}

void YVRepAnnualPlanArrangeList::deleteArrange()
{
    deleteBaseList();
}

void YVRepAnnualPlanArrangeList::arrange()
{
    commands()->trigger(QStringLiteral("ARRANGE"));
}

namespace {

const YVQWorkflowJoin<YVRepAnnualPlanArrangeList> joinArranges(&YVRepArrangeFamily::arrangeList,
                                                              &YVRepArrangeFamily::workflow);

} // namespace
