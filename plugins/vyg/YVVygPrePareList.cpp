#include "YVVygPrePareList.h"
#include "YVQFamilyRegistry.h"

#include "YVVygPrePareAdd.h"

#include "YVQListToolBar.h"

#include "VygVoyagePrepareInfo.h"

const char *const YVVygPrePareList::Done = "120001";

YVQRecordFamily YVVygPrePareList::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("vyg");
    f.textContext = "YVVygPrePareList";
    f.rightsWindow = QStringLiteral("VYG_PLAN");
    f.rightsPane = QStringLiteral("PRELIST");
    f.record = [] {
        return new VygVoyagePrepareInfo;
    };
    f.keyProperty = QStringLiteral("voyagePrepareNo");
    f.bound = {QStringLiteral("voyageNo"), QStringLiteral("cppNo"), QStringLiteral("dictId")};
    f.columns = {YVQColumnSpec("prepareContent", QT_TRANSLATE_NOOP("YVVygPrePareList", "prepare Content")).wide(120),
                 YVQColumnSpec("prepareDesc", QT_TRANSLATE_NOOP("YVVygPrePareList", "prepare Desc")).wide(180),
                 YVQColumnSpec("dictName", QT_TRANSLATE_NOOP("YVVygPrePareList", "prepare Status")).wide(90)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.upstreamParams = {QStringLiteral("voyageNo")};
    f.listGet = {QStringLiteral("YVVygPrePareList_GetPrepareDetailList"), QStringLiteral("vygVoyagePrepareInfoList")};
    f.listDelete = {QStringLiteral("YVVygPrePareList_DelPrepareInfo")};
    f.selectToEdit = QT_TRANSLATE_NOOP("YVVygPrePareList", "Please select a piece of prepare info to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVVygPrePareList", "Please select a piece of prepare info to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVVygPrePareList", "Are you sure to delete this pice of prepare info ?");
    f.deleted = QT_TRANSLATE_NOOP("YVVygPrePareList", "A pice of prepare has been deleted successfully.");
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

YVQWorkflow YVVygPrePareList::workflow()
{
    YVQWorkflow w;
    w.module = QStringLiteral("vyg");
    w.textContext = "YVVygPrePareList";
    w.keyProperty = QStringLiteral("voyagePrepareNo");
    w.statusProperty = QStringLiteral("dictId");
    w.statuses = {{QLatin1String(Done), QT_TRANSLATE_NOOP("YVVygPrePareList", "Finished"), QColor(204, 255, 204), false}};
    YVQTransition finish;
    finish.name = QStringLiteral("Finished");
    finish.text = QT_TRANSLATE_NOOP("YVVygPrePareList", "Finished");
    finish.icon = QStringLiteral("complete.png");
    finish.right = QStringLiteral("VYG_PLAN_PRELIST_FINISH");
    // Open statuses are the server's own: the rule names the one it refuses.
    finish.when = [](const QVariantMap &row) {
        return row.value(QStringLiteral("dictId")).toString() != QLatin1String(Done);
    };
    finish.to = QLatin1String(Done);
    finish.selectFirst = QT_TRANSLATE_NOOP("YVVygPrePareList", "Please select a piece of prepare info to finished.");
    finish.request = {QStringLiteral("YVVygPrePareList_FinishedPrepare")};
    finish.question = QT_TRANSLATE_NOOP("YVVygPrePareList", "Are you sure to finish this prepare info ?");
    finish.done = QT_TRANSLATE_NOOP("YVVygPrePareList", "A pice of prepare finished successfully.");
    w.transitions = {finish};
    return w;
}

YVVygPrePareList::YVVygPrePareList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(QStringLiteral("prepare"), owner, parent, family(), workflow())
{
    setObjectName(QStringLiteral("vygPrepareList"));
    getToolbar()->setEnabled(false);
}

void YVVygPrePareList::openEditWin()
{
    if (!currentKey().isEmpty() &&
        getCurrentRowData().value(QStringLiteral("dictId")).toString() == QLatin1String(Done)) {
        const QString text = tr("The piece of prepare info has been finished , can't be edited again.");
        warn(text, text);
        return;
    }
    YVQWorkflowList::openEditWin();
}

void YVVygPrePareList::deleteBaseList()
{
    if (!currentKey().isEmpty() &&
        getCurrentRowData().value(QStringLiteral("dictId")).toString() == QLatin1String(Done)) {
        const QString text = tr("The piece of prepare info has been finished,can not delete.");
        warn(text, text);
        return;
    }
    YVQWorkflowList::deleteBaseList();
}

YVQRecordDialog *YVVygPrePareList::createDialog(int mode, const QString &key)
{
    const QString voyage = listParam(QStringLiteral("voyageNo"));
    if (!owningWindow() || voyage.isEmpty())
        return nullptr;
    return new YVVygPrePareAdd(owningWindow(), owningWindow(), mode, key, voyage);
}

namespace {

const YVQFamilyJoin<YVVygPrePareList> joinPrepareList(&YVVygPrePareList::family);

} // namespace
