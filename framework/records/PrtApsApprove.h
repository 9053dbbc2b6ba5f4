/*
 * Holds one application as a flat record: its status, the applicant and department, requested and
 * approved costs, two dates and a work item id. The values are reachable through typed accessors
 * and, by name, through Qt's property system. The accessors only store and return, so related
 * values such as a code and its names stay consistent only if the caller sets them together.
 */
#ifndef PRTAPSAPPROVE_H
#define PRTAPSAPPROVE_H

#include <YVQDtoObject.h>

#include <QDate>
#include <QString>

// One spare-part application waiting for the user's approval.
// Kept private to the framework library (no export), so the record library's class of the
// same name never stands in for it.
class PrtApsApprove : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString apsNo READ getApsNo WRITE setApsNo)
    Q_PROPERTY(QString orgCpnInfoNo READ getOrgCpnInfoNo WRITE setOrgCpnInfoNo)
    Q_PROPERTY(QString apsStatCd READ getApsStatCd WRITE setApsStatCd)
    Q_PROPERTY(QString apsStatName READ getApsStatName WRITE setApsStatName)
    Q_PROPERTY(QString apsStatNameEn READ getApsStatNameEn WRITE setApsStatNameEn)
    Q_PROPERTY(QString apsCd READ getApsCd WRITE setApsCd)
    Q_PROPERTY(QString applierNo READ getApplierNo WRITE setApplierNo)
    Q_PROPERTY(QString applier READ getApplier WRITE setApplier)
    Q_PROPERTY(QString applyDepart READ getApplyDepart WRITE setApplyDepart)
    Q_PROPERTY(QString applyDepartName READ getApplyDepartName WRITE setApplyDepartName)
    Q_PROPERTY(QString applyDepartNameEn READ getApplyDepartNameEn WRITE setApplyDepartNameEn)
    Q_PROPERTY(QDate applyDate READ getApplyDate WRITE setApplyDate)
    Q_PROPERTY(QString apsCost READ getApsCost WRITE setApsCost)
    Q_PROPERTY(QString apsCostUnit READ getApsCostUnit WRITE setApsCostUnit)
    Q_PROPERTY(QString apsCostUnitName READ getApsCostUnitName WRITE setApsCostUnitName)
    Q_PROPERTY(QString approveCost READ getApproveCost WRITE setApproveCost)
    Q_PROPERTY(QDate wantedDate READ getWantedDate WRITE setWantedDate)
    Q_PROPERTY(QString wantedAddr READ getWantedAddr WRITE setWantedAddr)
    Q_PROPERTY(QString apsReason READ getApsReason WRITE setApsReason)
    Q_PROPERTY(QString approveCostUnit READ getApproveCostUnit WRITE setApproveCostUnit)
    Q_PROPERTY(QString approveCostUnitName READ getApproveCostUnitName WRITE setApproveCostUnitName)
    Q_PROPERTY(QString oprPerson READ getOprPerson WRITE setOprPerson)
    Q_PROPERTY(QString empName READ getEmpName WRITE setEmpName)
    Q_PROPERTY(QString oprTime READ getOprTime WRITE setOprTime)
    Q_PROPERTY(QString memo READ getMemo WRITE setMemo)
    Q_PROPERTY(QString workItemId READ getWorkItemId WRITE setWorkItemId)
public:
    // explicit stops a bare QObject pointer from being turned into a record by accident. Passing a
    // parent ties the record's lifetime to that parent.
    explicit PrtApsApprove(QObject *parent = nullptr);
    // Matched by position: 24 of the 26 arguments are QStrings, and two of those swapped would
    // still compile. The QDate arguments, applyDate in 12th place and wantedDate in 17th, act as
    // fixed points, because text does not convert to a QDate implicitly.
    PrtApsApprove(QString apsNo, QString orgCpnInfoNo, QString apsStatCd, QString apsStatName,
                  QString apsStatNameEn, QString apsCd, QString applierNo, QString applier,
                  QString applyDepart, QString applyDepartName, QString applyDepartNameEn, QDate applyDate,
                  QString apsCost, QString apsCostUnit, QString apsCostUnitName, QString approveCost,
                  QDate wantedDate, QString wantedAddr, QString apsReason, QString approveCostUnit,
                  QString approveCostUnitName, QString oprPerson, QString empName, QString oprTime,
                  QString memo, QString workItemId);
    ~PrtApsApprove() override;

    // Takes the same arguments in the same order as the long constructor, so a parameter added to
    // one belongs at the same place in the other.
    void setPrtApsApprove(QString apsNo, QString orgCpnInfoNo, QString apsStatCd, QString apsStatName,
                          QString apsStatNameEn, QString apsCd, QString applierNo, QString applier,
                          QString applyDepart, QString applyDepartName, QString applyDepartNameEn,
                          QDate applyDate, QString apsCost, QString apsCostUnit, QString apsCostUnitName,
                          QString approveCost, QDate wantedDate, QString wantedAddr, QString apsReason,
                          QString approveCostUnit, QString approveCostUnitName, QString oprPerson,
                          QString empName, QString oprTime, QString memo, QString workItemId);
    // The result is typed as the base class. Reading it through property names works directly,
    // while the accessors below need a qobject_cast to PrtApsApprove first.
    YVQDtoObject *getInstance() override;

    QString getApsNo() const { return m_apsNo; }
    void setApsNo(const QString &value) { m_apsNo = value; }
    QString getOrgCpnInfoNo() const { return m_orgCpnInfoNo; }
    void setOrgCpnInfoNo(const QString &value) { m_orgCpnInfoNo = value; }
    // The status code and its two names are separate values. Setting a new code does not update
    // apsStatName or apsStatNameEn, so set all three or the record will show the old wording
    // beside the new code.
    QString getApsStatCd() const { return m_apsStatCd; }
    void setApsStatCd(const QString &value) { m_apsStatCd = value; }
    QString getApsStatName() const { return m_apsStatName; }
    void setApsStatName(const QString &value) { m_apsStatName = value; }
    QString getApsStatNameEn() const { return m_apsStatNameEn; }
    void setApsStatNameEn(const QString &value) { m_apsStatNameEn = value; }
    QString getApsCd() const { return m_apsCd; }
    void setApsCd(const QString &value) { m_apsCd = value; }
    QString getApplierNo() const { return m_applierNo; }
    void setApplierNo(const QString &value) { m_applierNo = value; }
    QString getApplier() const { return m_applier; }
    void setApplier(const QString &value) { m_applier = value; }
    QString getApplyDepart() const { return m_applyDepart; }
    void setApplyDepart(const QString &value) { m_applyDepart = value; }
    QString getApplyDepartName() const { return m_applyDepartName; }
    void setApplyDepartName(const QString &value) { m_applyDepartName = value; }
    QString getApplyDepartNameEn() const { return m_applyDepartNameEn; }
    void setApplyDepartNameEn(const QString &value) { m_applyDepartNameEn = value; }
    // Being a real QDate, it compares in calendar order. When written by property name, text is
    // converted only if it is in ISO form: "2024-05-17" gives 17 May 2024.
    QDate getApplyDate() const { return m_applyDate; }
    void setApplyDate(const QDate &value) { m_applyDate = value; }
    // Costs are text, and text comparison misleads: "900" sorts after "1000" because '9' is
    // greater than '1'. Convert before comparing or adding.
    QString getApsCost() const { return m_apsCost; }
    void setApsCost(const QString &value) { m_apsCost = value; }
    QString getApsCostUnit() const { return m_apsCostUnit; }
    void setApsCostUnit(const QString &value) { m_apsCostUnit = value; }
    QString getApsCostUnitName() const { return m_apsCostUnitName; }
    void setApsCostUnitName(const QString &value) { m_apsCostUnitName = value; }
    // The approved cost has its own unit, separate from apsCostUnit, so compare the two amounts
    // only after checking that their units match. In the parameter lists approveCost is 16th but
    // its unit and unit name are 20th and 21st, whereas the three apsCost values stand together.
    QString getApproveCost() const { return m_approveCost; }
    void setApproveCost(const QString &value) { m_approveCost = value; }
    QDate getWantedDate() const { return m_wantedDate; }
    void setWantedDate(const QDate &value) { m_wantedDate = value; }
    QString getWantedAddr() const { return m_wantedAddr; }
    void setWantedAddr(const QString &value) { m_wantedAddr = value; }
    QString getApsReason() const { return m_apsReason; }
    void setApsReason(const QString &value) { m_apsReason = value; }
    QString getApproveCostUnit() const { return m_approveCostUnit; }
    void setApproveCostUnit(const QString &value) { m_approveCostUnit = value; }
    QString getApproveCostUnitName() const { return m_approveCostUnitName; }
    void setApproveCostUnitName(const QString &value) { m_approveCostUnitName = value; }
    QString getOprPerson() const { return m_oprPerson; }
    void setOprPerson(const QString &value) { m_oprPerson = value; }
    QString getEmpName() const { return m_empName; }
    void setEmpName(const QString &value) { m_empName = value; }
    // Unlike the two dates, this is a QString, so it gets no calendar check and its format is
    // whatever the writer used.
    QString getOprTime() const { return m_oprTime; }
    void setOprTime(const QString &value) { m_oprTime = value; }
    QString getMemo() const { return m_memo; }
    void setMemo(const QString &value) { m_memo = value; }
    // Kept apart from apsNo, so the two identifiers must not be used in place of each other.
    QString getWorkItemId() const { return m_workItemId; }
    void setWorkItemId(const QString &value) { m_workItemId = value; }

private:
    QString m_apsNo;
    QString m_orgCpnInfoNo;
    QString m_apsStatCd;
    QString m_apsStatName;
    QString m_apsStatNameEn;
    QString m_apsCd;
    QString m_applierNo;
    QString m_applier;
    QString m_applyDepart;
    QString m_applyDepartName;
    QString m_applyDepartNameEn;
    // A default-constructed QDate is invalid, and its toString() gives an empty string. Check
    // isValid() before calculating with this date or m_wantedDate.
    QDate m_applyDate;
    QString m_apsCost;
    QString m_apsCostUnit;
    QString m_apsCostUnitName;
    QString m_approveCost;
    QDate m_wantedDate;
    QString m_wantedAddr;
    QString m_apsReason;
    QString m_approveCostUnit;
    QString m_approveCostUnitName;
    QString m_oprPerson;
    QString m_empName;
    QString m_oprTime;
    QString m_memo;
    QString m_workItemId;
};

#endif
