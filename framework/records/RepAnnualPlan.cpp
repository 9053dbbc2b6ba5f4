/*
 * Builds and fills one annual repair plan: the ship, the plan's status and content, the budget,
 * the dates, and the vendor and port. Values pass from the long constructor into the bulk setter
 * and from there unchanged into the fields, so the two parameter lists and the forwarding call
 * must keep the same order. The budget is a number here, whereas RepAnnualPlanApprove holds it as
 * text.
 */
#include "RepAnnualPlan.h"

RepAnnualPlan::RepAnnualPlan(QObject *parent)
    : YVQDtoObject(parent)
{}

// Offers no parent argument, so the creator must delete the record or parent it afterwards.
RepAnnualPlan::RepAnnualPlan(QString annualPlanNo, QString shipNo, QString shipNameCn, QString shipNameEn,
                             QString annualPlanStatCd, QString annualPlanStatName,
                             QString annualPlanStatNameEn, QString annualPlanCd, QString annualPlanName,
                             QString planYear, QString planContent, QString createPersonNo,
                             QString createPerson, QDate createDate, double budget, QString budgetUnit,
                             QString unitName, QString unitSymbol, QDate dsDate, QDate psDate, QDate ssDate,
                             QString estRepairDays, QDate estRepairStartDate, QDate estRepairFinishDate,
                             QString repairVendor, QString vendorName, QString vendorNameEn,
                             QString loadPrerequest, QString dangerousPrerequest, QString drawPrerequest,
                             QString repairPort, QString portName, QString portNameEn, QString oprNo,
                             QString empName, QString oprTime, QString memo)
    : YVQDtoObject(nullptr)
{
    setRepAnnualPlan(annualPlanNo, shipNo, shipNameCn, shipNameEn, annualPlanStatCd, annualPlanStatName,
                     annualPlanStatNameEn, annualPlanCd, annualPlanName, planYear, planContent,
                     createPersonNo, createPerson, createDate, budget, budgetUnit, unitName, unitSymbol,
                     dsDate, psDate, ssDate, estRepairDays, estRepairStartDate, estRepairFinishDate,
                     repairVendor, vendorName, vendorNameEn, loadPrerequest, dangerousPrerequest,
                     drawPrerequest, repairPort, portName, portNameEn, oprNo, empName, oprTime, memo);
}

RepAnnualPlan::~RepAnnualPlan() = default;

// Matches arguments to fields by position alone. The double and the QDate parameters break up the
// long runs of QString, so a missing argument before them usually fails to compile, but a swap
// within a run does not. The adjacent dates dsDate, psDate and ssDate are the easiest to mix up.
void RepAnnualPlan::setRepAnnualPlan(
    QString annualPlanNo, QString shipNo, QString shipNameCn, QString shipNameEn, QString annualPlanStatCd,
    QString annualPlanStatName, QString annualPlanStatNameEn, QString annualPlanCd, QString annualPlanName,
    QString planYear, QString planContent, QString createPersonNo, QString createPerson, QDate createDate,
    double budget, QString budgetUnit, QString unitName, QString unitSymbol, QDate dsDate, QDate psDate,
    QDate ssDate, QString estRepairDays, QDate estRepairStartDate, QDate estRepairFinishDate,
    QString repairVendor, QString vendorName, QString vendorNameEn, QString loadPrerequest,
    QString dangerousPrerequest, QString drawPrerequest, QString repairPort, QString portName,
    QString portNameEn, QString oprNo, QString empName, QString oprTime, QString memo)
{
    m_annualPlanNo = annualPlanNo;
    m_shipNo = shipNo;
    m_shipNameCn = shipNameCn;
    m_shipNameEn = shipNameEn;
    m_annualPlanStatCd = annualPlanStatCd;
    m_annualPlanStatName = annualPlanStatName;
    m_annualPlanStatNameEn = annualPlanStatNameEn;
    m_annualPlanCd = annualPlanCd;
    m_annualPlanName = annualPlanName;
    m_planYear = planYear;
    m_planContent = planContent;
    m_createPersonNo = createPersonNo;
    m_createPerson = createPerson;
    m_createDate = createDate;
    // The amount is kept apart from its unit, and no conversion takes place; a new budgetUnit does
    // not rescale it.
    m_budget = budget;
    m_budgetUnit = budgetUnit;
    m_unitName = unitName;
    m_unitSymbol = unitSymbol;
    m_dsDate = dsDate;
    m_psDate = psDate;
    m_ssDate = ssDate;
    // Stored as sent and not worked out from the two dates below: with "7" days, a start of
    // 2024-03-01 and a finish of 2024-03-11, all three values stay as they are.
    m_estRepairDays = estRepairDays;
    m_estRepairStartDate = estRepairStartDate;
    m_estRepairFinishDate = estRepairFinishDate;
    m_repairVendor = repairVendor;
    m_vendorName = vendorName;
    m_vendorNameEn = vendorNameEn;
    m_loadPrerequest = loadPrerequest;
    m_dangerousPrerequest = dangerousPrerequest;
    m_drawPrerequest = drawPrerequest;
    m_repairPort = repairPort;
    m_portName = portName;
    m_portNameEn = portNameEn;
    m_oprNo = oprNo;
    m_empName = empName;
    m_oprTime = oprTime;
    m_memo = memo;
}

// Makes another record of this class for callers that know only the base type. None of this plan's
// values are carried over.
YVQDtoObject *RepAnnualPlan::getInstance()
{
    return new RepAnnualPlan;
}
