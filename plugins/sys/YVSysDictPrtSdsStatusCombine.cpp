/*
 * Sets up the send status page and describes its records for the list, the detail and the add and
 * edit dialog. The constructor creates list and detail side by side, and each fetches its
 * description through sendStatusFamily(); the dialog comes later, through the factory in that same
 * description. Since the function is static and reads no outside state, it can be called before
 * any page exists. The object at the end relies on this form, as it passes the plain function
 * pointer to YVSysFamilyJoin.
 */
#include "YVSysDictPrtSdsStatusCombine.h"

#include "PrtSdsStatus.h"
#include "YVQRecordFamily.h"

YVSysDictPrtSdsStatusCombine::YVSysDictPrtSdsStatusCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("sdsStatus"), owner, parent)
{
    assemble(new YVSysDictPrtSdsStatusList(QStringLiteral("sdsStatus"), owner, this),
             new YVSysDictPrtSdsStatusDetail(owner, this));
}

YVQRecordFamily YVSysDictPrtSdsStatusCombine::sendStatusFamily()
{
    // Members not set below, such as dialogSize and resetFocusEdit, keep the defaults of a new
    // description.
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("SDSSTATUS_LIST");
    f.record = [] {
        return new PrtSdsStatus;
    };
    f.keyProperty = QStringLiteral("sdsStatusCd");
    // Runs once for each dialog opened; mode and key are handed through unchanged, and the owner
    // window also serves as the parent widget.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysDictPrtSdsStatusAdd(owner, owner, mode, key);
    };
    // Each brace pair gives a property name and its caption, with no width.
    f.columns = {
        {QStringLiteral("sdsStatusCd"), QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusList", "Send Status Code")},
        {QStringLiteral("sdsStatusName"), QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusList", "Status Name")},
        {QStringLiteral("sdsStatusNameEn"),
         QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusList", "Status English Name")}};
    const QString listKey = QStringLiteral("prtSdsStatusList");
    // The two list operations are spelt without the "Dict" of the list's class name, so they
    // cannot be worked out from that name. The detail and dialog operations below do carry it.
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
    // The detail shows the code, so it can be the target here.
    f.detailFailureFocus = QStringLiteral("sdsStatusCd");
    f.detailMargin = 6;
    // A field takes a caption column and an input column, so the second pair on row 0 starts at
    // column 2. The memo's caption is in column 0 and its input spans three columns, 1 to 3, which
    // brings it level with the end of the second pair.
    f.detailFields = {YVQFieldSpec::line("sdsStatusCd",
                                         QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusDetail", "Send status code"))
                          .at(0, 0),
                      YVQFieldSpec::line("sdsStatusName",
                                         QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusDetail", "Send status Name"))
                          .at(0, 2),
                      YVQFieldSpec::line("sdsStatusNameEn",
                                         QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusDetail", "english Name"))
                          .at(1, 0),
                      YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusDetail", "Memo"))
                          .at(2, 0)
                          .span(3)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd", "Add Part Send Status");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd", "Edit Part Send Status");
    f.added = QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd", "A prt. sds status has been added successfully.");
    f.edited =
        QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd", "A prt. sds status has been edited successfully.");
    // Two caption and input pairs on a row.
    f.inputs = {
        YVQFieldSpec::line("sdsStatusCd", QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd", "Send status code"))
            .at(0, 0)
            .required()
            .bytes(6)
            .matching("^.{6}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd", "Please input the prt. send status code."))
            .keyInput(),
        YVQFieldSpec::line("sdsStatusName", QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd", "Send status Name"))
            .at(0, 2)
            .required()
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd", "Please input the Send status name.")),
        YVQFieldSpec::line("sdsStatusNameEn", QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd", "english Name"))
            .at(1, 0)
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd", "Please input the send status english name.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd", "Memo"))
            .at(2, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd",
                                   "Please input the remark of the send status."))};
    // The code needs no separate empty test: an empty one has length 0, not 6, and fails
    // exactLength() already. The texts passed to detailed() spell out the limits of 6 and 100 in
    // words, so they must follow any change to the inputs above. The English name and the memo
    // have no check and may stay empty.
    f.checks = {
        YVQCheckSpec::exactLength("sdsStatusCd", 6,
                                  QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd",
                                                    "Please update a sds status code set 6 characters."))
            .detailed(QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd",
                                        "A sds status code can't be null,length is 6 characters.")),
        YVQCheckSpec::notEmpty(
            "sdsStatusName", QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd", "Please input a sds status name."))
            .detailed(
                QT_TRANSLATE_NOOP("YVSysDictPrtSdsStatusAdd",
                                  "A sds status name can't be null,length limited in 100 characters."))};
    f.resetFocus = QStringLiteral("sdsStatusCd");
    // Joins the flag to the default options without clearing them.
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

namespace {

// The template arguments are the same three classes that call sendStatusFamily() in their
// constructors. The object has internal linkage and exists for the work of its constructor.
const YVSysFamilyJoin<YVSysDictPrtSdsStatusList, YVSysDictPrtSdsStatusDetail, YVSysDictPrtSdsStatusAdd>
    joinSendStatuses(&YVSysDictPrtSdsStatusCombine::sendStatusFamily);

} // namespace
