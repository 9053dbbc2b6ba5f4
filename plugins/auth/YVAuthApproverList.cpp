/*
 * Describes the list of approvers for one unit as data for YVQRecordListPane. listFamily() names
 * the columns, tools, requests and texts, and supplies the factory that opens YVAuthApproverAdd
 * for a row. The unit comes from outside as stdNo, so the pane depends on the tree it is linked to
 * in YVAuthApproverWin.
 */
#include "YVAuthApproverList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVAuthApproverAdd.h"

#include "AuthApprover.h"

YVQRecordFamily YVAuthApproverList::listFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    f.rightsWindow = QStringLiteral("SYS_APPROVER");
    f.rightsPane = QStringLiteral("LIST");
    f.record = [] {
        return new AuthApprover;
    };
    f.keyProperty = QStringLiteral("approverKey");
    f.deleteKeyParam = QStringLiteral("approverKey");
    // The second column is the user named at this very unit, the last two are who decides and
    // where he is named. They differ when nobody is named here and a unit above supplies the
    // approver.
    f.columns = {
        YVQColumnSpec("kindName", QT_TRANSLATE_NOOP("YVAuthApproverList", "Decides On")).wide(160),
        YVQColumnSpec("empName", QT_TRANSLATE_NOOP("YVAuthApproverList", "Approver Named Here")).wide(140),
        YVQColumnSpec("deciderName", QT_TRANSLATE_NOOP("YVAuthApproverList", "Decided By")).wide(120),
        YVQColumnSpec("deciderUnitName", QT_TRANSLATE_NOOP("YVAuthApproverList", "Named At")).wide(140)};
    // No add action is offered, as the rows stand for kinds of record and not for approvers;
    // naming one is an edit.
    f.toolbar = {QStringLiteral("YVQSYSACTION_EDIT"), QStringLiteral("YVQSYSACTION_DEL"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVAuthApproverList_GetApproverList"), QStringLiteral("authApproverList")};
    f.listDelete = {QStringLiteral("YVAuthApproverList_DelApprover")};
    // The owner is passed twice, as the dialog's owner and as its parent widget.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) -> YVQRecordDialog * {
        return new YVAuthApproverAdd(owner, owner, mode, key);
    };
    f.upstreamParams = {QStringLiteral("stdNo")};
    // Goes with the upstream stdNo: until the tree has supplied a unit there is nothing to ask the
    // server for.
    f.options = YVQRecordFamily::NoFirstLoad;
    f.selectToEdit = QT_TRANSLATE_NOOP("YVAuthApproverList", "Please select what the approver is to decide on.");
    f.selectToDelete =
        QT_TRANSLATE_NOOP("YVAuthApproverList", "Please select the approver to take away.");
    f.deleteQuestion = QT_TRANSLATE_NOOP(
        "YVAuthApproverList",
        "Are you sure nobody is to be named here any more? What is submitted from here then goes to "
        "the approver above.");
    f.deleted = QT_TRANSLATE_NOOP("YVAuthApproverList", "The approver has been taken away.");
    return f;
}

YVAuthApproverList::YVAuthApproverList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("YVAuthApproverList"), owner, parent, listFamily())
{
    // A shorter object name than the class name given to the base class above; code or style
    // sheets that find the pane by object name need this one.
    setObjectName(QStringLiteral("approverList"));
}

namespace {

// Joins the registry during loading of the library, so the family is known there without a pane
// having been opened.
const YVQFamilyJoin<YVAuthApproverList> joinApprovers(&YVAuthApproverList::listFamily);

} // namespace
