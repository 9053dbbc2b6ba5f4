#include "YVRepAnnualPlanArrangeList.h"
#include "YVQFamilyRegistry.h"

#include "YVRepAnnualPlanArrangeAdd.h"
#include "YVRepArrangeFamily.h"
#include "YVRepPlanFamily.h"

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
    m_planStatus = annualPlanStatCd;
    follow({{QStringLiteral("annualPlanNo"), annualPlanNo}});
}

QString YVRepAnnualPlanArrangeList::status()
{
    return getCurrentRowData().value(QStringLiteral("repairArrangeStatCd")).toString();
}

void YVRepAnnualPlanArrangeList::openAddWin()
{
    QString refusal;
    if (m_planNo.isEmpty())
        refusal = tr("The plan number is null.");
    else if (m_planStatus != QLatin1String(YVRepPlanFamily::Approved))
        refusal = tr("The current plan also does not approve the annual maintenance by or has been completed, "
                     "maintenance arrangements can not be added");
    if (!refusal.isEmpty()) {
        warn(refusal, refusal);
        return;
    }
    YVQRecordListPane::openAddWin();
}

void YVRepAnnualPlanArrangeList::openEditWin()
{
    if (!currentKey().isEmpty() && status() != QLatin1String(YVRepArrangeFamily::NotArranged)) {
        const QString text = tr("This arrange has been arranged,not allowed to edit.");
        warn(text, text);
        return;
    }
    YVQRecordListPane::openEditWin();
}

void YVRepAnnualPlanArrangeList::deleteBaseList()
{
    if (!currentKey().isEmpty() && status() == QLatin1String(YVRepArrangeFamily::Arranged)) {
        const QString text = tr("This arrange has been arranged,not allowed to delete.");
        warn(text, text);
        return;
    }
    YVQRecordListPane::deleteBaseList();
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

const YVQFamilyJoin<YVRepAnnualPlanArrangeList> joinArranges(&YVRepArrangeFamily::arrangeList);

} // namespace
