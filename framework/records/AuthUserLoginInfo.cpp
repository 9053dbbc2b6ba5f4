/*
 * Fills and creates the record of a login. The long constructor hands its values to
 * setAuthUserLoginInfo(), so both ways of filling a record give the same result.
 */
#include "AuthUserLoginInfo.h"

// The fields start as null strings; the parent, if given, deletes the record with itself.
AuthUserLoginInfo::AuthUserLoginInfo(QObject *parent)
    : YVQDtoObject(parent)
{}

AuthUserLoginInfo::AuthUserLoginInfo(QString loginName, QString loginTime, QString empNo, QString empName,
                                     QString companyNo, QString companyName, QString companyNameEn,
                                     QString stdNo, QString stdName, QString loginIp)
    : YVQDtoObject(nullptr)
{
    setAuthUserLoginInfo(loginName, loginTime, empNo, empName, companyNo, companyName, companyNameEn, stdNo,
                         stdName, loginIp);
}

AuthUserLoginInfo::~AuthUserLoginInfo() = default;

void AuthUserLoginInfo::setAuthUserLoginInfo(QString loginName, QString loginTime, QString empNo,
                                             QString empName, QString companyNo, QString companyName,
                                             QString companyNameEn, QString stdNo, QString stdName,
                                             QString loginIp)
{
    // Each field is overwritten, even by an empty value.
    m_loginName = loginName;
    m_loginTime = loginTime;
    m_empNo = empNo;
    m_empName = empName;
    m_companyNo = companyNo;
    m_companyName = companyName;
    m_companyNameEn = companyNameEn;
    m_stdNo = stdNo;
    m_stdName = stdName;
    m_loginIp = loginIp;
}

YVQDtoObject *AuthUserLoginInfo::getInstance()
{
    // The new record takes nothing over from this one and has no parent.
    return new AuthUserLoginInfo;
}
