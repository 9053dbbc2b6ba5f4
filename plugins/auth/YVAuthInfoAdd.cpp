#include "YVAuthInfoAdd.h"

#include "AuthAuthority.h"

#include <QCoreApplication>

YVQRecordFamily YVAuthInfoAdd::dialogFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    f.record = [] {
        return new AuthAuthority;
    };
    f.keyProperty = QStringLiteral("authNo");
    f.dialogGet = {QStringLiteral("YVAuthInfoAdd_GetAuthInfo"), QStringLiteral("authAuthorityList")};
    f.dialogAdd = {QStringLiteral("YVAuthInfoAdd_AddAuth"), QStringLiteral("authAuthority")};
    f.dialogEdit = {QStringLiteral("YVAuthInfoAdd_EditAuth")};
    f.addTitle = QT_TRANSLATE_NOOP("YVAuthInfoAdd", "Add Auth");
    f.editTitle = QT_TRANSLATE_NOOP("YVAuthInfoAdd", "Edit Auth");
    f.added = QT_TRANSLATE_NOOP("YVAuthInfoAdd", "A piece of auth information has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVAuthInfoAdd", "A piece of auth information has been edited successfully.");
    f.inputs = {{QStringLiteral("authName"), QT_TRANSLATE_NOOP("YVAuthInfoAdd", "Auth Name"), 0, 0, 1, YVQFieldSpec::Line,
                 true, 100, QStringLiteral("^.{0,100}$"), QT_TRANSLATE_NOOP("YVAuthInfoAdd", "Please input auth name.")},
                {QStringLiteral("authNameEn"), QT_TRANSLATE_NOOP("YVAuthInfoAdd", "English Name"), 1, 0, 1,
                 YVQFieldSpec::Line, false, 100, QStringLiteral("^.{0,100}$"),
                 QT_TRANSLATE_NOOP("YVAuthInfoAdd", "Please input auth english name.")},
                {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVAuthInfoAdd", "Remark"), 2, 0, 1, YVQFieldSpec::Memo, false,
                 0, QString(), QT_TRANSLATE_NOOP("YVAuthInfoAdd", "Please input auth remark.")}};
    YVQCheckSpec name(QStringLiteral("authName"), YVQCheckSpec::NotEmpty, 0, QString(),
                      QT_TRANSLATE_NOOP("YVAuthInfoAdd", "Please input auth. chinese name"),
                      QT_TRANSLATE_NOOP("YVAuthInfoAdd", "Auth. chinese name can't be null,length limited in 100 characters."));
    name.trimmed = false;
    f.checks = {name};
    f.resetFocus = QStringLiteral("authName");
    f.dialogSize = QSize(400, 200);
    return f;
}

YVAuthInfoAdd::YVAuthInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key)
    : YVQRecordDialog(owner, parent, mode, key, dialogFamily())
{
}
