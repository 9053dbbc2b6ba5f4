/*
 * Sets up a workflow list from a sheet spec, reports the selected row as a signal, and starts the
 * spec's approve or reject command.
 */
#include "YVQApplyApproveList.h"

#include "YVQWorkflowCommands.h"

YVQApplyApproveList::YVQApplyApproveList(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                                         const YVQApplySheetSpec &spec)
    : YVQWorkflowList(texts, QStringLiteral("inbox"), owner, parent, YVQApplySheets::approveList(spec),
                      YVQApplySheets::deciding(spec))
    , m_approve(spec.approve.name)
    , m_reject(spec.reject.name)
{
    // A row without these keys gives two empty texts, since a missing value is an invalid
    // QVariant.
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &row) {
        emit selectedItemChangedSignal(row.value(QStringLiteral("apsNo")).toString(),
                                       row.value(QStringLiteral("apsStatCd")).toString());
    });
}

// Only stdNo reaches follow(); the other arguments are left unnamed.
void YVQApplyApproveList::changeByKey(QString stdNo, QString, QString, QString)
{
    follow({{QStringLiteral("stdNo"), stdNo}});
}

void YVQApplyApproveList::decide(bool approving)
{
    commands()->start(approving ? m_approve : m_reject);
}
