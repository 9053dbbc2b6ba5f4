/*
 * Lists the items planned for one voyage and lets them be added, edited, deleted and, on request,
 * finished. The voyage arrives as the voyageNo parameter; it selects the items to load and is
 * handed on to the dialog. family() holds the locks that protect finished items, and workflow()
 * adds the finishing command where the window wants it. A selected row is passed on as voyage,
 * item and status.
 */
#include "YVVygPlanItemList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"
#include "YVQWorkflowCommands.h"

#include "YVVygPlanItemAdd.h"

#include "YVQListToolBar.h"

#include "VygItemPlanInfo.h"

// Has the same digits as the voyage list's Filed but is a code of itemStatusCd, so the two
// constants are not interchangeable.
const char *const YVVygPlanItemList::Done = "100040";

YVQRecordFamily YVVygPlanItemList::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("vyg");
    f.textContext = "YVVygPlanItemList";
    // The same right names in every window that shows the list.
    f.rightsWindow = QStringLiteral("VYG_PLAN");
    f.rightsPane = QStringLiteral("ITEMLIST");
    f.record = [] {
        return new VygItemPlanInfo;
    };
    f.keyProperty = QStringLiteral("itemPlanNo");
    // Neither property has a column. The locks and the finishing rule depend on the status, and
    // the selection signal sends both.
    f.bound = {QStringLiteral("itemStatusCd"), QStringLiteral("voyageNo")};
    f.columns = {
        YVQColumnSpec("itemPlanName", QT_TRANSLATE_NOOP("YVVygPlanItemList", "itemPlanName")).wide(120),
        YVQColumnSpec("planDesc", QT_TRANSLATE_NOOP("YVVygPlanItemList", "Plan Context")).wide(200),
        YVQColumnSpec("planTime", QT_TRANSLATE_NOOP("YVVygPlanItemList", "planTime")).wide(150),
        YVQColumnSpec("itemStatusName", QT_TRANSLATE_NOOP("YVVygPlanItemList", "itemStatusName")).wide(100)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // The voyage has to arrive under this name; the plan window links it from the voyage list's
    // selection.
    f.upstreamParams = {QStringLiteral("voyageNo")};
    f.listGet = {QStringLiteral("YVVygPlanItemList_GetPlanItemList"), QStringLiteral("vygItemPlanInfoList")};
    f.listDelete = {QStringLiteral("YVVygPlanItemList_DelPlanItemInfo")};
    f.selectToEdit = QT_TRANSLATE_NOOP("YVVygPlanItemList", "Please select a piece of plan item to edit.");
    f.selectToEditDetail =
        QT_TRANSLATE_NOOP("YVVygPlanItemList", "Please select a piece of plan item to edit");
    f.selectToDelete =
        QT_TRANSLATE_NOOP("YVVygPlanItemList", "Please select a piece of plan item to delete.");
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVVygPlanItemList", "Are you sure to delete this piece of plan item info ?");
    f.deleted = QT_TRANSLATE_NOOP("YVVygPlanItemList", "A pice of plan item has been deleted successfully.");
    // A new item goes to the voyage on show.
    f.dialogContext = {{QStringLiteral("voyageNo"), YVQValueSpec::listValue(QStringLiteral("voyageNo"))}};
    // Used for adding and editing alike. The window is passed twice, as owner and as parent of the
    // dialog.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key,
                  const QMap<QString, QString> &context) -> YVQRecordDialog * {
        const QString voyage = context.value(QStringLiteral("voyageNo"));
        // Without a voyage there is nothing to attach an item to, so no dialog is made and the
        // caller has to cope with a null pointer.
        return voyage.isEmpty() ? nullptr : new YVVygPlanItemAdd(owner, owner, mode, key, voyage);
    };
    // A finished item stays as it was finished.
    f.locks = {
        YVQLock::on(QStringLiteral("YVQSYSACTION_EDIT"))
            .refusedIn({QLatin1String(Done)},
                       QT_TRANSLATE_NOOP("YVVygPlanItemList",
                                         "The piece of plan item has finished, can't be edited."),
                       QT_TRANSLATE_NOOP("YVVygPlanItemList",
                                         "The piece of plan item has finished, can't be edited"))
            .guarding({QStringLiteral("YVVygPlanItemAdd_EditPlanItem")}),
        YVQLock::on(QStringLiteral("YVQSYSACTION_DEL"))
            .withoutRow(
                QT_TRANSLATE_NOOP("YVVygPlanItemList", "Please select a piece of plan item to delete."),
                QT_TRANSLATE_NOOP("YVVygPlanItemList", "Please select a piece of plan item to delete"))
            .refusedIn({QLatin1String(Done)},
                       QT_TRANSLATE_NOOP("YVVygPlanItemList", "You can't delete it since it has finished."))};
    // Nothing is loaded at first, because the list has no voyage until one is chosen above it.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

// Without finishing, the result holds just the status colour and no command. Finished items stay
// protected even then, since the edit and delete locks belong to family().
YVQWorkflow YVVygPlanItemList::workflow(bool finishing)
{
    YVQWorkflow w;
    w.module = QStringLiteral("vyg");
    w.textContext = "YVVygPlanItemList";
    w.keyProperty = QStringLiteral("itemPlanNo");
    w.statusProperty = QStringLiteral("itemStatusCd");
    w.statuses = {{QLatin1String(Done), QT_TRANSLATE_NOOP("YVVygPlanItemList", "Finished"),
                   QColor(204, 255, 204), false}};
    if (finishing) {
        // An item at 100040 is told it has been finished; another status goes on to the question
        // and then the request. These fields describe the command completely, so the constructor
        // hooks in no handler.
        YVQTransition finish;
        finish.name = QStringLiteral("Finished");
        finish.text = QT_TRANSLATE_NOOP("YVVygPlanItemList", "Finished");
        finish.icon = QStringLiteral("complete.png");
        finish.right = QStringLiteral("VYG_PLAN_ITEMLIST_FINISH");
        // Open statuses are the server's own: the rule names the one it refuses.
        finish.refusedIn({QLatin1String(Done)},
                         QT_TRANSLATE_NOOP("YVVygPlanItemList", "It has been finished."));
        // Once an item has this status, the edit and delete locks in family() refuse it as well.
        finish.to = QLatin1String(Done);
        finish.selectFirst =
            QT_TRANSLATE_NOOP("YVVygPlanItemList", "Please select a piece of plan item to finished.");
        finish.selectFirstDetail =
            QT_TRANSLATE_NOOP("YVVygPlanItemList", "Please select a piece of plan item to finished");
        finish.request = {QStringLiteral("YVVygPlanItemList_FinishedPlanItem")};
        finish.question =
            QT_TRANSLATE_NOOP("YVVygPlanItemList", "Are you sure to finish this piece of plan item info ?");
        finish.done = QT_TRANSLATE_NOOP("YVVygPlanItemList", "A pice of plan item finished successfully.");
        w.transitions = {finish};
    }
    return w;
}

// The finishing choice affects the workflow alone; family and object name are the same in both
// variants.
YVVygPlanItemList::YVVygPlanItemList(YVQAppWinBase *owner, QWidget *parent, bool finishing)
    : YVQWorkflowList(staticMetaObject, QStringLiteral("items"), owner, parent, family(), workflow(finishing))
{
    setObjectName(QStringLiteral("vygPlanItemList"));
    // The list starts without a voyage, so its commands start switched off.
    getToolbar()->setEnabled(false);
    // A row lacking these keys yields three empty texts, which tells listeners that no item is
    // current.
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &row) {
        emit selectedItemChangedSignal(row.value(QStringLiteral("voyageNo")).toString(),
                                       row.value(QStringLiteral("itemPlanNo")).toString(),
                                       row.value(QStringLiteral("itemStatusCd")).toString());
    });
}

namespace {

// Registered with finishing switched on, so the registered workflow includes the "Finished"
// command that the plan window leaves out.
const YVQWorkflowJoin<YVVygPlanItemList> joinPlanItemList(&YVVygPlanItemList::family,
                                                          [] { return YVVygPlanItemList::workflow(true); });

} // namespace
