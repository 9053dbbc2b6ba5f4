/*
 * Builds and refills the record of one bill. The value constructor and setFinAccountInfoDetail
 * take the same 35 values in the same order, the former by forwarding to the latter, so a change
 * to the list has to be made in both. getInstance gives a blank bill instead, with empty texts,
 * null dates and a cost of 0.0. Amounts, currency and status are stored side by side without being
 * checked against each other.
 */
#include "FinAccountInfoDetail.h"

FinAccountInfoDetail::FinAccountInfoDetail(QObject *parent)
    : YVQDtoObject(parent)
{}

// Leaves the record without a parent; the creator has to delete it or hand it to an owner.
FinAccountInfoDetail::FinAccountInfoDetail(
    QString accountNo, QString accountStatusCd, QString accountStatusName, QString accountStatusNameEn,
    QString orgNo, QString orgName, QString orgNameEn, QString stdNo, QString stdName, QString stdNameEn,
    QString accountCd, QDate businessDate, QString indentNo, QString indentCd, QDate invoiceDate,
    QString invoiceCd, QString empNo, QString empName, QDate accountDate, double accountCost, QString cryCd,
    QString cryName, QString cryNameEn, QString unitNo, QString unitName, QString payee, QString paymentPsn,
    QDate paymentDate, QString collateNo, QString collateName, QString collateCd, QString collateStatusName,
    QString collateStatusNameEn, QString collateOpinion, QString memo)
    : YVQDtoObject(nullptr)
{
    // Four dates and one double break up the run of texts and catch some shifted arguments at
    // compile time. Within a run of texts, such as orgNo, orgName and orgNameEn, the order alone
    // decides where a value goes.
    setFinAccountInfoDetail(accountNo, accountStatusCd, accountStatusName, accountStatusNameEn, orgNo,
                            orgName, orgNameEn, stdNo, stdName, stdNameEn, accountCd, businessDate, indentNo,
                            indentCd, invoiceDate, invoiceCd, empNo, empName, accountDate, accountCost, cryCd,
                            cryName, cryNameEn, unitNo, unitName, payee, paymentPsn, paymentDate, collateNo,
                            collateName, collateCd, collateStatusName, collateStatusNameEn, collateOpinion,
                            memo);
}

FinAccountInfoDetail::~FinAccountInfoDetail() = default;

void FinAccountInfoDetail::setFinAccountInfoDetail(
    QString accountNo, QString accountStatusCd, QString accountStatusName, QString accountStatusNameEn,
    QString orgNo, QString orgName, QString orgNameEn, QString stdNo, QString stdName, QString stdNameEn,
    QString accountCd, QDate businessDate, QString indentNo, QString indentCd, QDate invoiceDate,
    QString invoiceCd, QString empNo, QString empName, QDate accountDate, double accountCost, QString cryCd,
    QString cryName, QString cryNameEn, QString unitNo, QString unitName, QString payee, QString paymentPsn,
    QDate paymentDate, QString collateNo, QString collateName, QString collateCd, QString collateStatusName,
    QString collateStatusNameEn, QString collateOpinion, QString memo)
{
    m_accountNo = accountNo;
    m_accountStatusCd = accountStatusCd;
    m_accountStatusName = accountStatusName;
    m_accountStatusNameEn = accountStatusNameEn;
    m_orgNo = orgNo;
    m_orgName = orgName;
    m_orgNameEn = orgNameEn;
    m_stdNo = stdNo;
    m_stdName = stdName;
    m_stdNameEn = stdNameEn;
    m_accountCd = accountCd;
    m_businessDate = businessDate;
    m_indentNo = indentNo;
    m_indentCd = indentCd;
    m_invoiceDate = invoiceDate;
    m_invoiceCd = invoiceCd;
    m_empNo = empNo;
    m_empName = empName;
    m_accountDate = accountDate;
    // The amount is taken over without rounding or a range check, so a negative cost stays
    // negative.
    m_accountCost = accountCost;
    m_cryCd = cryCd;
    m_cryName = cryName;
    m_cryNameEn = cryNameEn;
    m_unitNo = unitNo;
    m_unitName = unitName;
    m_payee = payee;
    m_paymentPsn = paymentPsn;
    // A bill without a payment date can be stored by passing QDate(), which also clears an earlier
    // one.
    m_paymentDate = paymentDate;
    m_collateNo = collateNo;
    m_collateName = collateName;
    m_collateCd = collateCd;
    m_collateStatusName = collateStatusName;
    m_collateStatusNameEn = collateStatusNameEn;
    m_collateOpinion = collateOpinion;
    m_memo = memo;
}

// Creates an object of the same type, not a copy of this bill. Nothing here keeps the pointer, so
// the caller must release it.
YVQDtoObject *FinAccountInfoDetail::getInstance()
{
    return new FinAccountInfoDetail;
}
