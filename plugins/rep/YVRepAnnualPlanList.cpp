#include "YVRepAnnualPlanList.h"
#include "YVQFamilyRegistry.h"

#include "YVRepAnnualPlanAdd.h"
#include "YVRepPlanFamily.h"

#include "YVQShipSelect.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

YVRepAnnualPlanList::YVRepAnnualPlanList(YVQAppWinBase *owner, QWidget *parent, bool manageMode)
    : YVQWorkflowList(QStringLiteral("plans"), owner, parent, YVRepPlanFamily::planList(manageMode),
                      YVRepPlanFamily::workflow({QStringLiteral("SUBMIT")}))
{
    setObjectName(QStringLiteral("repAnnualPlanList"));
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

void YVRepAnnualPlanList::openAddWin()
{
    if (m_shipNo.isEmpty()) {
        const QString text = tr("Please select a ship.");
        warn(text, text);
        return;
    }
    YVQRecordListPane::openAddWin();
}

QString YVRepAnnualPlanList::lockedText()
{
    const QString status = getCurrentRowData().value(QStringLiteral("annualPlanStatCd")).toString();
    if (status == QLatin1String(YVRepPlanFamily::Submitted))
        return tr("This piece of annual plan has already been submitted.you can not edited");
    if (status == QLatin1String(YVRepPlanFamily::Approved))
        return tr("This piece of annual plan has already been pass approve.you can not edited");
    return QString();
}

void YVRepAnnualPlanList::openEditWin()
{
    const QString locked = currentKey().isEmpty() ? QString() : lockedText();
    if (!locked.isEmpty()) {
        warn(locked, locked);
        return;
    }
    YVQRecordListPane::openEditWin();
}

void YVRepAnnualPlanList::deleteBaseList()
{
    const QString locked = currentKey().isEmpty() ? QString() : lockedText();
    if (!locked.isEmpty()) {
        warn(locked, locked);
        return;
    }
    YVQRecordListPane::deleteBaseList();
}

YVQRecordDialog *YVRepAnnualPlanList::createDialog(int mode, const QString &key)
{
    if (!owningWindow())
        return nullptr;
    return new YVRepAnnualPlanAdd(owningWindow(), owningWindow(), mode, key, YVRepAnnualPlanAdd::context(m_shipNo));
}

namespace {

const YVQFamilyJoin<YVRepAnnualPlanList> joinPlans([] { return YVRepPlanFamily::planList(true); },
                                                   QStringLiteral("manage"));
const YVQFamilyJoin<YVRepAnnualPlanList> joinArrangedPlans([] { return YVRepPlanFamily::planList(false); },
                                                           QStringLiteral("arrange"));

} // namespace
