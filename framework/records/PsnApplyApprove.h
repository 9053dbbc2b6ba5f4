/*
 * Carries one application row as Qt properties, each backed by a getter, a setter and a private
 * field. Type and status each come as a code with a name and a second name ending in En, and these
 * are stored side by side without being derived from one another. Compared with PsnApplyInfo, the
 * row also has a department number and a work item id. The record has no change signals and does
 * no validation, so whoever fills it is responsible for keeping the values consistent.
 */
#ifndef PSNAPPLYAPPROVE_H
#define PSNAPPLYAPPROVE_H

#include <YVQDtoObject.h>

#include <QDate>
#include <QString>

// One crew application waiting for the user's approval.
// Kept private to the framework library (no export), so the record library's class of the
// same name never stands in for it.
class PsnApplyApprove : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString psnApplyNo READ getPsnApplyNo WRITE setPsnApplyNo)
    Q_PROPERTY(QString applyTypeCd READ getApplyTypeCd WRITE setApplyTypeCd)
    Q_PROPERTY(QString applyTypeName READ getApplyTypeName WRITE setApplyTypeName)
    Q_PROPERTY(QString applyTypeNameEn READ getApplyTypeNameEn WRITE setApplyTypeNameEn)
    Q_PROPERTY(QString applyStatusCd READ getApplyStatusCd WRITE setApplyStatusCd)
    Q_PROPERTY(QString applyStatusName READ getApplyStatusName WRITE setApplyStatusName)
    Q_PROPERTY(QString applyStatusNameEn READ getApplyStatusNameEn WRITE setApplyStatusNameEn)
    Q_PROPERTY(QString empNo READ getEmpNo WRITE setEmpNo)
    Q_PROPERTY(QString empName READ getEmpName WRITE setEmpName)
    Q_PROPERTY(QString empNameEn READ getEmpNameEn WRITE setEmpNameEn)
    Q_PROPERTY(QString empCd READ getEmpCd WRITE setEmpCd)
    Q_PROPERTY(QString sailorCd READ getSailorCd WRITE setSailorCd)
    Q_PROPERTY(QString deptNo READ getDeptNo WRITE setDeptNo)
    Q_PROPERTY(QDate psnApplyDate READ getPsnApplyDate WRITE setPsnApplyDate)
    Q_PROPERTY(QString psnApplyContent READ getPsnApplyContent WRITE setPsnApplyContent)
    Q_PROPERTY(QString psnApplyCause READ getPsnApplyCause WRITE setPsnApplyCause)
    Q_PROPERTY(QString memo READ getMemo WRITE setMemo)
    Q_PROPERTY(QString workItemId READ getWorkItemId WRITE setWorkItemId)
public:
    // A record built this way has null strings and a null date until it is filled. Passing a
    // parent ties its lifetime to that object.
    explicit PsnApplyApprove(QObject *parent = nullptr);
    // The order must match setPsnApplyApprove, since the arguments are forwarded to it one by one.
    PsnApplyApprove(QString psnApplyNo, QString applyTypeCd, QString applyTypeName, QString applyTypeNameEn,
                    QString applyStatusCd, QString applyStatusName, QString applyStatusNameEn, QString empNo,
                    QString empName, QString empNameEn, QString empCd, QString sailorCd, QString deptNo,
                    QDate psnApplyDate, QString psnApplyContent, QString psnApplyCause, QString memo,
                    QString workItemId);
    // Virtual through the base class, so deleting a base pointer to this record also releases the
    // fields declared here.
    ~PsnApplyApprove() override;

    // Fills all fields at once. Apart from the date, every parameter is a QString, so the compiler
    // cannot notice, for example, empName and empNameEn being exchanged.
    void setPsnApplyApprove(QString psnApplyNo, QString applyTypeCd, QString applyTypeName,
                            QString applyTypeNameEn, QString applyStatusCd, QString applyStatusName,
                            QString applyStatusNameEn, QString empNo, QString empName, QString empNameEn,
                            QString empCd, QString sailorCd, QString deptNo, QDate psnApplyDate,
                            QString psnApplyContent, QString psnApplyCause, QString memo, QString workItemId);
    // Gives a blank record of this same class to a caller that holds only a YVQDtoObject pointer.
    // QObjects cannot be copied, so to duplicate a row the values must be set on the new record
    // afterwards.
    YVQDtoObject *getInstance() override;

    QString getPsnApplyNo() const { return m_psnApplyNo; }
    void setPsnApplyNo(const QString &value) { m_psnApplyNo = value; }
    QString getApplyTypeCd() const { return m_applyTypeCd; }
    // Changes the code alone. The two type names keep their old text, so set all three together
    // when the type changes.
    void setApplyTypeCd(const QString &value) { m_applyTypeCd = value; }
    QString getApplyTypeName() const { return m_applyTypeName; }
    void setApplyTypeName(const QString &value) { m_applyTypeName = value; }
    QString getApplyTypeNameEn() const { return m_applyTypeNameEn; }
    void setApplyTypeNameEn(const QString &value) { m_applyTypeNameEn = value; }
    QString getApplyStatusCd() const { return m_applyStatusCd; }
    // As with the type, the status names do not follow the code and have to be updated by the
    // caller.
    void setApplyStatusCd(const QString &value) { m_applyStatusCd = value; }
    QString getApplyStatusName() const { return m_applyStatusName; }
    void setApplyStatusName(const QString &value) { m_applyStatusName = value; }
    QString getApplyStatusNameEn() const { return m_applyStatusNameEn; }
    void setApplyStatusNameEn(const QString &value) { m_applyStatusNameEn = value; }
    QString getEmpNo() const { return m_empNo; }
    void setEmpNo(const QString &value) { m_empNo = value; }
    QString getEmpName() const { return m_empName; }
    void setEmpName(const QString &value) { m_empName = value; }
    QString getEmpNameEn() const { return m_empNameEn; }
    void setEmpNameEn(const QString &value) { m_empNameEn = value; }
    QString getEmpCd() const { return m_empCd; }
    void setEmpCd(const QString &value) { m_empCd = value; }
    QString getSailorCd() const { return m_sailorCd; }
    void setSailorCd(const QString &value) { m_sailorCd = value; }
    QString getDeptNo() const { return m_deptNo; }
    void setDeptNo(const QString &value) { m_deptNo = value; }
    // May return a null date when none was set; test isValid() before formatting, because
    // toString() on such a date gives empty text.
    QDate getPsnApplyDate() const { return m_psnApplyDate; }
    void setPsnApplyDate(const QDate &value) { m_psnApplyDate = value; }
    QString getPsnApplyContent() const { return m_psnApplyContent; }
    void setPsnApplyContent(const QString &value) { m_psnApplyContent = value; }
    QString getPsnApplyCause() const { return m_psnApplyCause; }
    void setPsnApplyCause(const QString &value) { m_psnApplyCause = value; }
    QString getMemo() const { return m_memo; }
    void setMemo(const QString &value) { m_memo = value; }
    // Separate from psnApplyNo: one identifies the work item, the other the application, and
    // neither is computed from the other.
    QString getWorkItemId() const { return m_workItemId; }
    void setWorkItemId(const QString &value) { m_workItemId = value; }

private:
    QString m_psnApplyNo;
    QString m_applyTypeCd;
    QString m_applyTypeName;
    QString m_applyTypeNameEn;
    QString m_applyStatusCd;
    QString m_applyStatusName;
    QString m_applyStatusNameEn;
    QString m_empNo;
    QString m_empName;
    QString m_empNameEn;
    QString m_empCd;
    QString m_sailorCd;
    QString m_deptNo;
    // Needs no initialiser, as a default QDate is null and not today's date.
    QDate m_psnApplyDate;
    QString m_psnApplyContent;
    QString m_psnApplyCause;
    QString m_memo;
    QString m_workItemId;
};

#endif
