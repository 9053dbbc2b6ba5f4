/*
 * Describes the job list of one equipment as a YVQRecordFamily and drives that list when the
 * equipment changes. jobFamily() supplies the columns, requests, messages and dialog factory; the
 * constructor hands the result to YVQRecordListPane, and joinJobs passes the same function to the
 * family registry. A new equipment arrives through changeByKey(), called directly or by way of
 * follow(), which stores the number and name before asking for a refresh. The same two values
 * later reach YVEquJobAdd through the dialog context.
 */
#include "YVEquJobList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVEquJobAdd.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

#include "EquJobDetailInfo.h"

YVQRecordFamily YVEquJobList::jobFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("equ");
    f.rightsWindow = QStringLiteral("EQU");
    f.rightsPane = QStringLiteral("WORKINFO_LIST");
    f.record = [] {
        return new EquJobDetailInfo;
    };
    f.keyProperty = QStringLiteral("jobNo");
    f.columns = {YVQColumnSpec("jobName", QT_TRANSLATE_NOOP("YVEquJobList", "Job Name")).wide(200),
                 YVQColumnSpec("jobClassName", QT_TRANSLATE_NOOP("YVEquJobList", "Job Class")).wide(80),
                 YVQColumnSpec("jobTypeName", QT_TRANSLATE_NOOP("YVEquJobList", "Job Type")).wide(100),
                 YVQColumnSpec("jobPmsCd", QT_TRANSLATE_NOOP("YVEquJobList", "Job Pms.")).wide(100),
                 YVQColumnSpec("jobDeptName", QT_TRANSLATE_NOOP("YVEquJobList", "Job  Department ")).wide(90),
                 YVQColumnSpec("shipDutiesName", QT_TRANSLATE_NOOP("YVEquJobList", "ship Duties")).wide(100),
                 YVQColumnSpec("jobStatusName", QT_TRANSLATE_NOOP("YVEquJobList", "Job Status")).wide(90)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),
                 QStringLiteral("COPY"),
                 QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // The equipment chosen upstream.
    f.upstreamParams = {QStringLiteral("compNo")};
    f.listGet = {QStringLiteral("YVEquJobList_GetJobList"), QStringLiteral("equJobDetailInfoList")};
    f.listDelete = {QStringLiteral("YVEquJobList_DelJob"), QStringLiteral("equJobDetailInfo")};
    f.selectToEdit = QT_TRANSLATE_NOOP("YVEquJobList", "Please select a piece of job information to edit.");
    f.selectToDelete =
        QT_TRANSLATE_NOOP("YVEquJobList", "Please select a piece of job information to delete.");
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVEquJobList", "Are you sure to delete a piece of job information?");
    f.deleted =
        QT_TRANSLATE_NOOP("YVEquJobList", "A piece of job information has been deleted successfully.");
    // A cleared equipment empties the list without announcing a selection.
    f.options =
        YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::FollowersKeepWhenEmptied;
    // Both names must match the ones changeByKey() sets. It stores compNo as a list parameter and
    // compName as a context value, yet both are read here with listValue().
    f.dialogContext = {{QStringLiteral("compNo"), YVQValueSpec::listValue(QStringLiteral("compNo"))},
                       {QStringLiteral("compName"), YVQValueSpec::listValue(QStringLiteral("compName"))}};
    // The owner doubles as the dialog's parent. c holds the dialogContext values by name; a name
    // absent from it yields an empty string.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key, const QMap<QString, QString> &c) {
        return new YVEquJobAdd(owner, owner, mode, key, c.value(QStringLiteral("compNo")),
                               c.value(QStringLiteral("compName")));
    };
    return f;
}

YVEquJobList::YVEquJobList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("jobs"), owner, parent, jobFamily())
{
    setObjectName(QStringLiteral("equJobList"));
    // The name must equal the COPY entry of the toolbar in jobFamily(). Without such an action the
    // pointer is null and the caption is skipped.
    if (YVQAction *copy = getToolbar()->findActionByName(QStringLiteral("COPY"))) {
        copy->setText(tr("Copy"));
    }
    // No equipment is chosen yet at construction, so no job can be added or edited.
    getToolbar()->setEnabled(false);
}

// The number and name are set before refreshList(), so the load it starts works with the new
// equipment and not the previous one.
void YVEquJobList::changeByKey(QString equID, QString equName)
{
    m_equID = equID;
    m_equName = equName;
    setContextValue(QStringLiteral("compName"), equName);
    setListParam(QStringLiteral("compNo"), equID);
    refreshList();
}

// A name missing from params turns into an empty string, which has the same effect as a cleared
// equipment.
void YVEquJobList::follow(const QVariantMap &params)
{
    changeByKey(params.value(QStringLiteral("compNo")).toString(),
                params.value(QStringLiteral("compName")).toString());
}

// Copying needs a source row, so an empty current key ends in a warning and the base class never
// opens its window.
void YVEquJobList::openCopyWin()
{
    if (currentKey().isEmpty()) {
        const QString text = tr("Please select a piece of job information to copy.");
        warn(text, text);
        return;
    }
    YVQRecordListPane::openCopyWin();
}

namespace {

const YVQFamilyJoin<YVEquJobList> joinJobs(&YVEquJobList::jobFamily);

} // namespace
