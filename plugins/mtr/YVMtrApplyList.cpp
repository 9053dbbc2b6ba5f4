#include "YVMtrApplyList.h"
#include "YVQFamilyRegistry.h"

#include "YVMtrApplyAdd.h"
#include "YVMtrApplyFamily.h"
#include "YVMtrApplySheetEdit.h"

#include "YVQAppWinBase.h"
#include "YVQPaneRequest.h"
#include "YVQReply.h"
#include "YVQWorkbench.h"
#include "YVQWorkflowCommands.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"

#include <YVQDtoRtn.h>

#include "MtrApplySheet.h"

namespace {
const QString kCopy = QStringLiteral("YVMtrApplyList_CopyApplySheetOrNot");
} // namespace

YVMtrApplyList::YVMtrApplyList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(QStringLiteral("applications"), owner, parent, YVMtrApplyFamily::applyList(), [this] {
        YVQWorkflow w = YVMtrApplyFamily::workflow({QStringLiteral("SUBMIT")});
        w.transition(QStringLiteral("SUBMIT"))->run = [this](const QVariantMap &) {
            submit();
        };
        return w;
    }())
{
    setObjectName(QStringLiteral("mtrApplyList"));
    if (YVQAction *copy = getToolbar()->findActionByName(QStringLiteral("COPY")))
        copy->setText(tr("Copy"));
    connect(this, &YVQRecordListPane::rowSelected, this, &YVMtrApplyList::rowChanged);
    connect(this, &YVMtrApplyList::mtrApplyCopyCompleteSignal, this, &YVQRecordListPane::reloadSelecting);
}

void YVMtrApplyList::changeByKey(QString stdNo, QString includeFlag, QString stdName, QString)
{
    m_stdNo = stdNo;
    m_stdName = stdName;
    follow({{QStringLiteral("stdNo"), stdNo},
            {QStringLiteral("optType"), stdNo.isEmpty() ? QString() : includeFlag}});
}

void YVMtrApplyList::rowChanged(const QVariantMap &row)
{
    m_countedSheet.clear();
    m_lineCount.clear();
    m_submitWaiting.clear();
    emit selectedItemChangedSignal(row.value(QStringLiteral("apsNo")).toString(),
                                   row.value(QStringLiteral("apsStatCd")).toString());
}

void YVMtrApplyList::submitOrNot(QString apsNo, QString lineCount)
{
    if (apsNo.isEmpty() || apsNo != currentKey())
        return;
    m_countedSheet = apsNo;
    m_lineCount = lineCount;
    if (m_submitWaiting == apsNo) {
        m_submitWaiting.clear();
        submit();
    }
}

QString YVMtrApplyList::status()
{
    return getCurrentRowData().value(QStringLiteral("apsStatCd")).toString();
}

void YVMtrApplyList::submit()
{
    const QString key = currentKey();
    // Until this sheet's lines are counted the submit waits for the count.
    if (m_countedSheet != key) {
        m_submitWaiting = key;
        return;
    }
    if (m_lineCount.toDouble() <= 0) {
        const QString text = tr("This piece of mtr apply has no detail list.can not submit");
        warn(text, text);
        return;
    }
    commands()->start(QStringLiteral("SUBMIT"));
}

void YVMtrApplyList::openEditWin()
{
    const QString key = currentKey();
    const QString stat = status();
    QString refusal;
    if (key.isEmpty()) {
        warn(tr("Please select a piece of mtr. application to edit."),
             tr("Please select a piece of mtr. application to edit,or you won't edit"));
        return;
    }
    if (stat == QLatin1String(YVMtrApplyFamily::Submitted))
        refusal = tr("This application has been submitted ,you can not edit again.");
    else if (stat == QLatin1String(YVMtrApplyFamily::Approved))
        refusal = tr("This application has been approved ,you can not edit again.");
    if (!refusal.isEmpty()) {
        warn(refusal, refusal);
        return;
    }
    YVQRecordListPane::openEditWin();
}

void YVMtrApplyList::deleteBaseList()
{
    if (currentKey().isEmpty()) {
        warn(tr("Please select a piece of mtr. application to delete."),
             tr("Please select a piece of mtr. application to delete,or you won't delete"));
        return;
    }
    if (status() == QLatin1String(YVMtrApplyFamily::Submitted)) {
        warn(tr("This application has been submitted ,you can not delete ."),
             tr("This application has been submitted ,you can not delete."));
        return;
    }
    if (status() == QLatin1String(YVMtrApplyFamily::Approved)) {
        const QString text = tr("This application has been approved ,you can not delete.");
        warn(text, text);
        return;
    }
    YVQRecordListPane::deleteBaseList();
}

void YVMtrApplyList::openCopyWin()
{
    const QString key = currentKey();
    if (key.isEmpty()) {
        warn(tr("Please select a piece of mtr. application to copy."),
             tr("Please select a piece of mtr. application to copy,or you won't copy"));
        return;
    }
    if (YVQMessageBox::question(
            this, tr("Confirm"),
            tr("It will creat apply information after you click copy button,Are you sure to copy "
               "apply information?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    requests()->send({kCopy, QStringLiteral("mtrApplySheet")}, family().module,
                     {{QStringLiteral("apsNo"), key}}, YVQPaneRequest::Once);
}

void YVMtrApplyList::otherReply(const QString &requestId, YVQReply *reply)
{
    if (requestId != kCopy)
        return;
    if (reply->rtnStatus() != YVQReplySuccess) {
        YVQDtoRtn empty;
        YVQMessageBox::show(this, reply->rtn() ? reply->rtn() : &empty, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        return;
    }
    MtrApplySheet copy;
    if (!copy.parse(reply->bodyData()) || copy.getApsNo().isEmpty())
        return;
    const QString text =
        tr("Mtr. apply sheet has finished copying,now you will edit the material apply sheet information.");
    YVQMessageBox::show(this, tr("Information"), text, text, QMessageBox::Information, QMessageBox::Ok,
                        QMessageBox::Ok);
    if (YVMtrApplySheetEdit *editor = YVMtrApplySheetEdit::open(owningWindow(), copy.getApsNo())) {
        editor->setWindowTitle(tr("Copy Mtr Apply Send Sheet"));
        connect(editor, &YVQRecordDialog::updatedSignal, this, &YVQRecordListPane::reloadSelecting);
    }
    emit mtrApplyCopyCompleteSignal(copy.getApsNo(), 0);
}

YVQRecordDialog *YVMtrApplyList::createDialog(int mode, const QString &key)
{
    if (!owningWindow())
        return nullptr;
    const QString employee =
        YVQWorkbench::instance()
            ? YVQWorkbench::instance()->getAppSession(QStringLiteral("EMPLOYEE_NAME")).toString()
            : QString();
    return new YVMtrApplyAdd(
        owningWindow(), owningWindow(), mode, key,
        {{QStringLiteral("stdNo"), m_stdNo},
         {QStringLiteral("deptPart"), m_stdNo + tr("-")},
         {QStringLiteral("stdName"), m_stdName},
         {QStringLiteral("employeeName"), employee},
         {QStringLiteral("apsStatCd"), mode == YVQRecordDialog::EditMode ? status() : QString()}});
}

namespace {

const YVQFamilyJoin<YVMtrApplyList> joinApplications(&YVMtrApplyFamily::applyList);

} // namespace
