/*
 * Builds and refills the record of one certificate. Whether the 24 values come through the value
 * constructor or a later call, setCrtCompleteInfo puts them in place, so both routes leave the
 * same field contents. getInstance takes the other route and returns a blank record, to be filled
 * through the setters.
 */
#include "CrtCompleteInfo.h"

CrtCompleteInfo::CrtCompleteInfo(QObject *parent)
    : YVQDtoObject(parent)
{}

// The record starts without a parent, so its lifetime is in the hands of the code that creates it.
CrtCompleteInfo::CrtCompleteInfo(QString crtNo, QString crtOwnerNo, QString crtOwnerName, QString countryCode,
                                 QString countryName, QString attachCode, QString attachName,
                                 QString crtStatusNo, QString crtStatusName, QString crtWarrantOrgNo,
                                 QString crtWarrantOrgName, QString crtProvideOrgNo,
                                 QString crtProvideOrgName, QString stdNo, QString stdName, QString stdNameEn,
                                 QString crtCd, QString crtName, QString crtNameEn, QString crtCharge,
                                 QString crtKeepPlace, QDate crtLastInspDate, QDate crtInvalidateDate,
                                 QString crtMemo)
    : YVQDtoObject(nullptr)
{
    // The base part is already built at this point and the members are null, so the setter can
    // assign them without any earlier state to consider. The order has to match its parameters one
    // by one.
    setCrtCompleteInfo(crtNo, crtOwnerNo, crtOwnerName, countryCode, countryName, attachCode, attachName,
                       crtStatusNo, crtStatusName, crtWarrantOrgNo, crtWarrantOrgName, crtProvideOrgNo,
                       crtProvideOrgName, stdNo, stdName, stdNameEn, crtCd, crtName, crtNameEn, crtCharge,
                       crtKeepPlace, crtLastInspDate, crtInvalidateDate, crtMemo);
}

CrtCompleteInfo::~CrtCompleteInfo() = default;

void CrtCompleteInfo::setCrtCompleteInfo(QString crtNo, QString crtOwnerNo, QString crtOwnerName,
                                         QString countryCode, QString countryName, QString attachCode,
                                         QString attachName, QString crtStatusNo, QString crtStatusName,
                                         QString crtWarrantOrgNo, QString crtWarrantOrgName,
                                         QString crtProvideOrgNo, QString crtProvideOrgName, QString stdNo,
                                         QString stdName, QString stdNameEn, QString crtCd, QString crtName,
                                         QString crtNameEn, QString crtCharge, QString crtKeepPlace,
                                         QDate crtLastInspDate, QDate crtInvalidateDate, QString crtMemo)
{
    m_crtNo = crtNo;
    m_crtOwnerNo = crtOwnerNo;
    m_crtOwnerName = crtOwnerName;
    m_countryCode = countryCode;
    m_countryName = countryName;
    m_attachCode = attachCode;
    m_attachName = attachName;
    m_crtStatusNo = crtStatusNo;
    m_crtStatusName = crtStatusName;
    // Two organisations follow in the same number-and-name shape. Mixing up the warrant and
    // provide pairs would compile, as all four values are QString.
    m_crtWarrantOrgNo = crtWarrantOrgNo;
    m_crtWarrantOrgName = crtWarrantOrgName;
    m_crtProvideOrgNo = crtProvideOrgNo;
    m_crtProvideOrgName = crtProvideOrgName;
    m_stdNo = stdNo;
    m_stdName = stdName;
    m_stdNameEn = stdNameEn;
    m_crtCd = crtCd;
    m_crtName = crtName;
    m_crtNameEn = crtNameEn;
    m_crtCharge = crtCharge;
    m_crtKeepPlace = crtKeepPlace;
    m_crtLastInspDate = crtLastInspDate;
    // Stored without comparing it to today's date; the record itself doesn't decide whether a
    // certificate has run out.
    m_crtInvalidateDate = crtInvalidateDate;
    m_crtMemo = crtMemo;
}

// Builds the new record with the default constructor, so it has this type but none of this
// object's values. The caller takes ownership.
YVQDtoObject *CrtCompleteInfo::getInstance()
{
    return new CrtCompleteInfo;
}
