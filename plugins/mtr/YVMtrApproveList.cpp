#include "YVMtrApproveList.h"
#include "YVQFamilyRegistry.h"

#include "YVMtrApplyAdd.h"
#include "YVMtrApplyFamily.h"

YVMtrApproveList::YVMtrApproveList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(QStringLiteral("inbox"), owner, parent, YVMtrApplyFamily::approveList(),
                      YVMtrApplyFamily::workflow({QStringLiteral("PASS"), QStringLiteral("REFUSE")}))
{
    setObjectName(QStringLiteral("mtrApproveList"));
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &row) {
        emit selectedItemChangedSignal(row.value(QStringLiteral("apsNo")).toString(),
                                       row.value(QStringLiteral("apsStatCd")).toString());
    });
}

void YVMtrApproveList::changeByKey(QString stdNo, QString, QString, QString)
{
    m_stdNo = stdNo;
    follow({{QStringLiteral("stdNo"), stdNo}});
}

YVQRecordDialog *YVMtrApproveList::createDialog(int mode, const QString &key)
{
    if (!owningWindow() || mode != YVQRecordDialog::EditMode)
        return nullptr;
    // The approver mends what was asked for; the sheet's own status (submitted) keeps who asked,
    // when and for which department as they are.
    return new YVMtrApplyAdd(
        owningWindow(), owningWindow(), mode, key,
        {{QStringLiteral("stdNo"), m_stdNo},
         {QStringLiteral("apsStatCd"), getCurrentRowData().value(QStringLiteral("apsStatCd")).toString()}});
}

namespace {

const YVQFamilyJoin<YVMtrApproveList> joinApprovals(&YVMtrApplyFamily::approveList);

} // namespace
