/*
 * Shows the approval steps of one record at a time as a read-only style list: family() describes
 * the columns, toolbar and request, and the constructor adds the key parameter before the base
 * pane sees that description. After construction, changeByKey() is what points the list at a
 * record.
 */
#include "YVQWorkflowHistory.h"

#include "YVQRecordFamily.h"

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
    f.bound = {QStringLiteral("workItemId")};
    // QT_TRANSLATE_NOOP only marks the captions for extraction; the source text is stored, so a
    // later lookup can follow the current language.
    f.columns = {YVQColumnSpec("applyTime", QT_TRANSLATE_NOOP("YVQWorkflowHistory", "Apply Time")).wide(160),
                 YVQColumnSpec("applyComment", QT_TRANSLATE_NOOP("YVQWorkflowHistory", "Comment")).wide(300),
                 YVQColumnSpec("empName", QT_TRANSLATE_NOOP("YVQWorkflowHistory", "Operater")).wide(100)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = get;
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

namespace {
// Without a record there is no history: the list stays empty until a key comes.
YVQRecordFamily keyedBy(YVQRecordFamily family, const QString &keyParam)
{
    // A family that names the parameter already is left as it is, so the name does not appear
    // twice.
    if (!family.upstreamParams.contains(keyParam))
        family.upstreamParams.append(keyParam);
    return family;
}
} // namespace

YVQWorkflowHistory::YVQWorkflowHistory(const QMetaObject &texts, const QString &keyParam,
                                       YVQAppWinBase *owner, QWidget *parent, const YVQRecordFamily &family)
    : YVQRecordListPane(texts, QStringLiteral("history"), owner, parent, keyedBy(family, keyParam))
    , m_keyParam(keyParam)
{}

void YVQWorkflowHistory::changeByKey(QString key)
{
    // The key is set before the refresh, which would otherwise read with the previous key.
    setListParam(m_keyParam, key);
    refreshList();
}
