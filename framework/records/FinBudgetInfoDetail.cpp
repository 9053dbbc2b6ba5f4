/*
 * Builds and fills a budget record whose three dates are real QDate values, so no text trimming is
 * needed when they are read. The constructor that takes values goes through the bulk setter, which
 * keeps the assignments in one place.
 */
#include "FinBudgetInfoDetail.h"

FinBudgetInfoDetail::FinBudgetInfoDetail(QObject *parent)
    : YVQDtoObject(parent)
{}

// Starts without a QObject parent, so the creator of a heap object stays responsible for deleting
// it.
FinBudgetInfoDetail::FinBudgetInfoDetail(QString budgetNo, QString budgetStatusCd, QString budgetStatusName,
                                         QString budgetStatusNameEn, QString orgNo, QString orgName,
                                         QString orgNameEn, QDate startDate, QDate endDate, QString sum,
                                         QString empNo, QString empName, QDate budgetDate, QString memo)
    : YVQDtoObject(nullptr)
{
    // The QDate arguments sit eighth, ninth and thirteenth. Swapping the start and end dates
    // compiles without complaint, and nothing here checks that the start comes first.
    setFinBudgetInfoDetail(budgetNo, budgetStatusCd, budgetStatusName, budgetStatusNameEn, orgNo, orgName,
                           orgNameEn, startDate, endDate, sum, empNo, empName, budgetDate, memo);
}

FinBudgetInfoDetail::~FinBudgetInfoDetail() = default;

void FinBudgetInfoDetail::setFinBudgetInfoDetail(QString budgetNo, QString budgetStatusCd,
                                                 QString budgetStatusName, QString budgetStatusNameEn,
                                                 QString orgNo, QString orgName, QString orgNameEn,
                                                 QDate startDate, QDate endDate, QString sum, QString empNo,
                                                 QString empName, QDate budgetDate, QString memo)
{
    m_budgetNo = budgetNo;
    m_budgetStatusCd = budgetStatusCd;
    m_budgetStatusName = budgetStatusName;
    m_budgetStatusNameEn = budgetStatusNameEn;
    m_orgNo = orgNo;
    m_orgName = orgName;
    m_orgNameEn = orgNameEn;
    m_startDate = startDate;
    m_endDate = endDate;
    m_sum = sum;
    m_empNo = empNo;
    m_empName = empName;
    m_budgetDate = budgetDate;
    m_memo = memo;
}

YVQDtoObject *FinBudgetInfoDetail::getInstance()
{
    // Gives back an empty, parentless record, not a copy of this one.
    return new FinBudgetInfoDetail;
}
