/*
 * Shows the annual plans of one ship, chosen in a selector that the list creates and places before
 * its own toolbar. Each ship change ends in changeByShip(), which stores the number and makes the
 * list follow it as its parameter; choosing a row sends the plan's number and status on as a
 * signal. The mode only picks the list description, the workflow being the same in both.
 */
#include "YVRepAnnualPlanList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"
#include "YVQWorkflowCommands.h"

#include "YVRepPlanFamily.h"

#include "YVQShipSelect.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

YVRepAnnualPlanList::YVRepAnnualPlanList(YVQAppWinBase *owner, QWidget *parent, bool manageMode)
    : YVQWorkflowList(staticMetaObject, QStringLiteral("plans"), owner, parent,
                      YVRepPlanFamily::planList(manageMode),
                      YVRepPlanFamily::workflow({QStringLiteral("SUBMIT")}))
{
    setObjectName(QStringLiteral("repAnnualPlanList"));
    // The arrange mode offers no COPY, so the lookup may give null.
    if (YVQAction *copy = getToolbar()->findActionByName(QStringLiteral("COPY")))
        copy->setText(tr("copy"));
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &row) {
        emit selectedItemChangedSignal(row.value(QStringLiteral("annualPlanNo")).toString(),
                                       row.value(QStringLiteral("annualPlanStatCd")).toString());
    });
    m_shipSelect = new YVQShipSelect(owner, this, QVariant());
    m_shipSelect->setObjectName(QStringLiteral("planShipSelect"));
    m_shipSelect->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    putBeforeToolBar(m_shipSelect);
    connect(m_shipSelect, &YVQShipSelect::shipChanged, this,
            [this](const QString &shipNo, const QString &) { changeByShip(shipNo); });
    // The connection reports only later changes, so the ship already selected is taken over here.
    changeByShip(m_shipSelect->getShipNo());
}

YVQShipSelect *YVRepAnnualPlanList::shipSelect() const
{
    return m_shipSelect;
}

QString YVRepAnnualPlanList::shipNo() const
{
    return m_shipNo;
}

void YVRepAnnualPlanList::changeByShip(QString shipNo)
{
    m_shipNo = shipNo;
    follow({{QStringLiteral("shipNo"), shipNo}});
}

namespace {

// One class is joined twice, told apart by "manage" and "arrange", each with its own list
// description.
const YVQWorkflowJoin<YVRepAnnualPlanList>
    joinPlans([] { return YVRepPlanFamily::planList(true); },
              [] { return YVRepPlanFamily::workflow({QStringLiteral("SUBMIT")}); }, QStringLiteral("manage"));
const YVQWorkflowJoin<YVRepAnnualPlanList>
    joinArrangedPlans([] { return YVRepPlanFamily::planList(false); },
                      [] { return YVRepPlanFamily::workflow({QStringLiteral("SUBMIT")}); },
                      QStringLiteral("arrange"));

} // namespace
