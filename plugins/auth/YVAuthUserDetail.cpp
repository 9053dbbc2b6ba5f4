#include "YVAuthUserDetail.h"

#include "YVAuthLoginName.h"

#include "AuthUserDetail.h"

#include <QCoreApplication>
#include <QLineEdit>

YVQRecordFamily YVAuthUserDetail::detailFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    f.record = [] {
        return new AuthUserDetail;
    };
    f.keyProperty = QStringLiteral("loginName");
    f.detailGet = {QStringLiteral("YVAuthUserDetail_GetUserInfo"), QStringLiteral("authUserDetailList")};
    f.detailFailure = QT_TRANSLATE_NOOP("YVAuthUserDetail", "Failed to get the user info. detail .");
    f.detailFields = {
        {QStringLiteral("loginName"), QT_TRANSLATE_NOOP("YVAuthUserDetail", "Login Name"), 0, 0},
        {QStringLiteral("validDate"), QT_TRANSLATE_NOOP("YVAuthUserDetail", "Valid Date"), 0, 2},
        {QStringLiteral("empNo"), QT_TRANSLATE_NOOP("YVAuthUserDetail", "Employee Number"), 1, 0},
        {QStringLiteral("empName"), QT_TRANSLATE_NOOP("YVAuthUserDetail", "Employee Name"), 1, 2},
        {QStringLiteral("isLocked"), QT_TRANSLATE_NOOP("YVAuthUserDetail", "IsLocked"), 2, 0, 1,
         YVQFieldSpec::Check},
        {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVAuthUserDetail", "Remark"), 3, 0, 3, YVQFieldSpec::Memo}};
    return f;
}

YVAuthUserDetail::YVAuthUserDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordDetailPane(owner, parent, detailFamily())
{
}

void YVAuthUserDetail::fillFields(const YVQDtoObject &record)
{
    YVQRecordDetailPane::fillFields(record);
    if (QLineEdit *name = qobject_cast<QLineEdit *>(field(QStringLiteral("loginName"))))
        name->setText(YVAuthLoginName::shown(name->text()));
}
