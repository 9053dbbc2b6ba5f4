/*
 * Declares a record of ten strings about a login, covering the user, the employee, the company and
 * the stdNo and stdName pair. Qt properties expose the same accessors that code calls directly, so
 * a value set by property name is the one a getter returns. The class holds data only and does not
 * derive one field from another.
 */
#ifndef AUTHUSERLOGININFO_H
#define AUTHUSERLOGININFO_H

#include <YVQDtoObject.h>

#include <QString>

// The user who has just logged in, as the server describes them.
// Kept private to the framework library (no export), so the record library's class of the
// same name never stands in for it.
class AuthUserLoginInfo : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString loginName READ getLoginName WRITE setLoginName)
    Q_PROPERTY(QString loginTime READ getLoginTime WRITE setLoginTime)
    Q_PROPERTY(QString empNo READ getEmpNo WRITE setEmpNo)
    Q_PROPERTY(QString empName READ getEmpName WRITE setEmpName)
    Q_PROPERTY(QString companyNo READ getCompanyNo WRITE setCompanyNo)
    Q_PROPERTY(QString companyName READ getCompanyName WRITE setCompanyName)
    Q_PROPERTY(QString companyNameEn READ getCompanyNameEn WRITE setCompanyNameEn)
    Q_PROPERTY(QString stdNo READ getStdNo WRITE setStdNo)
    Q_PROPERTY(QString stdName READ getStdName WRITE setStdName)
    Q_PROPERTY(QString loginIp READ getLoginIp WRITE setLoginIp)
public:
    explicit AuthUserLoginInfo(QObject *parent = nullptr);
    // The ten arguments share one type, so a wrong order still compiles; companyName and
    // companyNameEn stand side by side and are easily exchanged.
    AuthUserLoginInfo(QString loginName, QString loginTime, QString empNo, QString empName, QString companyNo,
                      QString companyName, QString companyNameEn, QString stdNo, QString stdName,
                      QString loginIp);
    ~AuthUserLoginInfo() override;

    // Refills an existing record in one call, with the arguments in the constructor's order;
    // values from before do not survive.
    void setAuthUserLoginInfo(QString loginName, QString loginTime, QString empNo, QString empName,
                              QString companyNo, QString companyName, QString companyNameEn, QString stdNo,
                              QString stdName, QString loginIp);
    // Gives generic code a blank record of the same class through the base type.
    YVQDtoObject *getInstance() override;

    QString getLoginName() const { return m_loginName; }
    // Like the other setters it stores silently, without a change signal.
    void setLoginName(const QString &value) { m_loginName = value; }
    QString getLoginTime() const { return m_loginTime; }
    void setLoginTime(const QString &value) { m_loginTime = value; }
    QString getEmpNo() const { return m_empNo; }
    void setEmpNo(const QString &value) { m_empNo = value; }
    QString getEmpName() const { return m_empName; }
    void setEmpName(const QString &value) { m_empName = value; }
    QString getCompanyNo() const { return m_companyNo; }
    void setCompanyNo(const QString &value) { m_companyNo = value; }
    QString getCompanyName() const { return m_companyName; }
    void setCompanyName(const QString &value) { m_companyName = value; }
    QString getCompanyNameEn() const { return m_companyNameEn; }
    void setCompanyNameEn(const QString &value) { m_companyNameEn = value; }
    QString getStdNo() const { return m_stdNo; }
    void setStdNo(const QString &value) { m_stdNo = value; }
    QString getStdName() const { return m_stdName; }
    void setStdName(const QString &value) { m_stdName = value; }
    QString getLoginIp() const { return m_loginIp; }
    void setLoginIp(const QString &value) { m_loginIp = value; }

private:
    QString m_loginName;
    // Held as the text received, with no parsing, so comparing times is left to the reader of the
    // value.
    QString m_loginTime;
    QString m_empNo;
    QString m_empName;
    QString m_companyNo;
    QString m_companyName;
    QString m_companyNameEn;
    // Set separately from the name below; changing one does not update the other.
    QString m_stdNo;
    QString m_stdName;
    QString m_loginIp;
};

#endif
