#include "YVRepAnnualPlanArrangeList.h"
#include "YVQFamilyRegistry.h"

#include "YVRepAnnualPlanArrangeAdd.h"
#include "YVRepArrangeFamily.h"

#include "YVQWorkbench.h"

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
    m_planNo = annualPlanNo;
    follow({{QStringLiteral("annualPlanNo"), annualPlanNo}, {QStringLiteral("annualPlanStatCd"), annualPlanStatCd}});
}

YVQRecordDialog *YVRepAnnualPlanArrangeList::createDialog(int mode, const QString &key)
{
    if (!owningWindow())
        return nullptr;
    const QString employee =
        YVQWorkbench::instance()
            ? YVQWorkbench::instance()->getAppSession(QStringLiteral("EMPLOYEE_NAME")).toString()
            : QString();
    return new YVRepAnnualPlanArrangeAdd(owningWindow(), owningWindow(), mode, key,
                                         {{QStringLiteral("annualPlanNo"), m_planNo},
                                          {QStringLiteral("planPart"), m_planNo + tr("-")},
                                          {QStringLiteral("employeeName"), employee}});
}

namespace {

const YVQWorkflowJoin<YVRepAnnualPlanArrangeList> joinArranges(&YVRepArrangeFamily::arrangeList,
                                                              &YVRepArrangeFamily::workflow);

} // namespace
