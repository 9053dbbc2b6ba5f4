/*
 * Declares a record of fourteen values, eleven of them text and three of them dates, offered both
 * as C++ accessors and as named Qt properties. Values written by name arrive as a QVariant and
 * pass through the same setters as direct calls. The accessors neither check nor change what they
 * carry, so a value reads back just as it was stored. Changes are silent, as no property declares
 * a NOTIFY signal.
 */
#ifndef FINBUDGETINFODETAIL_H
#define FINBUDGETINFODETAIL_H

#include <YVQDtoObject.h>

#include <QDate>
#include <QString>

// One ship budget of the user, as the home page lists it.
// Kept private to the framework library (no export), so the record library's class of the
// same name never stands in for it.
class FinBudgetInfoDetail : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString budgetNo READ getBudgetNo WRITE setBudgetNo)
    Q_PROPERTY(QString budgetStatusCd READ getBudgetStatusCd WRITE setBudgetStatusCd)
    Q_PROPERTY(QString budgetStatusName READ getBudgetStatusName WRITE setBudgetStatusName)
    Q_PROPERTY(QString budgetStatusNameEn READ getBudgetStatusNameEn WRITE setBudgetStatusNameEn)
    Q_PROPERTY(QString orgNo READ getOrgNo WRITE setOrgNo)
    Q_PROPERTY(QString orgName READ getOrgName WRITE setOrgName)
    Q_PROPERTY(QString orgNameEn READ getOrgNameEn WRITE setOrgNameEn)
    Q_PROPERTY(QDate startDate READ getStartDate WRITE setStartDate)
    Q_PROPERTY(QDate endDate READ getEndDate WRITE setEndDate)
    Q_PROPERTY(QString sum READ getSum WRITE setSum)
    Q_PROPERTY(QString empNo READ getEmpNo WRITE setEmpNo)
    Q_PROPERTY(QString empName READ getEmpName WRITE setEmpName)
    Q_PROPERTY(QDate budgetDate READ getBudgetDate WRITE setBudgetDate)
    Q_PROPERTY(QString memo READ getMemo WRITE setMemo)
public:
    // Called with no argument by getInstance(). It leaves the strings null and the dates invalid
    // until they are set.
    explicit FinBudgetInfoDetail(QObject *parent = nullptr);
    // Has no parent parameter; ownership has to be arranged by the caller.
    FinBudgetInfoDetail(QString budgetNo, QString budgetStatusCd, QString budgetStatusName,
                        QString budgetStatusNameEn, QString orgNo, QString orgName, QString orgNameEn,
                        QDate startDate, QDate endDate, QString sum, QString empNo, QString empName,
                        QDate budgetDate, QString memo);
    ~FinBudgetInfoDetail() override;

    // Overwrites every field, so passing QString() or QDate() clears a value; it does not mean
    // "leave unchanged".
    void setFinBudgetInfoDetail(QString budgetNo, QString budgetStatusCd, QString budgetStatusName,
                                QString budgetStatusNameEn, QString orgNo, QString orgName, QString orgNameEn,
                                QDate startDate, QDate endDate, QString sum, QString empNo, QString empName,
                                QDate budgetDate, QString memo);
    // The return type is the base class, so a caller that needs the typed accessors has to cast,
    // for instance with qobject_cast, which Q_OBJECT makes possible.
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
    // An unset date comes back as an invalid QDate. Test isValid() before calculating with it;
    // toString() on it gives an empty string.
    QDate getStartDate() const { return m_startDate; }
    // A text value written by property name has to be convertible to QDate to get here, unlike in
    // FinBudgetApprove, where the date properties are text.
    void setStartDate(const QDate &value) { m_startDate = value; }
    QDate getEndDate() const { return m_endDate; }
    void setEndDate(const QDate &value) { m_endDate = value; }
    // Kept as text, so the digits and format stay as delivered, and any arithmetic needs a
    // conversion first.
    QString getSum() const { return m_sum; }
    void setSum(const QString &value) { m_sum = value; }
    QString getEmpNo() const { return m_empNo; }
    void setEmpNo(const QString &value) { m_empNo = value; }
    QString getEmpName() const { return m_empName; }
    void setEmpName(const QString &value) { m_empName = value; }
    QDate getBudgetDate() const { return m_budgetDate; }
    void setBudgetDate(const QDate &value) { m_budgetDate = value; }
    QString getMemo() const { return m_memo; }
    void setMemo(const QString &value) { m_memo = value; }

private:
    QString m_budgetNo;
    QString m_budgetStatusCd;
    QString m_budgetStatusName;
    QString m_budgetStatusNameEn;
    QString m_orgNo;
    QString m_orgName;
    QString m_orgNameEn;
    // QDate has a default constructor that makes an invalid date, so these members need no
    // initialiser.
    QDate m_startDate;
    QDate m_endDate;
    QString m_sum;
    QString m_empNo;
    QString m_empName;
    QDate m_budgetDate;
    QString m_memo;
};

#endif
