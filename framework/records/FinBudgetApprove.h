/*
 * Declares a record of fifteen text values that can be reached through typed getters and setters
 * or, by name, through Qt's property system. The property route lets code that knows just a
 * QObject pointer fill or read the record with setProperty() and property(), and it ends in the
 * same getters and setters. Most getters return the stored text as it is, while the three date
 * getters shorten it. The properties have no NOTIFY signal, so a change is not announced to anyone
 * watching.
 */
#ifndef FINBUDGETAPPROVE_H
#define FINBUDGETAPPROVE_H

#include <YVQDtoObject.h>

#include <QString>

// One ship budget waiting for the user's approval.
// Kept private to the framework library (no export), so the record library's class of the
// same name never stands in for it.
class FinBudgetApprove : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString budgetNo READ getBudgetNo WRITE setBudgetNo)
    Q_PROPERTY(QString budgetStatusCd READ getBudgetStatusCd WRITE setBudgetStatusCd)
    Q_PROPERTY(QString budgetStatusName READ getBudgetStatusName WRITE setBudgetStatusName)
    Q_PROPERTY(QString budgetStatusNameEn READ getBudgetStatusNameEn WRITE setBudgetStatusNameEn)
    Q_PROPERTY(QString orgNo READ getOrgNo WRITE setOrgNo)
    Q_PROPERTY(QString orgName READ getOrgName WRITE setOrgName)
    Q_PROPERTY(QString orgNameEn READ getOrgNameEn WRITE setOrgNameEn)
    Q_PROPERTY(QString startDate READ getStartDate WRITE setStartDate)
    Q_PROPERTY(QString endDate READ getEndDate WRITE setEndDate)
    Q_PROPERTY(QString sum READ getSum WRITE setSum)
    Q_PROPERTY(QString empNo READ getEmpNo WRITE setEmpNo)
    Q_PROPERTY(QString empName READ getEmpName WRITE setEmpName)
    Q_PROPERTY(QString budgetDate READ getBudgetDate WRITE setBudgetDate)
    Q_PROPERTY(QString memo READ getMemo WRITE setMemo)
    Q_PROPERTY(QString workItemId READ getWorkItemId WRITE setWorkItemId)
public:
    // With the parent defaulted this is also the default constructor, which getInstance() relies
    // on; the strings start out null.
    explicit FinBudgetApprove(QObject *parent = nullptr);
    // Takes no parent, unlike the constructor above; call setParent() afterwards if a QObject tree
    // is to own the record.
    FinBudgetApprove(QString budgetNo, QString budgetStatusCd, QString budgetStatusName,
                     QString budgetStatusNameEn, QString orgNo, QString orgName, QString orgNameEn,
                     QString startDate, QString endDate, QString sum, QString empNo, QString empName,
                     QString budgetDate, QString memo, QString workItemId);
    ~FinBudgetApprove() override;

    // Replaces the whole record in one call. A value that should survive has to be passed in
    // again, and for the dates the getter may already have shortened it.
    void setFinBudgetApprove(QString budgetNo, QString budgetStatusCd, QString budgetStatusName,
                             QString budgetStatusNameEn, QString orgNo, QString orgName, QString orgNameEn,
                             QString startDate, QString endDate, QString sum, QString empNo, QString empName,
                             QString budgetDate, QString memo, QString workItemId);
    // Lets code holding just a base pointer create another record of this same concrete class.
    YVQDtoObject *getInstance() override;

    QString getBudgetNo() const { return m_budgetNo; }
    void setBudgetNo(const QString &value) { m_budgetNo = value; }
    QString getBudgetStatusCd() const { return m_budgetStatusCd; }
    void setBudgetStatusCd(const QString &value) { m_budgetStatusCd = value; }
    QString getBudgetStatusName() const { return m_budgetStatusName; }
    void setBudgetStatusName(const QString &value) { m_budgetStatusName = value; }
    QString getBudgetStatusNameEn() const { return m_budgetStatusNameEn; }
    void setBudgetStatusNameEn(const QString &value) { m_budgetStatusNameEn = value; }
    QString getOrgNo() const { return m_orgNo; }
    void setOrgNo(const QString &value) { m_orgNo = value; }
    QString getOrgName() const { return m_orgName; }
    void setOrgName(const QString &value) { m_orgName = value; }
    QString getOrgNameEn() const { return m_orgNameEn; }
    void setOrgNameEn(const QString &value) { m_orgNameEn = value; }
    // The text up to the first " 00:00:00"; the stored text stays whole.
    QString getStartDate() const;
    void setStartDate(const QString &value) { m_startDate = value; }
    // The text up to the first " 00:00:00"; the stored text stays whole.
    QString getEndDate() const;
    void setEndDate(const QString &value) { m_endDate = value; }
    // The amount is text and is not checked here, so a caller must convert it before calculating
    // or comparing by size: as strings, "900" sorts after "1000".
    QString getSum() const { return m_sum; }
    void setSum(const QString &value) { m_sum = value; }
    QString getEmpNo() const { return m_empNo; }
    void setEmpNo(const QString &value) { m_empNo = value; }
    QString getEmpName() const { return m_empName; }
    void setEmpName(const QString &value) { m_empName = value; }
    // The text up to the first " 00:00:00"; the stored text stays whole.
    QString getBudgetDate() const;
    void setBudgetDate(const QString &value) { m_budgetDate = value; }
    QString getMemo() const { return m_memo; }
    void setMemo(const QString &value) { m_memo = value; }
    QString getWorkItemId() const { return m_workItemId; }
    void setWorkItemId(const QString &value) { m_workItemId = value; }

private:
    QString m_budgetNo;
    QString m_budgetStatusCd;
    QString m_budgetStatusName;
    QString m_budgetStatusNameEn;
    QString m_orgNo;
    QString m_orgName;
    QString m_orgNameEn;
    // Holds the text as it was set, including a midnight part. Code inside the class that reads
    // the field directly skips the trimming done by the getter.
    QString m_startDate;
    QString m_endDate;
    QString m_sum;
    QString m_empNo;
    QString m_empName;
    QString m_budgetDate;
    QString m_memo;
    // The one value with no counterpart in FinBudgetInfoDetail, which otherwise uses the same
    // names but keeps its dates as QDate.
    QString m_workItemId;
};

#endif
