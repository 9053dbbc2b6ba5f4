/*
 * Fills one record about an application, with its status, applicant, department, costs, and wanted
 * date and address, and creates blank records of the same type. The values go in together through
 * one long setter, which the value-taking constructor also calls, so both ways of filling share a
 * single parameter order. Everything is stored as given. The operation time is altered only when
 * it is read.
 */
#include "PrtFindListAps.h"

#include "RecordText.h"

PrtFindListAps::PrtFindListAps(QObject *parent)
    : YVQDtoObject(parent)
{}

// No parent can be passed here, so whoever creates the record this way must delete it or give it a
// parent.
PrtFindListAps::PrtFindListAps(QString apsNo, QString orgCpnInfoNo, QString apsStatCd, QString apsStatName,
                               QString apsStatNameEn, QString apsCd, QString applierNo, QString applier,
                               QString applyDepart, QString applyDepartName, QString applyDepartNameEn,
                               QDate applyDate, QString apsCost, QString apsCostUnit, QString apsCostUnitName,
                               QString approveCost, QDate wantedDate, QString wantedAddr, QString apsReason,
                               QString approveCostUnit, QString approveCostUnitName, QString oprPerson,
                               QString empName, QString oprTime, QString memo)
    : YVQDtoObject(nullptr)
{
    setPrtFindListAps(apsNo, orgCpnInfoNo, apsStatCd, apsStatName, apsStatNameEn, apsCd, applierNo, applier,
                      applyDepart, applyDepartName, applyDepartNameEn, applyDate, apsCost, apsCostUnit,
                      apsCostUnitName, approveCost, wantedDate, wantedAddr, apsReason, approveCostUnit,
                      approveCostUnitName, oprPerson, empName, oprTime, memo);
}

PrtFindListAps::~PrtFindListAps() = default;

// Assigns by position, and nearly all parameters are QString, so two swapped arguments still
// compile and land in each other's fields. The unit and unit name of the approved cost do not
// follow approveCost; they come after apsReason.
void PrtFindListAps::setPrtFindListAps(
    QString apsNo, QString orgCpnInfoNo, QString apsStatCd, QString apsStatName, QString apsStatNameEn,
    QString apsCd, QString applierNo, QString applier, QString applyDepart, QString applyDepartName,
    QString applyDepartNameEn, QDate applyDate, QString apsCost, QString apsCostUnit, QString apsCostUnitName,
    QString approveCost, QDate wantedDate, QString wantedAddr, QString apsReason, QString approveCostUnit,
    QString approveCostUnitName, QString oprPerson, QString empName, QString oprTime, QString memo)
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
    m_approveCostUnit = approveCostUnit;
    m_approveCostUnitName = approveCostUnitName;
    m_oprPerson = oprPerson;
    m_empName = empName;
    m_oprTime = oprTime;
    m_memo = memo;
}

// Returns a new blank record, not a copy of this one; the caller has to take care of its lifetime.
YVQDtoObject *PrtFindListAps::getInstance()
{
    return new PrtFindListAps;
}

QString PrtFindListAps::getOprTime() const
{
    // The field keeps the full text and the cut is made on each read: "2024-05-01 00:00:00" gives
    // "2024-05-01", while "2024-05-01 08:30:00" and empty text come back unchanged.
    return recordCutMidnight(m_oprTime);
}
