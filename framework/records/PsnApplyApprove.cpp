/*
 * Builds and fills the record of a crew application together with the work item it belongs to. The
 * constructor that takes values relies on the bulk setter, which stores each argument untouched,
 * so there is one place where arguments meet fields. A blank record comes from getInstance and can
 * then be filled by the same setter.
 */
#include "PsnApplyApprove.h"

PsnApplyApprove::PsnApplyApprove(QObject *parent)
    : YVQDtoObject(parent)
{}

// Has no parent parameter; the creator owns the result until it sets a parent.
PsnApplyApprove::PsnApplyApprove(QString psnApplyNo, QString applyTypeCd, QString applyTypeName,
                                 QString applyTypeNameEn, QString applyStatusCd, QString applyStatusName,
                                 QString applyStatusNameEn, QString empNo, QString empName, QString empNameEn,
                                 QString empCd, QString sailorCd, QString deptNo, QDate psnApplyDate,
                                 QString psnApplyContent, QString psnApplyCause, QString memo,
                                 QString workItemId)
    : YVQDtoObject(nullptr)
{
    setPsnApplyApprove(psnApplyNo, applyTypeCd, applyTypeName, applyTypeNameEn, applyStatusCd,
                       applyStatusName, applyStatusNameEn, empNo, empName, empNameEn, empCd, sailorCd, deptNo,
                       psnApplyDate, psnApplyContent, psnApplyCause, memo, workItemId);
}

PsnApplyApprove::~PsnApplyApprove() = default;

// The order differs from PsnApplyInfo in two places: deptNo stands between sailorCd and
// psnApplyDate, and workItemId comes last, after memo. Code moved from one class to the other must
// add both, and every field is overwritten, so a value left blank in the call erases the old one.
void PsnApplyApprove::setPsnApplyApprove(QString psnApplyNo, QString applyTypeCd, QString applyTypeName,
                                         QString applyTypeNameEn, QString applyStatusCd,
                                         QString applyStatusName, QString applyStatusNameEn, QString empNo,
                                         QString empName, QString empNameEn, QString empCd, QString sailorCd,
                                         QString deptNo, QDate psnApplyDate, QString psnApplyContent,
                                         QString psnApplyCause, QString memo, QString workItemId)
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
    m_deptNo = deptNo;
    m_psnApplyDate = psnApplyDate;
    m_psnApplyContent = psnApplyContent;
    m_psnApplyCause = psnApplyCause;
    m_memo = memo;
    m_workItemId = workItemId;
}

// Ignores the contents of this record and returns an empty one without a parent.
YVQDtoObject *PsnApplyApprove::getInstance()
{
    return new PsnApplyApprove;
}
