#include "YVPrtApproveList.h"
#include "YVQFamilyRegistry.h"
#include "YVQWorkflowCommands.h"

#include "YVPrtApplyAdd.h"
#include "YVPrtApplyFamily.h"

YVPrtApproveList::YVPrtApproveList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(QStringLiteral("inbox"), owner, parent, YVPrtApplyFamily::approveList(),
                      YVPrtApplyFamily::workflow({QStringLiteral("APPROVE"), QStringLiteral("REJECT")}))
{
    setObjectName(QStringLiteral("prtApproveList"));
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &row) {
        emit selectedItemChangedSignal(row.value(QStringLiteral("apsNo")).toString(),
                                       row.value(QStringLiteral("apsStatCd")).toString());
    });
}

void YVPrtApproveList::changeByKey(QString stdNo, QString, QString, QString)
{
    m_stdNo = stdNo;
    follow({{QStringLiteral("stdNo"), stdNo}});
}

YVQRecordDialog *YVPrtApproveList::createDialog(int mode, const QString &key)
{
    if (!owningWindow() || mode != YVQRecordDialog::EditMode)
        return nullptr;
    // The approver mends what was asked for; who asked, when and for which department stay.
    return new YVPrtApplyAdd(owningWindow(), owningWindow(), mode, key, {{QStringLiteral("stdNo"), m_stdNo}});
}

void YVPrtApproveList::openApproveWin()
{
    commands()->start(QStringLiteral("APPROVE"));
}

void YVPrtApproveList::openRejectWin()
{
    commands()->start(QStringLiteral("REJECT"));
}

void YVPrtApproveList::openSelfPrintDlg()
{
    openPrintWin();
}

namespace {

const YVQFamilyJoin<YVPrtApproveList> joinApprovals(&YVPrtApplyFamily::approveList);

} // namespace
