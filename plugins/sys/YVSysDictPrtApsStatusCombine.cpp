#include "YVSysDictPrtApsStatusCombine.h"

#include "PrtApsStatus.h"

YVSysDictPrtApsStatusCombine::YVSysDictPrtApsStatusCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("prtApsStatus"), owner, parent)
{
    assemble(new YVSysPrtApsStatusList(QStringLiteral("prtApsStatus"), owner, this),
             new YVSysDictPrtApsStatusDetail(owner, this));
}

namespace {

// A check judged on the input as typed that leaves the focus where it is.
YVQCheckSpec asTyped(YVQCheckSpec check)
{
    check.trimmed = false;
    check.moveFocus = false;
    return check;
}

} // namespace

YVQRecordFamily YVSysDictPrtApsStatusCombine::applicationStatusFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("APSSTATUS_LIST");
    f.record = [] {
        return new PrtApsStatus;
    };
    f.keyProperty = QStringLiteral("apsStatCd");
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysDictPrtApsStatusAdd(owner, owner, mode, key);
    };
    f.columns = {{QStringLiteral("apsStatCd"),
                  QT_TRANSLATE_NOOP("YVSysPrtApsStatusList", "Prt. application status Cd."), 120},
                 {QStringLiteral("apsStatName"),
                  QT_TRANSLATE_NOOP("YVSysPrtApsStatusList", "Prt. application status Name"), 150},
                 {QStringLiteral("apsStatNameEn"),
                  QT_TRANSLATE_NOOP("YVSysPrtApsStatusList", "Prt. application status English Name"), 150}};
    const QString listKey = QStringLiteral("prtApsStatusList");
    f.listGet = {QStringLiteral("YVSysPrtApsStatusList_GetList"), listKey};
    f.listDelete = {QStringLiteral("YVSysPrtApsStatusList_DelList"), QString()};
    f.detailGet = {QStringLiteral("YVSysDictPrtApsStatusDetail_GetDetail"), listKey};
    f.dialogGet = {QStringLiteral("YVSysDictPrtApsStatusAdd_GetApsStatusInfo"), listKey};
    f.dialogAdd = {QStringLiteral("YVSysDictPrtApsStatusAdd_AddApsStatus"), QStringLiteral("prtApsStatus")};
    f.dialogEdit = {QStringLiteral("YVSysDictPrtApsStatusAdd_EditApsStatus"), QString()};

    f.selectToEdit =
        QT_TRANSLATE_NOOP("YVSysPrtApsStatusList", "Please select a part application status to edit.");
    f.selectToDelete =
        QT_TRANSLATE_NOOP("YVSysPrtApsStatusList", "Please select a part application status to delete.");
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVSysPrtApsStatusList", "Are you sure to delete a part application status?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysPrtApsStatusList",
                                  "A part application status has been deleted successfully.");

    f.detailFailure =
        QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusDetail", "Failed to get the part application status detail.");
    f.detailMargin = 6;
    f.detailFields = {{QStringLiteral("apsStatName"),
                       QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusDetail", "ApsStatus Name"), 0, 0, 1,
                       YVQFieldSpec::Line, false, 100},
                      {QStringLiteral("apsStatNameEn"),
                       QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusDetail", "ApsStatus Name_En"), 1, 0, 1,
                       YVQFieldSpec::Line, false, 100},
                      {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusDetail", "Memo"), 2, 0,
                       1, YVQFieldSpec::Memo}};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd", "Add ApsStatus");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd", "Edit ApsStatus");
    f.added = QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd",
                                "A part application status has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd",
                                 "A part application status has been edited successfully.");
    f.inputs = {
        {QStringLiteral("apsStatCd"), QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd", "ApsStatus Code"), 0, 0,
         1, YVQFieldSpec::Line, true, 6, QStringLiteral("^.{0,6}$"),
         QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd", "Please input the part application status code."),
         true},
        {QStringLiteral("apsStatName"), QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd", "ApsStatus Name"), 1, 0,
         1, YVQFieldSpec::Line, true, 100, QStringLiteral("^.{0,100}$"),
         QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd", "Please input the part application status name.")},
        {QStringLiteral("apsStatNameEn"), QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd", "ApsStatus Name_En"),
         2, 0, 1, YVQFieldSpec::Line, false, 100, QStringLiteral("^.{0,100}$"),
         QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd", "Please input the part application status Name_En.")},
        {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd", "Memo"), 3, 0, 1,
         YVQFieldSpec::Memo, false, 0, QString(),
         QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd",
                           "Please input the remark of the part application status.")}};
    // An empty code has its own warning before the length test; the name is tested as typed.
    f.checks = {asTyped({QStringLiteral("apsStatCd"), YVQCheckSpec::NotEmpty, 0, QString(),
                         QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd",
                                           "Please input part application status code.can not be null")}),
                {QStringLiteral("apsStatCd"), YVQCheckSpec::ExactLength, 6, QString(),
                 QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd",
                                   "The part application status code must have six characters.")},
                asTyped({QStringLiteral("apsStatName"), YVQCheckSpec::NotEmpty, 0, QString(),
                         QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd",
                                           "Please input part application status name.")})};
    f.resetFocus = QStringLiteral("apsStatName");
    return f;
}
