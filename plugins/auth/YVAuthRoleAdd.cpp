#include "YVAuthRoleAdd.h"

#include "AuthRole.h"

#include <QCoreApplication>

YVQRecordFamily YVAuthRoleAdd::dialogFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    f.record = [] {
        return new AuthRole;
    };
    f.keyProperty = QStringLiteral("roleNo");
    f.dialogGet = {QStringLiteral("YVAuthRoleAdd_GetRoleInfo"), QStringLiteral("authRoleList")};
    f.dialogAdd = {QStringLiteral("YVAuthRoleAdd_AddRole"), QStringLiteral("authRole")};
    f.dialogEdit = {QStringLiteral("YVAuthRoleAdd_EditRole")};
    f.addTitle = QT_TRANSLATE_NOOP("YVAuthRoleAdd", "Add Role");
    f.editTitle = QT_TRANSLATE_NOOP("YVAuthRoleAdd", "Edit Role");
    f.added = QT_TRANSLATE_NOOP("YVAuthRoleAdd", "A piece of role information has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVAuthRoleAdd", "A piece of role information has been edited successfully.");
    f.inputs = {{QStringLiteral("roleName"), QT_TRANSLATE_NOOP("YVAuthRoleAdd", "Role Name"), 0, 0, 1, YVQFieldSpec::Line,
                 true, 100, QStringLiteral("^.{0,100}$"), QT_TRANSLATE_NOOP("YVAuthRoleAdd", "Please input role name.")},
                {QStringLiteral("roleNameEn"), QT_TRANSLATE_NOOP("YVAuthRoleAdd", "English Name"), 1, 0, 1,
                 YVQFieldSpec::Line, false, 100, QStringLiteral("^.{0,100}$"),
                 QT_TRANSLATE_NOOP("YVAuthRoleAdd", "Please input role english name.")},
                {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVAuthRoleAdd", "Remark"), 2, 0, 1, YVQFieldSpec::Memo, false,
                 0, QString(), QT_TRANSLATE_NOOP("YVAuthRoleAdd", "Please input role remark.")}};
    YVQCheckSpec name(QStringLiteral("roleName"), YVQCheckSpec::NotEmpty, 0, QString(),
                      QT_TRANSLATE_NOOP("YVAuthRoleAdd", "Please input role chinese name"),
                      QT_TRANSLATE_NOOP("YVAuthRoleAdd", "Role chinese name can't be null,length limited in 100 characters."));
    name.trimmed = false;
    f.checks = {name};
    f.resetFocus = QStringLiteral("roleName");
    f.dialogSize = QSize(400, 200);
    return f;
}

YVAuthRoleAdd::YVAuthRoleAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key)
    : YVQRecordDialog(owner, parent, mode, key, dialogFamily())
{
}
