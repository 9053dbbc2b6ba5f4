#include "YVVygPlanItemList.h"
#include "YVQFamilyRegistry.h"

#include "YVVygPlanItemAdd.h"

#include "YVQListToolBar.h"

#include "VygItemPlanInfo.h"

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
    f.bound = {QStringLiteral("itemStatusCd"), QStringLiteral("voyageNo")};
    f.columns = {YVQColumnSpec("itemPlanName", QT_TRANSLATE_NOOP("YVVygPlanItemList", "itemPlanName")).wide(120),
                 YVQColumnSpec("planDesc", QT_TRANSLATE_NOOP("YVVygPlanItemList", "Plan Context")).wide(200),
                 YVQColumnSpec("planTime", QT_TRANSLATE_NOOP("YVVygPlanItemList", "planTime")).wide(150),
                 YVQColumnSpec("itemStatusName", QT_TRANSLATE_NOOP("YVVygPlanItemList", "itemStatusName")).wide(100)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.upstreamParams = {QStringLiteral("voyageNo")};
    f.listGet = {QStringLiteral("YVVygPlanItemList_GetPlanItemList"), QStringLiteral("vygItemPlanInfoList")};
    f.listDelete = {QStringLiteral("YVVygPlanItemList_DelPlanItemInfo")};
    f.selectToEdit = QT_TRANSLATE_NOOP("YVVygPlanItemList", "Please select a piece of plan item to edit.");
    f.selectToEditDetail = QT_TRANSLATE_NOOP("YVVygPlanItemList", "Please select a piece of plan item to edit");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVVygPlanItemList", "Please select a piece of plan item to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVVygPlanItemList", "Are you sure to delete this piece of plan item info ?");
    f.deleted = QT_TRANSLATE_NOOP("YVVygPlanItemList", "A pice of plan item has been deleted successfully.");
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

YVQWorkflow YVVygPlanItemList::workflow(bool finishing)
{
    YVQWorkflow w;
    w.module = QStringLiteral("vyg");
    w.textContext = "YVVygPlanItemList";
    w.keyProperty = QStringLiteral("itemPlanNo");
    w.statusProperty = QStringLiteral("itemStatusCd");
    w.statuses = {{QLatin1String(Done), QT_TRANSLATE_NOOP("YVVygPlanItemList", "Finished"), QColor(204, 255, 204), false}};
    if (finishing) {
        YVQTransition finish;
        finish.name = QStringLiteral("Finished");
        finish.text = QT_TRANSLATE_NOOP("YVVygPlanItemList", "Finished");
        finish.icon = QStringLiteral("complete.png");
        finish.right = QStringLiteral("VYG_PLAN_ITEMLIST_FINISH");
        // Open statuses are the server's own: the rule names the one it refuses.
        finish.when = [](const QVariantMap &row) {
            return row.value(QStringLiteral("itemStatusCd")).toString() != QLatin1String(Done);
        };
        finish.to = QLatin1String(Done);
        finish.selectFirst = QT_TRANSLATE_NOOP("YVVygPlanItemList", "Please select a piece of plan item to finished.");
        finish.request = {QStringLiteral("YVVygPlanItemList_FinishedPlanItem")};
        finish.question = QT_TRANSLATE_NOOP("YVVygPlanItemList", "Are you sure to finish this piece of plan item info ?");
        finish.done = QT_TRANSLATE_NOOP("YVVygPlanItemList", "A pice of plan item finished successfully.");
        w.transitions = {finish};
    }
    return w;
}

YVVygPlanItemList::YVVygPlanItemList(YVQAppWinBase *owner, QWidget *parent, bool finishing)
    : YVQWorkflowList(QStringLiteral("items"), owner, parent, family(), workflow(finishing))
{
    setObjectName(QStringLiteral("vygPlanItemList"));
    getToolbar()->setEnabled(false);
}

bool YVVygPlanItemList::finished()
{
    return !currentKey().isEmpty() &&
           getCurrentRowData().value(QStringLiteral("itemStatusCd")).toString() == QLatin1String(Done);
}

void YVVygPlanItemList::openEditWin()
{
    if (finished()) {
        const QString text = tr("The piece of plan item has finished, can't be edited.");
        warn(text, tr("The piece of plan item has finished, can't be edited"));
        return;
    }
    YVQWorkflowList::openEditWin();
}

void YVVygPlanItemList::deleteBaseList()
{
    if (finished()) {
        const QString text = tr("You can't delete it since it has finished.");
        warn(text, text);
        return;
    }
    YVQWorkflowList::deleteBaseList();
}

YVQRecordDialog *YVVygPlanItemList::createDialog(int mode, const QString &key)
{
    const QString voyage = listParam(QStringLiteral("voyageNo"));
    if (!owningWindow() || voyage.isEmpty())
        return nullptr;
    return new YVVygPlanItemAdd(owningWindow(), owningWindow(), mode, key, voyage);
}

namespace {

const YVQFamilyJoin<YVVygPlanItemList> joinPlanItemList(&YVVygPlanItemList::family);

} // namespace
