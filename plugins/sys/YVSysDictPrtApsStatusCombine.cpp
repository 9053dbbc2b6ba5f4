/*
 * Builds the part application status page from a list and a detail, and supplies the one
 * description that list, detail and dialog work from. Each of these classes calls
 * applicationStatusFamily() in its constructor, so a change made there reaches all three. The
 * description ties its parts together by name: the key, columns, fields, checks and focus targets
 * repeat the same strings, which the compiler cannot compare, so a renamed one must be changed
 * everywhere. The function's address also goes to YVSysFamilyJoin when static objects are
 * initialised.
 */
#include "YVSysDictPrtApsStatusCombine.h"

#include "PrtApsStatus.h"
#include "YVQRecordFamily.h"

YVSysDictPrtApsStatusCombine::YVSysDictPrtApsStatusCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("prtApsStatus"), owner, parent)
{
    // The list takes the node's own name, and both widgets get this node as their parent.
    assemble(new YVSysPrtApsStatusList(QStringLiteral("prtApsStatus"), owner, this),
             new YVSysDictPrtApsStatusDetail(owner, this));
}

YVQRecordFamily YVSysDictPrtApsStatusCombine::applicationStatusFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("APSSTATUS_LIST");
    // Each call allocates a new record and keeps no pointer to it, so whoever calls this has to
    // take charge of the object.
    f.record = [] {
        return new PrtApsStatus;
    };
    f.keyProperty = QStringLiteral("apsStatCd");
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysDictPrtApsStatusAdd(owner, owner, mode, key);
    };
    // The translation context is the list's class name, which has no "Dict" in it, unlike those of
    // the detail and the dialog. QT_TRANSLATE_NOOP only marks a text and leaves the literal as it
    // is, so the later lookup must use the same context. The memo has no column and is left to the
    // detail.
    f.columns = {
        YVQColumnSpec("apsStatCd", QT_TRANSLATE_NOOP("YVSysPrtApsStatusList", "Prt. application status Cd."))
            .wide(120),
        YVQColumnSpec("apsStatName",
                      QT_TRANSLATE_NOOP("YVSysPrtApsStatusList", "Prt. application status Name"))
            .wide(150),
        YVQColumnSpec("apsStatNameEn",
                      QT_TRANSLATE_NOOP("YVSysPrtApsStatusList", "Prt. application status English Name"))
            .wide(150)};
    // The three reads, for list, detail and dialog, name this key; adding names the single record,
    // "prtApsStatus", instead.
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
    f.detailFailureDetail =
        QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusDetail", "Failed to get the application status detail.");
    // The code is not among detailFields, so the name, which is the first field there, is the
    // target.
    f.detailFailureFocus = QStringLiteral("apsStatName");
    f.detailMargin = 6;
    // One field stands on each row, so the column stays 0 and only the row counts up.
    f.detailFields = {
        YVQFieldSpec::line("apsStatName", QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusDetail", "ApsStatus Name"))
            .at(0, 0)
            .bytes(100),
        YVQFieldSpec::line("apsStatNameEn",
                           QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusDetail", "ApsStatus Name_En"))
            .at(1, 0)
            .bytes(100),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusDetail", "Memo")).at(2, 0)};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd", "Add ApsStatus");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd", "Edit ApsStatus");
    f.added = QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd",
                                "A part application status has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd",
                                 "A part application status has been edited successfully.");
    // The code's pattern accepts anything from nothing to six characters, so the checks below do
    // the real test. An empty code would fail both the empty test and the length test, while "100"
    // passes the first and fails the second, having three characters. The name's limit of 100
    // stands in bytes() and in the pattern; change both together.
    f.inputs = {
        YVQFieldSpec::line("apsStatCd", QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd", "ApsStatus Code"))
            .at(0, 0)
            .required()
            .bytes(6)
            .matching("^.{0,6}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd",
                                   "Please input the part application status code."))
            .keyInput(),
        YVQFieldSpec::line("apsStatName", QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd", "ApsStatus Name"))
            .at(1, 0)
            .required()
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd",
                                   "Please input the part application status name.")),
        YVQFieldSpec::line("apsStatNameEn",
                           QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd", "ApsStatus Name_En"))
            .at(2, 0)
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd",
                                   "Please input the part application status Name_En.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd", "Memo"))
            .at(3, 0)
            .tip(QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd",
                                   "Please input the remark of the part application status."))};
    // An empty code has its own warning before the length test; the name is tested as typed.
    f.checks = {
        YVQCheckSpec::notEmpty("apsStatCd",
                               QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd",
                                                 "Please input part application status code.can not be null"))
            .asTyped()
            .keepingFocus(),
        YVQCheckSpec::exactLength(
            "apsStatCd", 6,
            QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd",
                              "The part application status code must have six characters.")),
        YVQCheckSpec::notEmpty("apsStatName", QT_TRANSLATE_NOOP("YVSysDictPrtApsStatusAdd",
                                                                "Please input part application status name."))
            .asTyped()
            .keepingFocus()};
    f.resetFocus = QStringLiteral("apsStatCd");
    // Editing has a target of its own, the name, because the code is the key of the record being
    // edited.
    f.resetFocusEdit = QStringLiteral("apsStatName");
    // Adds the flag to whatever options a new description starts with, where a plain assignment
    // would replace them.
    f.options |= YVQRecordFamily::SharedByAllCompanies;
    return f;
}

namespace {

// Nothing here reads this object: constructing it is what makes the join, so it must stay although
// it looks unused.
const YVSysFamilyJoin<YVSysPrtApsStatusList, YVSysDictPrtApsStatusDetail, YVSysDictPrtApsStatusAdd>
    joinApplicationStatuses(&YVSysDictPrtApsStatusCombine::applicationStatusFamily);

} // namespace
