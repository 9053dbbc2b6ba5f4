/*
 * Builds and refills the record of one certificate check. The value constructor passes its 28
 * arguments on to setCrtCompleteChkInfo, which does the storing, while getInstance makes a blank
 * record whose members can be set afterwards. Values travel by position, so the constructor, its
 * forwarding call and the bulk setter have to keep one and the same order.
 */
#include "CrtCompleteChkInfo.h"

CrtCompleteChkInfo::CrtCompleteChkInfo(QObject *parent)
    : YVQDtoObject(parent)
{}

// No parent can be given here, so whoever creates a record this way has to delete it or give it a
// parent later.
CrtCompleteChkInfo::CrtCompleteChkInfo(
    QString crtChkInfoNo, QString crtOrgNo, QString crtOrgName, QString crtChkTypeNo, QString crtChkTypeName,
    QString crtChkStatusNo, QString crtChkStatusName, QString crtNo, QString crtName, QString crtNameEn,
    QString crtOwnerName, QString stdNo, QString stdName, QString stdNameEn, QString dictId, QString dictName,
    QString crtChkPeople, QString crtChkFrequency, QString crtChkFrequencyUnit, QString frequencyUnitName,
    QDate crtChkLastInspDate, QDate crtChkNextDate, QString crtChkAddr, QString crtChkSuggest,
    QString crtChkBerr, QString crtChkFerr, QString crtChkFerrUnit, QString ferrUnitName)
    : YVQDtoObject(nullptr)
{
    // Twenty-six of these arguments are QString, so two swapped neighbours, say crtName and
    // crtNameEn, would still compile and end up in each other's member.
    setCrtCompleteChkInfo(crtChkInfoNo, crtOrgNo, crtOrgName, crtChkTypeNo, crtChkTypeName, crtChkStatusNo,
                          crtChkStatusName, crtNo, crtName, crtNameEn, crtOwnerName, stdNo, stdName,
                          stdNameEn, dictId, dictName, crtChkPeople, crtChkFrequency, crtChkFrequencyUnit,
                          frequencyUnitName, crtChkLastInspDate, crtChkNextDate, crtChkAddr, crtChkSuggest,
                          crtChkBerr, crtChkFerr, crtChkFerrUnit, ferrUnitName);
}

CrtCompleteChkInfo::~CrtCompleteChkInfo() = default;

void CrtCompleteChkInfo::setCrtCompleteChkInfo(
    QString crtChkInfoNo, QString crtOrgNo, QString crtOrgName, QString crtChkTypeNo, QString crtChkTypeName,
    QString crtChkStatusNo, QString crtChkStatusName, QString crtNo, QString crtName, QString crtNameEn,
    QString crtOwnerName, QString stdNo, QString stdName, QString stdNameEn, QString dictId, QString dictName,
    QString crtChkPeople, QString crtChkFrequency, QString crtChkFrequencyUnit, QString frequencyUnitName,
    QDate crtChkLastInspDate, QDate crtChkNextDate, QString crtChkAddr, QString crtChkSuggest,
    QString crtChkBerr, QString crtChkFerr, QString crtChkFerrUnit, QString ferrUnitName)
{
    m_crtChkInfoNo = crtChkInfoNo;
    m_crtOrgNo = crtOrgNo;
    m_crtOrgName = crtOrgName;
    m_crtChkTypeNo = crtChkTypeNo;
    m_crtChkTypeName = crtChkTypeName;
    m_crtChkStatusNo = crtChkStatusNo;
    m_crtChkStatusName = crtChkStatusName;
    m_crtNo = crtNo;
    m_crtName = crtName;
    m_crtNameEn = crtNameEn;
    m_crtOwnerName = crtOwnerName;
    m_stdNo = stdNo;
    m_stdName = stdName;
    m_stdNameEn = stdNameEn;
    m_dictId = dictId;
    m_dictName = dictName;
    m_crtChkPeople = crtChkPeople;
    m_crtChkFrequency = crtChkFrequency;
    m_crtChkFrequencyUnit = crtChkFrequencyUnit;
    m_frequencyUnitName = frequencyUnitName;
    // Both dates are stored as they come: their order is not compared, and a null QDate stays
    // null.
    m_crtChkLastInspDate = crtChkLastInspDate;
    m_crtChkNextDate = crtChkNextDate;
    m_crtChkAddr = crtChkAddr;
    m_crtChkSuggest = crtChkSuggest;
    m_crtChkBerr = crtChkBerr;
    m_crtChkFerr = crtChkFerr;
    m_crtChkFerrUnit = crtChkFerrUnit;
    m_ferrUnitName = ferrUnitName;
}

// The values of the object it is called on play no part: the new record starts empty, with no
// parent, and belongs to the caller.
YVQDtoObject *CrtCompleteChkInfo::getInstance()
{
    return new CrtCompleteChkInfo;
}
