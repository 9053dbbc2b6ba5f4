/*
 * Fills and reads a list record of twenty-two values, with two QDate values among the texts. The
 * constructor that takes values and the bulk setter share one path, so both store the same thing
 * for the same arguments. The operation time is kept as received and trimmed by getOprTime each
 * time it is read.
 */
#include "MtrFindApsList.h"

#include "RecordText.h"

MtrFindApsList::MtrFindApsList(QObject *parent)
    : YVQDtoObject(parent)
{}

// No parent is taken or set, so the lifetime of a heap object is up to its creator.
MtrFindApsList::MtrFindApsList(QString apsNo, QString apsStatCd, QString apsStatName, QString orgCpnInfoNo,
                               QString apsCd, QString applierNo, QString applier, QString applyDepart,
                               QString stdName, QDate applyDate, QString apsCost, QString apsCostUnit,
                               QString apsCostUnitName, QString approveCost, QDate wantedDate,
                               QString wantedAddr, QString apsReason, QString approveCostUnit,
                               QString approveCostUnitName, QString oprPerson, QString oprTime, QString memo)
    : YVQDtoObject(nullptr)
{
    // Most arguments are QString and can be swapped without a compile error; a new field has to be
    // added at the same position in the constructor, in this call and in the setter.
    setMtrFindApsList(apsNo, apsStatCd, apsStatName, orgCpnInfoNo, apsCd, applierNo, applier, applyDepart,
                      stdName, applyDate, apsCost, apsCostUnit, apsCostUnitName, approveCost, wantedDate,
                      wantedAddr, apsReason, approveCostUnit, approveCostUnitName, oprPerson, oprTime, memo);
}

MtrFindApsList::~MtrFindApsList() = default;

void MtrFindApsList::setMtrFindApsList(QString apsNo, QString apsStatCd, QString apsStatName,
                                       QString orgCpnInfoNo, QString apsCd, QString applierNo,
                                       QString applier, QString applyDepart, QString stdName, QDate applyDate,
                                       QString apsCost, QString apsCostUnit, QString apsCostUnitName,
                                       QString approveCost, QDate wantedDate, QString wantedAddr,
                                       QString apsReason, QString approveCostUnit,
                                       QString approveCostUnitName, QString oprPerson, QString oprTime,
                                       QString memo)
{
    m_apsNo = apsNo;
    m_apsStatCd = apsStatCd;
    m_apsStatName = apsStatName;
    m_orgCpnInfoNo = orgCpnInfoNo;
    m_apsCd = apsCd;
    m_applierNo = applierNo;
    m_applier = applier;
    m_applyDepart = applyDepart;
    // The department is followed here by stdName, where MtrApsApprove has applyDepartName and
    // applyDepartNameEn.
    m_stdName = stdName;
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
    // Stored untrimmed, so the original text remains in the field even though the getter may
    // return less.
    m_oprTime = oprTime;
    m_memo = memo;
}

YVQDtoObject *MtrFindApsList::getInstance()
{
    // A blank record without a parent; the receiver must see to its deletion.
    return new MtrFindApsList;
}

QString MtrFindApsList::getOprTime() const
{
    // The cut is made on the returned text: "2024-03-01 00:00:00" gives "2024-03-01", and
    // m_oprTime keeps its full length.
    return recordCutMidnight(m_oprTime);
}
