#include "YVSysSpecCrtOrgCombine.h"

#include "CrtCertificateOrg.h"

YVSysSpecCrtOrgCombine::YVSysSpecCrtOrgCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("CrtOrg"), owner, parent)
{
    assemble(new YVSysSpecCrtOrgList(QStringLiteral("CrtOrg"), owner, this), new YVSysSpecCrtOrgDetail(owner, this));
}

YVQRecordFamily YVSysSpecCrtOrgCombine::crtOrgFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("CRTORG_LIST");
    f.record = [] { return new CrtCertificateOrg; };
    f.keyProperty = QStringLiteral("crtOrgNo");
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysSpecCrtOrgAdd(owner, owner, mode, key);
    };
    f.columns = {{QStringLiteral("crtOrgNo"), QT_TRANSLATE_NOOP("YVSysSpecCrtOrgList", "Crt. org. number"), 100},
                 {QStringLiteral("crtOrgName"), QT_TRANSLATE_NOOP("YVSysSpecCrtOrgList", "org. name"), 130},
                 {QStringLiteral("crtOrgTel"), QT_TRANSLATE_NOOP("YVSysSpecCrtOrgList", "org. tel"), 100},
                 {QStringLiteral("crtOrgAddr"), QT_TRANSLATE_NOOP("YVSysSpecCrtOrgList", "org. address"), 140},
                 {QStringLiteral("crtOrgSign"), QT_TRANSLATE_NOOP("YVSysSpecCrtOrgList", "org. sign"), 80}};
    const QString listKey = QStringLiteral("crtCertificateOrgList");
    f.listGet = {QStringLiteral("YVSysSpecCrtOrgList_GetInfoList"), listKey};
    f.listDelete = {QStringLiteral("YVSysSpecCrtOrgList_DeleteInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysSpecCrtOrgDetail_GetDetail"), listKey};
    f.dialogGet = {QStringLiteral("YVSysSpecCrtOrgAdd_GetInfo"), listKey};
    f.dialogAdd = {QStringLiteral("YVSysSpecCrtOrgAdd_AddCrtOrg"), QStringLiteral("crtCertificateOrg")};
    f.dialogEdit = {QStringLiteral("YVSysSpecCrtOrgAdd_EditCrtOrg"), QString()};
    f.addPrefix = QStringLiteral("CrtCertificateOrg.");

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysSpecCrtOrgList", "Please select a crt. org. to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysSpecCrtOrgList", "Please select a crt. org. to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysSpecCrtOrgList", "Are you sure to delete a crt. org.?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysSpecCrtOrgList", "A crt. org. has been deleted successfully.");

    f.detailFailure = QT_TRANSLATE_NOOP("YVSysSpecCrtOrgDetail", "Failed to get the certificate org. detail.");
    f.detailFields = {
        {QStringLiteral("crtOrgNo"), QT_TRANSLATE_NOOP("YVSysSpecCrtOrgDetail", "org. number"), 0, 0},
        {QStringLiteral("crtOrgName"), QT_TRANSLATE_NOOP("YVSysSpecCrtOrgDetail", "org. name"), 0, 2},
        {QStringLiteral("crtOrgAddr"), QT_TRANSLATE_NOOP("YVSysSpecCrtOrgDetail", "org. address"), 1, 0},
        {QStringLiteral("crtOrgTel"), QT_TRANSLATE_NOOP("YVSysSpecCrtOrgDetail", "org. tel"), 1, 2},
        {QStringLiteral("crtOrgSign"), QT_TRANSLATE_NOOP("YVSysSpecCrtOrgDetail", "org. sign"), 2, 0},
        {QStringLiteral("crtOrgMemo"), QT_TRANSLATE_NOOP("YVSysSpecCrtOrgDetail", "Memo"), 3, 0, 3, YVQFieldSpec::Memo}};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "Add Crt. Org.");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "Edit Crt. Org.");
    f.added = QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "A certificate org. has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "A certificate org. has been edited successfully.");
    f.inputs = {
        {QStringLiteral("crtOrgName"), QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "org. name"), 0, 0, 3,
         YVQFieldSpec::Line, true, 100, QStringLiteral("^.{0,100}$"),
         QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "Please input crt. org. name.")},
        {QStringLiteral("crtOrgAddr"), QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "org. address"), 1, 0, 3,
         YVQFieldSpec::Line, false, 100, QStringLiteral("^.{0,100}$"),
         QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "Please input the org. address.")},
        {QStringLiteral("crtOrgTel"), QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "org. tel"), 2, 0, 1,
         YVQFieldSpec::Line, false, 100, QStringLiteral("^.{0,100}$"),
         QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "Please input the crt. org. tel.")},
        {QStringLiteral("crtOrgSign"), QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "org. sign"), 2, 2, 1,
         YVQFieldSpec::Line, true, 1, QStringLiteral("^.{0,1}$"),
         QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "Please input the crt. org. sign.")},
        {QStringLiteral("crtOrgMemo"), QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "Memo"), 3, 0, 3, YVQFieldSpec::Memo,
         false, 0, QString(), QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "Please input the remark of the crt. org.")}};
    YVQCheckSpec name(QStringLiteral("crtOrgName"), YVQCheckSpec::NotEmpty, 0, QString(),
                      QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "Crt Org name can not be null."));
    name.trimmed = false;
    YVQCheckSpec sign(QStringLiteral("crtOrgSign"), YVQCheckSpec::NotEmpty, 0, QString(),
                      QT_TRANSLATE_NOOP("YVSysSpecCrtOrgAdd", "Crt Org sign can not be null."));
    sign.trimmed = false;
    f.checks = {name, sign};
    f.resetFocus = QStringLiteral("crtOrgName");
    f.dialogSize = QSize(400, 270);
    return f;
}
