/*
 * Holds a budget approval record whose values are all kept as text. The constructor that takes
 * values hands them to the bulk setter, which stores them exactly as given. The three date getters
 * pass the stored text through recordCutMidnight on the way out, so what is read can be shorter
 * than what was written.
 */
#include "FinBudgetApprove.h"

#include "RecordText.h"

FinBudgetApprove::FinBudgetApprove(QObject *parent)
    : YVQDtoObject(parent)
{}

// The base gets a null parent, so no QObject parent will delete a record built this way.
FinBudgetApprove::FinBudgetApprove(QString budgetNo, QString budgetStatusCd, QString budgetStatusName,
                                   QString budgetStatusNameEn, QString orgNo, QString orgName,
                                   QString orgNameEn, QString startDate, QString endDate, QString sum,
                                   QString empNo, QString empName, QString budgetDate, QString memo,
                                   QString workItemId)
    : YVQDtoObject(nullptr)
{
    // All fifteen arguments are QString, so two swapped ones still compile; keep the order equal
    // to the setter's parameter list.
    setFinBudgetApprove(budgetNo, budgetStatusCd, budgetStatusName, budgetStatusNameEn, orgNo, orgName,
                        orgNameEn, startDate, endDate, sum, empNo, empName, budgetDate, memo, workItemId);
}

FinBudgetApprove::~FinBudgetApprove() = default;

void FinBudgetApprove::setFinBudgetApprove(QString budgetNo, QString budgetStatusCd, QString budgetStatusName,
                                           QString budgetStatusNameEn, QString orgNo, QString orgName,
                                           QString orgNameEn, QString startDate, QString endDate, QString sum,
                                           QString empNo, QString empName, QString budgetDate, QString memo,
                                           QString workItemId)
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
    m_workItemId = workItemId;
}

YVQDtoObject *FinBudgetApprove::getInstance()
{
    // The new record is blank and parentless: nothing is copied from this one, and whoever
    // receives it has to delete it or give it a parent.
    return new FinBudgetApprove;
}

QString FinBudgetApprove::getStartDate() const
{
    // A stored "2024-03-01 00:00:00" reads as "2024-03-01".
    return recordCutMidnight(m_startDate);
}

QString FinBudgetApprove::getEndDate() const
{
    return recordCutMidnight(m_endDate);
}

QString FinBudgetApprove::getBudgetDate() const
{
    return recordCutMidnight(m_budgetDate);
}
