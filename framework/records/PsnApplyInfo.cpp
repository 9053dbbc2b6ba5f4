/*
 * Builds and fills a crew application record that has no department number and no work item id,
 * unlike PsnApplyApprove. Both the value-taking constructor and later refills go through one
 * setter, which copies the arguments straight into the fields.
 */
#include "PsnApplyInfo.h"

PsnApplyInfo::PsnApplyInfo(QObject *parent)
    : YVQDtoObject(parent)
{}

// Created without a parent, so the calling code must delete it or attach it to one.
PsnApplyInfo::PsnApplyInfo(QString psnApplyNo, QString applyTypeCd, QString applyTypeName,
                           QString applyTypeNameEn, QString applyStatusCd, QString applyStatusName,
                           QString applyStatusNameEn, QString empNo, QString empName, QString empNameEn,
                           QString empCd, QString sailorCd, QDate psnApplyDate, QString psnApplyContent,
                           QString psnApplyCause, QString memo)
    : YVQDtoObject(nullptr)
{
    setPsnApplyInfo(psnApplyNo, applyTypeCd, applyTypeName, applyTypeNameEn, applyStatusCd, applyStatusName,
                    applyStatusNameEn, empNo, empName, empNameEn, empCd, sailorCd, psnApplyDate,
                    psnApplyContent, psnApplyCause, memo);
}

PsnApplyInfo::~PsnApplyInfo() = default;

// The date follows sailorCd directly, with no deptNo between them as in PsnApplyApprove. It is the
// only parameter that is not a QString, so the compiler catches a list shifted across it but not a
// swap among the texts on either side.
void PsnApplyInfo::setPsnApplyInfo(QString psnApplyNo, QString applyTypeCd, QString applyTypeName,
                                   QString applyTypeNameEn, QString applyStatusCd, QString applyStatusName,
                                   QString applyStatusNameEn, QString empNo, QString empName,
                                   QString empNameEn, QString empCd, QString sailorCd, QDate psnApplyDate,
                                   QString psnApplyContent, QString psnApplyCause, QString memo)
{
    m_psnApplyNo = psnApplyNo;
    m_applyTypeCd = applyTypeCd;
    m_applyTypeName = applyTypeName;
    m_applyTypeNameEn = applyTypeNameEn;
    m_applyStatusCd = applyStatusCd;
    m_applyStatusName = applyStatusName;
    m_applyStatusNameEn = applyStatusNameEn;
    m_empNo = empNo;
    m_empName = empName;
    m_empNameEn = empNameEn;
    m_empCd = empCd;
    m_sailorCd = sailorCd;
    m_psnApplyDate = psnApplyDate;
    m_psnApplyContent = psnApplyContent;
    m_psnApplyCause = psnApplyCause;
    m_memo = memo;
}

// Yields an unfilled record, unaffected by the values held here; its lifetime is up to the caller.
YVQDtoObject *PsnApplyInfo::getInstance()
{
    return new PsnApplyInfo;
}
