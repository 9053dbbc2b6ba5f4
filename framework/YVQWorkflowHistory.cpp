/*
 * Describes a list of workflow history records and ties it to one key at a time. family() builds a
 * description that a caller can hand to the constructor. changeByKey() then stores the key as a
 * list parameter and reloads, while readyToLoad() answers false for as long as that parameter is
 * empty.
 */
#include "YVQWorkflowHistory.h"

#include <QtGlobal>

YVQRecordFamily YVQWorkflowHistory::family(const QString &module, const YVQRequestSpec &get,
                                           std::function<YVQDtoObject *()> record,
                                           const QString &rightsWindow, const QString &rightsPane)
{
    YVQRecordFamily f;
    f.module = module;
    // The history's own texts, whatever class shows them.
    f.textContext = "YVQWorkflowHistory";
    f.rightsWindow = rightsWindow;
    f.rightsPane = rightsPane;
    f.record = std::move(record);
    f.keyProperty = QStringLiteral("applyHistNo");
    // No column shows the work item id, so it is bound separately to be among a row's values.
    f.bound = {QStringLiteral("workItemId")};
    f.columns = {{QStringLiteral("applyTime"),
                  QStringLiteral(QT_TRANSLATE_NOOP("YVQWorkflowHistory", "Apply Time")), 160},
                 {QStringLiteral("applyComment"),
                  QStringLiteral(QT_TRANSLATE_NOOP("YVQWorkflowHistory", "Comment")), 300},
                 {QStringLiteral("empName"),
                  QStringLiteral(QT_TRANSLATE_NOOP("YVQWorkflowHistory", "Operater")), 100}};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = get;
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

YVQWorkflowHistory::YVQWorkflowHistory(const QString &keyParam, YVQAppWinBase *owner, QWidget *parent,
                                       const YVQRecordFamily &family)
    : YVQRecordListPane(QStringLiteral("history"), owner, parent, family)
    , m_keyParam(keyParam)
{}

void YVQWorkflowHistory::changeByKey(QString key)
{
    // The key is set before the refresh; in the other order readyToLoad() would still judge the
    // previous key.
    setListParam(m_keyParam, key);
    refreshList();
}

bool YVQWorkflowHistory::readyToLoad() const
{
    return !listParams().value(m_keyParam).isEmpty();
}
