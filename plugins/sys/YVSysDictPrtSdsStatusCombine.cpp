#include "YVSysDictPrtSdsStatusCombine.h"

#include "PrtSdsStatus.h"

YVSysDictPrtSdsStatusCombine::YVSysDictPrtSdsStatusCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("sdsStatus"), owner, parent)
{
    assemble(new YVSysDictPrtSdsStatusList(QStringLiteral("sdsStatus"), owner, this),
             new YVSysDictPrtSdsStatusDetail(owner, this));
}

YVQRecordFamily YVSysDictPrtSdsStatusCombine::sendStatusFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("SDSSTATUS_LIST");
    f.record = [] {
        return new PrtSdsStatus;
    };
    f.keyProperty = QStringLiteral("sdsStatusCd");
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysDictPrtSdsStatusAdd(owner, owner, mode, key);
    };
    f.columns = {
        {QStringLiteral("sdsStatusCd"), QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusList", "Send Status Code")},
        {QStringLiteral("sdsStatusName"), QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusList", "Status Name")},
        {QStringLiteral("sdsStatusNameEn"),
         QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusList", "Status English Name")}};
    const QString listKey = QStringLiteral("prtSdsStatusList");
    f.listGet = {QStringLiteral("YVSysPrtSdsStatusList_GetInfoList"), listKey};
    f.listDelete = {QStringLiteral("YVSysPrtSdsStatusList_DeleteInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysDictPrtSdsStatusDetail_GetDetail"), listKey};
    f.dialogGet = {QStringLiteral("YVSysDictPrtSdsStatusAdd_GetInfo"), listKey};
    f.dialogAdd = {QStringLiteral("YVSysDictPrtSdsStatusAdd_AddDict"), QStringLiteral("prtSdsStatus")};
    f.dialogEdit = {QStringLiteral("YVSysDictPrtSdsStatusAdd_EditDict"), QString()};

    f.selectToEdit =
        QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusList", "Please select a part send status to edit.");
    f.selectToDelete =
        QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusList", "Please select a part send status to delete.");
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusList", "Are you sure to delete a part send status?");
    f.deleted =
        QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusList", "A part send status has been deleted successfully.");

    f.detailFailure =
        QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusDetail", "Failed to get the send status detail.");
    f.detailMargin = 6;
    f.detailFields = {{QStringLiteral("sdsStatusCd"),
                       QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusDetail", "Send status code"), 0, 0},
                      {QStringLiteral("sdsStatusName"),
                       QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusDetail", "Send status Name"), 0, 2},
                      {QStringLiteral("sdsStatusNameEn"),
                       QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusDetail", "english Name"), 1, 0},
                      {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusDetail", "Memo"), 2, 0,
                       3, YVQFieldSpec::Memo}};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd", "Add Part Send Status");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd", "Edit Part Send Status");
    f.added = QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd", "A prt. sds status has been added successfully.");
    f.edited =
        QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd", "A prt. sds status has been edited successfully.");
    // Two caption and input pairs on a row.
    f.inputs = {
        {QStringLiteral("sdsStatusCd"), QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd", "Send status code"), 0,
         0, 1, YVQFieldSpec::Line, true, 6, QStringLiteral("^.{6}$"),
         QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd", "Please input the prt. send status code."), true},
        {QStringLiteral("sdsStatusName"), QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd", "Send status Name"),
         0, 2, 1, YVQFieldSpec::Line, true, 100, QStringLiteral("^.{0,100}$"),
         QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd", "Please input the Send status name.")},
        {QStringLiteral("sdsStatusNameEn"), QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd", "english Name"), 1,
         0, 1, YVQFieldSpec::Line, false, 100, QStringLiteral("^.{0,100}$"),
         QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd", "Please input the send status english name.")},
        {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd", "Memo"), 2, 0, 3,
         YVQFieldSpec::Memo, false, 0, QString(),
         QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd", "Please input the remark of the send status.")}};
    f.checks = {
        {QStringLiteral("sdsStatusCd"), YVQCheckSpec::ExactLength, 6, QString(),
         QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd", "Please update a sds status code set 6 characters."),
         QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd",
                           "A sds status code can't be null,length is 6 characters.")},
        {QStringLiteral("sdsStatusName"), YVQCheckSpec::NotEmpty, 0, QString(),
         QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd", "Please input a sds status name."),
         QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd",
                           "A sds status name can't be null,length limited in 100 characters.")}};
    f.resetFocus = QStringLiteral("sdsStatusCd");
    return f;
}
