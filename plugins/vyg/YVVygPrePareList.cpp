/*
 * Describes the preparation list as data and leaves the work to the base class. One static
 * function returns the record family (columns, toolbar, requests, texts, dialog, locks), the other
 * the workflow with its single transition, and the constructor passes both on. The status code
 * Done ties the two together: the locks refuse edit and delete in it, and the transition both
 * refuses it as a start and names it as its target. A file-level object is built from the same two
 * functions when the plug-in is loaded.
 */
#include "YVVygPrePareList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"
#include "YVQWorkflowCommands.h"

#include "YVVygPrePareAdd.h"

#include "YVQListToolBar.h"

#include "VygVoyagePrepareInfo.h"

// A pointer to a literal is set before any dynamic initializer runs, so family() and workflow()
// can use it even when called while the plug-in is still loading.
const char *const YVVygPrePareList::Done = "120001";

YVQRecordFamily YVVygPrePareList::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("vyg");
    // QT_TRANSLATE_NOOP only marks a text for lupdate and yields the source string, so translation
    // happens later under a context. This name equals the macro's first argument throughout; keep
    // them the same when renaming.
    f.textContext = "YVVygPrePareList";
    f.rightsWindow = QStringLiteral("VYG_PLAN");
    f.rightsPane = QStringLiteral("PRELIST");
    f.record = [] {
        return new VygVoyagePrepareInfo;
    };
    f.keyProperty = QStringLiteral("voyagePrepareNo");
    // None of these has a column. dictId is the property the workflow names as its status, while
    // the status column shows dictName.
    f.bound = {QStringLiteral("voyageNo"), QStringLiteral("cppNo"), QStringLiteral("dictId")};
    f.columns = {
        YVQColumnSpec("prepareContent", QT_TRANSLATE_NOOP("YVVygPrePareList", "prepare Content")).wide(120),
        YVQColumnSpec("prepareDesc", QT_TRANSLATE_NOOP("YVVygPrePareList", "prepare Desc")).wide(180),
        YVQColumnSpec("dictName", QT_TRANSLATE_NOOP("YVVygPrePareList", "prepare Status")).wide(90)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),     QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),     QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // The dialog context below reads the list value of this same name, so the two spellings must
    // stay in step.
    f.upstreamParams = {QStringLiteral("voyageNo")};
    f.listGet = {QStringLiteral("YVVygPrePareList_GetPrepareDetailList"),
                 QStringLiteral("vygVoyagePrepareInfoList")};
    f.listDelete = {QStringLiteral("YVVygPrePareList_DelPrepareInfo")};
    f.selectToEdit = QT_TRANSLATE_NOOP("YVVygPrePareList", "Please select a piece of prepare info to edit.");
    f.selectToDelete =
        QT_TRANSLATE_NOOP("YVVygPrePareList", "Please select a piece of prepare info to delete.");
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVVygPrePareList", "Are you sure to delete this pice of prepare info ?");
    f.deleted = QT_TRANSLATE_NOOP("YVVygPrePareList", "A pice of prepare has been deleted successfully.");
    // A new item goes to the voyage on show.
    f.dialogContext = {{QStringLiteral("voyageNo"), YVQValueSpec::listValue(QStringLiteral("voyageNo"))}};
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key,
                  const QMap<QString, QString> &context) -> YVQRecordDialog * {
        const QString voyage = context.value(QStringLiteral("voyageNo"));
        // With an empty voyage the result is null and no dialog exists, so callers must expect
        // null. This keeps an item from being entered without a voyage.
        return voyage.isEmpty() ? nullptr : new YVVygPrePareAdd(owner, owner, mode, key, voyage);
    };
    // A finished item stays as it was finished.
    f.locks = {
        YVQLock::on(QStringLiteral("YVQSYSACTION_EDIT"))
            .refusedIn(
                {QLatin1String(Done)},
                QT_TRANSLATE_NOOP("YVVygPrePareList",
                                  "The piece of prepare info has been finished , can't be edited again."))
            .guarding({QStringLiteral("YVVygPrePareAdd_EditPrepare")}),
        YVQLock::on(QStringLiteral("YVQSYSACTION_DEL"))
            .refusedIn({QLatin1String(Done)},
                       QT_TRANSLATE_NOOP("YVVygPrePareList",
                                         "The piece of prepare info has been finished,can not delete."))};
    // A newly built list has no voyage yet, so a request at that point would have no voyageNo to
    // send.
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
    w.statuses = {{QLatin1String(Done), QT_TRANSLATE_NOOP("YVVygPrePareList", "Finished"),
                   QColor(204, 255, 204), false}};
    YVQTransition finish;
    finish.name = QStringLiteral("Finished");
    finish.text = QT_TRANSLATE_NOOP("YVVygPrePareList", "Finished");
    finish.icon = QStringLiteral("complete.png");
    // This right is spelled out in full but begins with the family's rightsWindow and rightsPane,
    // VYG_PLAN and PRELIST. A change to either there needs a matching change here.
    finish.right = QStringLiteral("VYG_PLAN_PRELIST_FINISH");
    // Open statuses are the server's own: the rule names the one it refuses.
    finish.refusedIn({QLatin1String(Done)},
                     QT_TRANSLATE_NOOP("YVVygPrePareList",
                                       "The prepare info has been finished, can't be finished again."));
    // The target equals the refused status, which makes the step one-way: an item in "120001" is
    // turned down here, and one in another status is not held back by this rule.
    finish.to = QLatin1String(Done);
    finish.selectFirst =
        QT_TRANSLATE_NOOP("YVVygPrePareList", "Please select a piece of prepare info to finished.");
    finish.request = {QStringLiteral("YVVygPrePareList_FinishedPrepare")};
    finish.question = QT_TRANSLATE_NOOP("YVVygPrePareList", "Are you sure to finish this prepare info ?");
    finish.done = QT_TRANSLATE_NOOP("YVVygPrePareList", "A pice of prepare finished successfully.");
    w.transitions = {finish};
    return w;
}

YVVygPrePareList::YVVygPrePareList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(staticMetaObject, QStringLiteral("prepare"), owner, parent, family(), workflow())
{
    setObjectName(QStringLiteral("vygPrepareList"));
    // Nothing in this class turns the toolbar on again; that is left to the base class once a
    // voyage is chosen.
    getToolbar()->setEnabled(false);
}

namespace {

const YVQWorkflowJoin<YVVygPrePareList> joinPrepareList(&YVVygPrePareList::family,
                                                        &YVVygPrePareList::workflow);

} // namespace
