#include "YVSysDictEquClassCombine.h"

#include "EquCompClass.h"

YVSysDictEquClassCombine::YVSysDictEquClassCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("EquClass"), owner, parent)
{
    assemble(new YVSysDictEquClassList(QStringLiteral("EquClass"), owner, this),
             new YVSysDictEquClassDetail(owner, this));
}

YVQRecordFamily YVSysDictEquClassCombine::equClassFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("EQUCLASS_LIST");
    f.record = [] {
        return new EquCompClass;
    };
    f.keyProperty = QStringLiteral("compClassCd");
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysDictEquClassAdd(owner, owner, mode, key);
    };
    f.columns = {
        {QStringLiteral("compClassCd"), QT_TRANSLATE_NOOP("YVSysDictEquClassList", "Equ Class Code")},
        {QStringLiteral("compClassName"), QT_TRANSLATE_NOOP("YVSysDictEquClassList", "Equ Class Name")},
        {QStringLiteral("compClassNameEn"), QT_TRANSLATE_NOOP("YVSysDictEquClassList", "English Name")}};
    const QString listKey = QStringLiteral("equCompClassList");
    f.listGet = {QStringLiteral("YVSysEquClassList_GetInfoList"), listKey};
    f.listDelete = {QStringLiteral("YVSysEquClassList_DeleteInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysDictEquClassDetail_GetDetail"), listKey};
    f.dialogGet = {QStringLiteral("YVSysDictEquClassAdd_GetInfo"), listKey};
    f.dialogAdd = {QStringLiteral("YVSysDictEquClassAdd_AddEquClass"), QStringLiteral("equCompClass")};
    f.dialogEdit = {QStringLiteral("YVSysDictEquClassAdd_EditEquClass"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysDictEquClassList", "Please select an equipment class to edit.");
    f.selectToDelete =
        QT_TRANSLATE_NOOP("YVSysDictEquClassList", "Please select an equipment class to delete.");
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVSysDictEquClassList", "Are you sure to delete an equipment class?");
    f.deleted =
        QT_TRANSLATE_NOOP("YVSysDictEquClassList", "An Equipment class has been deleted successfully.");

    f.detailFailure =
        QT_TRANSLATE_NOOP("YVSysDictEquClassDetail", "Failed to get the equipment class detail.");
    f.detailMargin = 6;
    f.detailFields = {{QStringLiteral("compClassCd"),
                       QT_TRANSLATE_NOOP("YVSysDictEquClassDetail", "equ. class code"), 0, 0},
                      {QStringLiteral("compClassName"),
                       QT_TRANSLATE_NOOP("YVSysDictEquClassDetail", "equ. class name"), 0, 2},
                      {QStringLiteral("compClassNameEn"),
                       QT_TRANSLATE_NOOP("YVSysDictEquClassDetail", "english Name"), 1, 0},
                      {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysDictEquClassDetail", "Memo"), 2, 0, 3,
                       YVQFieldSpec::Memo}};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysDictEquClassAdd", "Add Equipment Class");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysDictEquClassAdd", "Edit Equipment Class");
    f.added = QT_TRANSLATE_NOOP("YVSysDictEquClassAdd", "An equipment class has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysDictEquClassAdd", "An equipment class has been edited successfully.");
    f.inputs = {
        {QStringLiteral("compClassCd"), QT_TRANSLATE_NOOP("YVSysDictEquClassAdd", "equ. class code"), 0, 0, 1,
         YVQFieldSpec::Line, true, 6, QStringLiteral("^.{6}$"),
         QT_TRANSLATE_NOOP("YVSysDictEquClassAdd", "Please input the equ. class code."), true},
        {QStringLiteral("compClassName"), QT_TRANSLATE_NOOP("YVSysDictEquClassAdd", "equ. class name"), 1, 0,
         1, YVQFieldSpec::Line, true, 100, QStringLiteral("^.{0,100}$"),
         QT_TRANSLATE_NOOP("YVSysDictEquClassAdd", "Please input equ. class name.")},
        {QStringLiteral("compClassNameEn"), QT_TRANSLATE_NOOP("YVSysDictEquClassAdd", "english Name"), 2, 0,
         1, YVQFieldSpec::Line, false, 100, QStringLiteral("^.{0,100}$"),
         QT_TRANSLATE_NOOP("YVSysDictEquClassAdd", "Please input the equipment class english name.")},
        {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysDictEquClassAdd", "Memo"), 3, 0, 1,
         YVQFieldSpec::Memo, false, 0, QString(),
         QT_TRANSLATE_NOOP("YVSysDictEquClassAdd", "Please input the remark of the equipment class.")}};
    f.checks = {
        {QStringLiteral("compClassCd"), YVQCheckSpec::ExactLength, 6, QString(),
         QT_TRANSLATE_NOOP("YVSysDictEquClassAdd", "Please update a equipment class code set 6 characters."),
         QT_TRANSLATE_NOOP("YVSysDictEquClassAdd",
                           "A equipment class code can't be null,length is 6 characters.")},
        {QStringLiteral("compClassName"), YVQCheckSpec::NotEmpty, 0, QString(),
         QT_TRANSLATE_NOOP("YVSysDictEquClassAdd", "Please input an equipment class name."),
         QT_TRANSLATE_NOOP("YVSysDictEquClassAdd",
                           "A equipment class name can't be null,length limited in 100 characters.")}};
    f.resetFocus = QStringLiteral("compClassCd");
    f.dialogSize = QSize(400, 300);
    f.options = YVQRecordFamily::EditSendsKey;
    return f;
}
