/*
 * Constructs and fills an approval record of twenty-six values, in which two dates are QDate and
 * the costs, units and operation time are text. The constructor that takes values forwards them to
 * the bulk setter, which stores them without checking or converting. getInstance supplies blank
 * records of the same class.
 */
#include "MtrApsApprove.h"

MtrApsApprove::MtrApsApprove(QObject *parent)
    : YVQDtoObject(parent)
{}

// The null parent leaves the record outside any QObject tree until setParent() is called.
MtrApsApprove::MtrApsApprove(QString apsNo, QString orgCpnInfoNo, QString apsStatCd, QString apsStatName,
                             QString apsStatNameEn, QString apsCd, QString applierNo, QString applier,
                             QString applyDepart, QString applyDepartName, QString applyDepartNameEn,
                             QDate applyDate, QString apsCost, QString apsCostUnit, QString apsCostUnitName,
                             QString approveCost, QDate wantedDate, QString wantedAddr, QString apsReason,
                             QString approveCostUnit, QString approveCostUnitName, QString oprPerson,
                             QString empName, QString oprTime, QString memo, QString workItemId)
    : YVQDtoObject(nullptr)
{
    // The order must follow the setter's list exactly. A text landing in a QDate position, twelfth
    // or seventeenth, fails to compile, but swapping two neighbouring texts such as applierNo and
    // applier goes unnoticed.
    setMtrApsApprove(apsNo, orgCpnInfoNo, apsStatCd, apsStatName, apsStatNameEn, apsCd, applierNo, applier,
                     applyDepart, applyDepartName, applyDepartNameEn, applyDate, apsCost, apsCostUnit,
                     apsCostUnitName, approveCost, wantedDate, wantedAddr, apsReason, approveCostUnit,
                     approveCostUnitName, oprPerson, empName, oprTime, memo, workItemId);
}

MtrApsApprove::~MtrApsApprove() = default;

// This order differs from that of setMtrFindApsList: orgCpnInfoNo is second here and fourth there,
// so an argument list cannot be carried over from one to the other.
void MtrApsApprove::setMtrApsApprove(QString apsNo, QString orgCpnInfoNo, QString apsStatCd,
                                     QString apsStatName, QString apsStatNameEn, QString apsCd,
                                     QString applierNo, QString applier, QString applyDepart,
                                     QString applyDepartName, QString applyDepartNameEn, QDate applyDate,
                                     QString apsCost, QString apsCostUnit, QString apsCostUnitName,
                                     QString approveCost, QDate wantedDate, QString wantedAddr,
                                     QString apsReason, QString approveCostUnit, QString approveCostUnitName,
                                     QString oprPerson, QString empName, QString oprTime, QString memo,
                                     QString workItemId)
{
    m_apsNo = apsNo;
    m_orgCpnInfoNo = orgCpnInfoNo;
    m_apsStatCd = apsStatCd;
    m_apsStatName = apsStatName;
    m_apsStatNameEn = apsStatNameEn;
    m_apsCd = apsCd;
    m_applierNo = applierNo;
    m_applier = applier;
    m_applyDepart = applyDepart;
    m_applyDepartName = applyDepartName;
    m_applyDepartNameEn = applyDepartNameEn;
    m_applyDate = applyDate;
    m_apsCost = apsCost;
    m_apsCostUnit = apsCostUnit;
    m_apsCostUnitName = apsCostUnitName;
    m_approveCost = approveCost;
    m_wantedDate = wantedDate;
    m_wantedAddr = wantedAddr;
    m_apsReason = apsReason;
    // The approved cost has a unit of its own, separate from m_apsCostUnit, so the two amounts
    // should not be compared without looking at both units.
    m_approveCostUnit = approveCostUnit;
    m_approveCostUnitName = approveCostUnitName;
    m_oprPerson = oprPerson;
    m_empName = empName;
    m_oprTime = oprTime;
    m_memo = memo;
    m_workItemId = workItemId;
}

YVQDtoObject *MtrApsApprove::getInstance()
{
    // Nothing is carried over from this record, and the receiver takes charge of the parentless
    // object.
    return new MtrApsApprove;
}
