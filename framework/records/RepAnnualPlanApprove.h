/*
 * Holds one plan row for approval and publishes each value as a Qt property over a getter, a
 * setter and a private field. The columns are those of RepAnnualPlan with two differences: the
 * budget is text instead of a number, and a work item id stands before the memo. Code, name and
 * unit columns are independent copies, so the record never looks one up from another. Setters
 * neither check their input nor signal a change, which leaves consistency and any refresh of a
 * view to the code that fills the row.
 */
#ifndef REPANNUALPLANAPPROVE_H
#define REPANNUALPLANAPPROVE_H

#include <YVQDtoObject.h>

#include <QDate>
#include <QString>

// One annual repair plan waiting for the user's approval.
// Kept private to the framework library (no export), so the record library's class of the
// same name never stands in for it.
class RepAnnualPlanApprove : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString annualPlanNo READ getAnnualPlanNo WRITE setAnnualPlanNo)
    Q_PROPERTY(QString shipNo READ getShipNo WRITE setShipNo)
    Q_PROPERTY(QString shipNameCn READ getShipNameCn WRITE setShipNameCn)
    Q_PROPERTY(QString shipNameEn READ getShipNameEn WRITE setShipNameEn)
    Q_PROPERTY(QString annualPlanStatCd READ getAnnualPlanStatCd WRITE setAnnualPlanStatCd)
    Q_PROPERTY(QString annualPlanStatName READ getAnnualPlanStatName WRITE setAnnualPlanStatName)
    Q_PROPERTY(QString annualPlanStatNameEn READ getAnnualPlanStatNameEn WRITE setAnnualPlanStatNameEn)
    Q_PROPERTY(QString annualPlanCd READ getAnnualPlanCd WRITE setAnnualPlanCd)
    Q_PROPERTY(QString annualPlanName READ getAnnualPlanName WRITE setAnnualPlanName)
    Q_PROPERTY(QString planYear READ getPlanYear WRITE setPlanYear)
    Q_PROPERTY(QString planContent READ getPlanContent WRITE setPlanContent)
    Q_PROPERTY(QString createPersonNo READ getCreatePersonNo WRITE setCreatePersonNo)
    Q_PROPERTY(QString createPerson READ getCreatePerson WRITE setCreatePerson)
    Q_PROPERTY(QDate createDate READ getCreateDate WRITE setCreateDate)
    Q_PROPERTY(QString budget READ getBudget WRITE setBudget)
    Q_PROPERTY(QString budgetUnit READ getBudgetUnit WRITE setBudgetUnit)
    Q_PROPERTY(QString unitName READ getUnitName WRITE setUnitName)
    Q_PROPERTY(QString unitSymbol READ getUnitSymbol WRITE setUnitSymbol)
    Q_PROPERTY(QDate dsDate READ getDsDate WRITE setDsDate)
    Q_PROPERTY(QDate psDate READ getPsDate WRITE setPsDate)
    Q_PROPERTY(QDate ssDate READ getSsDate WRITE setSsDate)
    Q_PROPERTY(QString estRepairDays READ getEstRepairDays WRITE setEstRepairDays)
    Q_PROPERTY(QDate estRepairStartDate READ getEstRepairStartDate WRITE setEstRepairStartDate)
    Q_PROPERTY(QDate estRepairFinishDate READ getEstRepairFinishDate WRITE setEstRepairFinishDate)
    Q_PROPERTY(QString repairVendor READ getRepairVendor WRITE setRepairVendor)
    Q_PROPERTY(QString vendorName READ getVendorName WRITE setVendorName)
    Q_PROPERTY(QString vendorNameEn READ getVendorNameEn WRITE setVendorNameEn)
    Q_PROPERTY(QString loadPrerequest READ getLoadPrerequest WRITE setLoadPrerequest)
    Q_PROPERTY(QString dangerousPrerequest READ getDangerousPrerequest WRITE setDangerousPrerequest)
    Q_PROPERTY(QString drawPrerequest READ getDrawPrerequest WRITE setDrawPrerequest)
    Q_PROPERTY(QString repairPort READ getRepairPort WRITE setRepairPort)
    Q_PROPERTY(QString portName READ getPortName WRITE setPortName)
    Q_PROPERTY(QString portNameEn READ getPortNameEn WRITE setPortNameEn)
    Q_PROPERTY(QString oprNo READ getOprNo WRITE setOprNo)
    Q_PROPERTY(QString empName READ getEmpName WRITE setEmpName)
    Q_PROPERTY(QString oprTime READ getOprTime WRITE setOprTime)
    Q_PROPERTY(QString workItemId READ getWorkItemId WRITE setWorkItemId)
    Q_PROPERTY(QString memo READ getMemo WRITE setMemo)
public:
    // The default argument allows a blank, parentless record. All texts and dates are then null,
    // and since no field is a plain number, none needs an initialiser.
    explicit RepAnnualPlanApprove(QObject *parent = nullptr);
    // The position of each argument decides its field, and most are QString, so check the order
    // with care. workItemId comes before memo here, while PsnApplyApprove takes it after memo. No
    // parent can be given; call setParent on the finished record if another object is to own it.
    RepAnnualPlanApprove(QString annualPlanNo, QString shipNo, QString shipNameCn, QString shipNameEn,
                         QString annualPlanStatCd, QString annualPlanStatName, QString annualPlanStatNameEn,
                         QString annualPlanCd, QString annualPlanName, QString planYear, QString planContent,
                         QString createPersonNo, QString createPerson, QDate createDate, QString budget,
                         QString budgetUnit, QString unitName, QString unitSymbol, QDate dsDate, QDate psDate,
                         QDate ssDate, QString estRepairDays, QDate estRepairStartDate,
                         QDate estRepairFinishDate, QString repairVendor, QString vendorName,
                         QString vendorNameEn, QString loadPrerequest, QString dangerousPrerequest,
                         QString drawPrerequest, QString repairPort, QString portName, QString portNameEn,
                         QString oprNo, QString empName, QString oprTime, QString workItemId, QString memo);
    // Overrides the virtual destructor of the base, which is what makes it correct to delete the
    // record through a YVQDtoObject pointer.
    ~RepAnnualPlanApprove() override;

    // Takes the same parameters in the same order as the long constructor, so a change to one list
    // must be made in the other. An argument list written for RepAnnualPlan does not fit: the
    // budget must be passed as a QString, and workItemId has to be inserted between oprTime and
    // memo.
    void setRepAnnualPlanApprove(QString annualPlanNo, QString shipNo, QString shipNameCn, QString shipNameEn,
                                 QString annualPlanStatCd, QString annualPlanStatName,
                                 QString annualPlanStatNameEn, QString annualPlanCd, QString annualPlanName,
                                 QString planYear, QString planContent, QString createPersonNo,
                                 QString createPerson, QDate createDate, QString budget, QString budgetUnit,
                                 QString unitName, QString unitSymbol, QDate dsDate, QDate psDate,
                                 QDate ssDate, QString estRepairDays, QDate estRepairStartDate,
                                 QDate estRepairFinishDate, QString repairVendor, QString vendorName,
                                 QString vendorNameEn, QString loadPrerequest, QString dangerousPrerequest,
                                 QString drawPrerequest, QString repairPort, QString portName,
                                 QString portNameEn, QString oprNo, QString empName, QString oprTime,
                                 QString workItemId, QString memo);
    // Declared with the base return type, so code working on any kind of record can call it. To
    // use the typed accessors, cast the result with qobject_cast, which works because the class
    // has Q_OBJECT.
    YVQDtoObject *getInstance() override;

    QString getAnnualPlanNo() const { return m_annualPlanNo; }
    void setAnnualPlanNo(const QString &value) { m_annualPlanNo = value; }
    QString getShipNo() const { return m_shipNo; }
    void setShipNo(const QString &value) { m_shipNo = value; }
    QString getShipNameCn() const { return m_shipNameCn; }
    void setShipNameCn(const QString &value) { m_shipNameCn = value; }
    QString getShipNameEn() const { return m_shipNameEn; }
    void setShipNameEn(const QString &value) { m_shipNameEn = value; }
    QString getAnnualPlanStatCd() const { return m_annualPlanStatCd; }
    // Sets the status code and nothing else; the two status names must be set as well, or the row
    // will show a name that belongs to the former code.
    void setAnnualPlanStatCd(const QString &value) { m_annualPlanStatCd = value; }
    QString getAnnualPlanStatName() const { return m_annualPlanStatName; }
    void setAnnualPlanStatName(const QString &value) { m_annualPlanStatName = value; }
    QString getAnnualPlanStatNameEn() const { return m_annualPlanStatNameEn; }
    void setAnnualPlanStatNameEn(const QString &value) { m_annualPlanStatNameEn = value; }
    QString getAnnualPlanCd() const { return m_annualPlanCd; }
    void setAnnualPlanCd(const QString &value) { m_annualPlanCd = value; }
    QString getAnnualPlanName() const { return m_annualPlanName; }
    void setAnnualPlanName(const QString &value) { m_annualPlanName = value; }
    QString getPlanYear() const { return m_planYear; }
    // The year is text, so comparing two of them compares characters. That gives the right order
    // only while both have the same number of digits, as in "2023" and "2024".
    void setPlanYear(const QString &value) { m_planYear = value; }
    QString getPlanContent() const { return m_planContent; }
    void setPlanContent(const QString &value) { m_planContent = value; }
    QString getCreatePersonNo() const { return m_createPersonNo; }
    void setCreatePersonNo(const QString &value) { m_createPersonNo = value; }
    QString getCreatePerson() const { return m_createPerson; }
    void setCreatePerson(const QString &value) { m_createPerson = value; }
    QDate getCreateDate() const { return m_createDate; }
    void setCreateDate(const QDate &value) { m_createDate = value; }
    QString getBudget() const { return m_budget; }
    void setBudget(const QString &value) { m_budget = value; }
    QString getBudgetUnit() const { return m_budgetUnit; }
    // Only the unit value changes. unitName and unitSymbol are fields of their own, and the amount
    // is not converted.
    void setBudgetUnit(const QString &value) { m_budgetUnit = value; }
    QString getUnitName() const { return m_unitName; }
    void setUnitName(const QString &value) { m_unitName = value; }
    QString getUnitSymbol() const { return m_unitSymbol; }
    void setUnitSymbol(const QString &value) { m_unitSymbol = value; }
    QDate getDsDate() const { return m_dsDate; }
    // The three dates set here and in the next two setters are independent: none is compared with
    // the others, and any may stay null.
    void setDsDate(const QDate &value) { m_dsDate = value; }
    QDate getPsDate() const { return m_psDate; }
    void setPsDate(const QDate &value) { m_psDate = value; }
    QDate getSsDate() const { return m_ssDate; }
    void setSsDate(const QDate &value) { m_ssDate = value; }
    // The length of the repair as text, not computed from the estimated start and finish. Changing
    // either date leaves it alone, so a caller that moves the finish from 2024-03-11 to 2024-03-15
    // must also update the days.
    QString getEstRepairDays() const { return m_estRepairDays; }
    void setEstRepairDays(const QString &value) { m_estRepairDays = value; }
    QDate getEstRepairStartDate() const { return m_estRepairStartDate; }
    void setEstRepairStartDate(const QDate &value) { m_estRepairStartDate = value; }
    QDate getEstRepairFinishDate() const { return m_estRepairFinishDate; }
    // Does not check that the finish falls on or after the start; a reversed pair is stored as it
    // is.
    void setEstRepairFinishDate(const QDate &value) { m_estRepairFinishDate = value; }
    QString getRepairVendor() const { return m_repairVendor; }
    // The vendor's two names are held separately and keep their old values until they are set too.
    void setRepairVendor(const QString &value) { m_repairVendor = value; }
    QString getVendorName() const { return m_vendorName; }
    void setVendorName(const QString &value) { m_vendorName = value; }
    QString getVendorNameEn() const { return m_vendorNameEn; }
    void setVendorNameEn(const QString &value) { m_vendorNameEn = value; }
    QString getLoadPrerequest() const { return m_loadPrerequest; }
    void setLoadPrerequest(const QString &value) { m_loadPrerequest = value; }
    QString getDangerousPrerequest() const { return m_dangerousPrerequest; }
    void setDangerousPrerequest(const QString &value) { m_dangerousPrerequest = value; }
    QString getDrawPrerequest() const { return m_drawPrerequest; }
    void setDrawPrerequest(const QString &value) { m_drawPrerequest = value; }
    QString getRepairPort() const { return m_repairPort; }
    // Here as well, portName and portNameEn do not follow and have to be set with the port.
    void setRepairPort(const QString &value) { m_repairPort = value; }
    QString getPortName() const { return m_portName; }
    void setPortName(const QString &value) { m_portName = value; }
    QString getPortNameEn() const { return m_portNameEn; }
    void setPortNameEn(const QString &value) { m_portNameEn = value; }
    QString getOprNo() const { return m_oprNo; }
    void setOprNo(const QString &value) { m_oprNo = value; }
    QString getEmpName() const { return m_empName; }
    void setEmpName(const QString &value) { m_empName = value; }
    // Gives back the stored text in full. A value such as "2024-03-01 00:00:00" keeps its midnight
    // part, unlike in PrtFindListAps, whose getter cuts it off.
    QString getOprTime() const { return m_oprTime; }
    void setOprTime(const QString &value) { m_oprTime = value; }
    // Identifies the work item, as distinct from annualPlanNo, which identifies the plan. It stays
    // empty until set, so check it before using it as a key.
    QString getWorkItemId() const { return m_workItemId; }
    void setWorkItemId(const QString &value) { m_workItemId = value; }
    QString getMemo() const { return m_memo; }
    void setMemo(const QString &value) { m_memo = value; }

private:
    QString m_annualPlanNo;
    QString m_shipNo;
    QString m_shipNameCn;
    QString m_shipNameEn;
    QString m_annualPlanStatCd;
    QString m_annualPlanStatName;
    QString m_annualPlanStatNameEn;
    QString m_annualPlanCd;
    QString m_annualPlanName;
    QString m_planYear;
    QString m_planContent;
    QString m_createPersonNo;
    QString m_createPerson;
    // Null until set; a default QDate is not the current day, so a missing creation date can be
    // recognised with isValid().
    QDate m_createDate;
    // A QString can be empty, which keeps a budget that was not given apart from one of "0". The
    // double in RepAnnualPlan has no such separate state.
    QString m_budget;
    QString m_budgetUnit;
    QString m_unitName;
    QString m_unitSymbol;
    QDate m_dsDate;
    QDate m_psDate;
    QDate m_ssDate;
    QString m_estRepairDays;
    // Both estimated dates are plain QDate values without time of day or time zone, so the days
    // between them can be counted with daysTo(): from 2024-03-01 to 2024-03-11 it gives 10, or 11
    // when both end days count.
    QDate m_estRepairStartDate;
    QDate m_estRepairFinishDate;
    QString m_repairVendor;
    QString m_vendorName;
    QString m_vendorNameEn;
    QString m_loadPrerequest;
    QString m_dangerousPrerequest;
    QString m_drawPrerequest;
    QString m_repairPort;
    QString m_portName;
    QString m_portNameEn;
    QString m_oprNo;
    QString m_empName;
    QString m_oprTime;
    // This field has no counterpart in RepAnnualPlan, so a row copied from that class leaves it
    // empty unless the caller supplies it.
    QString m_workItemId;
    QString m_memo;
};

#endif
