/*
 * Puts a ship selector before the toolbar of the approval list, and loads the list for the
 * selected ship, at the start and after each change.
 */
#include "YVRepAnnualPlanApproveList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"
#include "YVQWorkflowCommands.h"

#include "YVRepPlanFamily.h"

#include "YVQShipSelect.h"

YVRepAnnualPlanApproveList::YVRepAnnualPlanApproveList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(staticMetaObject, QStringLiteral("inbox"), owner, parent,
                      YVRepPlanFamily::approveList(),
                      YVRepPlanFamily::workflow({QStringLiteral("PASS"), QStringLiteral("FAIL")}))
{
    setObjectName(QStringLiteral("repAnnualPlanApproveList"));
    m_shipSelect = new YVQShipSelect(owner, this, QVariant());
    m_shipSelect->setObjectName(QStringLiteral("approveShipSelect"));
    m_shipSelect->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    putBeforeToolBar(m_shipSelect);
    connect(m_shipSelect, &YVQShipSelect::shipChanged, this,
            [this](const QString &shipNo, const QString &) { changeByShip(shipNo); });
    // The selector was connected after its construction, so a ship it already holds has sent
    // nothing to this list; the first load is asked for here.
    changeByShip(m_shipSelect->getShipNo());
}

YVQShipSelect *YVRepAnnualPlanApproveList::shipSelect() const
{
    return m_shipSelect;
}

namespace {

// Name the same commands as the constructor does, so that the joined workflow matches the one in
// use.
const YVQWorkflowJoin<YVRepAnnualPlanApproveList> joinInbox(&YVRepPlanFamily::approveList, [] {
    return YVRepPlanFamily::workflow({QStringLiteral("PASS"), QStringLiteral("FAIL")});
});

} // namespace
