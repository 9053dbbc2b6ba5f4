#include "YVMtrApproveList.h"
#include "YVQFamilyRegistry.h"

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
    follow({{QStringLiteral("stdNo"), stdNo}});
}

namespace {

const YVQWorkflowJoin<YVMtrApproveList> joinApprovals(&YVMtrApplyFamily::approveList, [] {
    return YVMtrApplyFamily::workflow({QStringLiteral("PASS"), QStringLiteral("REFUSE")});
});

} // namespace
