#include "YVPrtApplyList.h"
#include "YVQFamilyRegistry.h"

#include "YVPrtApplyAdd.h"
#include "YVPrtApplyFamily.h"
#include "YVPrtApplySheetEdit.h"

#include "YVQAppWinBase.h"
#include "YVQPaneRequest.h"
#include "YVQReply.h"
#include "YVQWorkbench.h"
#include "YVQWorkflowCommands.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"

#include <YVQDtoRtn.h>

#include "PrtApplySheet.h"

namespace {
const QString kCopy = QStringLiteral("YVPrtApplyList_CopyApplySheetOrNot");
} // namespace

YVPrtApplyList::YVPrtApplyList(YVQAppWinBase *owner, QWidget *parent)
    : YVQWorkflowList(QStringLiteral("applications"), owner, parent, YVPrtApplyFamily::applyList(), [this] {
        YVQWorkflow w = YVPrtApplyFamily::workflow({QStringLiteral("SUBMIT")});
        w.transition(QStringLiteral("SUBMIT"))->run = [this](const QVariantMap &) {
            submit();
        };
        return w;
    }())
{
    setObjectName(QStringLiteral("prtApplyList"));
    if (YVQAction *copy = getToolbar()->findActionByName(QStringLiteral("COPY")))
        copy->setText(tr("Copy"));
    connect(this, &YVQRecordListPane::rowSelected, this, &YVPrtApplyList::rowChanged);
    connect(this, &YVPrtApplyList::prtApplyCopyCompleteSignal, this, &YVQRecordListPane::reloadSelecting);
}

void YVPrtApplyList::changeByKey(QString stdNo, QString includeFlag, QString stdName, QString)
{
    m_stdNo = stdNo;
    m_stdName = stdName;
    follow({{QStringLiteral("stdNo"), stdNo},
            {QStringLiteral("queryType"), stdNo.isEmpty() ? QString() : includeFlag}});
}

void YVPrtApplyList::rowChanged(const QVariantMap &row)
{
    m_countedSheet.clear();
    m_lineCount.clear();
    m_submitWaiting.clear();
    emit selectedItemChangedSignal(row.value(QStringLiteral("apsNo")).toString(),
                                   row.value(QStringLiteral("apsStatCd")).toString());
}

void YVPrtApplyList::submitOrNot(QString apsNo, QString lineCount)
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

QString YVPrtApplyList::status()
{
    return getCurrentRowData().value(QStringLiteral("apsStatCd")).toString();
}

void YVPrtApplyList::submit()
{
    // The commands have checked the row and its status.
    const QString key = currentKey();
    // Until this sheet's lines are counted the submit waits for the count.
    if (m_countedSheet != key) {
        m_submitWaiting = key;
        return;
    }
    if (m_lineCount.toDouble() <= 0) {
        const QString text = tr("This application has no detail info,can not submit");
        warn(text, text);
        return;
    }
    commands()->start(QStringLiteral("SUBMIT"));
}

void YVPrtApplyList::openCopyWin()
{
    if (!permits(QStringLiteral("COPY")))
        return;
    const QString key = currentKey();
    if (YVQMessageBox::question(
            this, tr("Confirm"),
            tr("It will creat apply information after you click copy button,Are you sure to copy "
               "apply information?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    requests()->send({kCopy, QStringLiteral("prtApplySheet")}, family().module,
                     {{QStringLiteral("apsNo"), key}}, YVQPaneRequest::Once);
}

void YVPrtApplyList::otherReply(const QString &requestId, YVQReply *reply)
{
    if (requestId != kCopy)
        return;
    if (reply->rtnStatus() != YVQReplySuccess) {
        YVQDtoRtn empty;
        YVQMessageBox::show(this, reply->rtn() ? reply->rtn() : &empty, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        return;
    }
    PrtApplySheet copy;
    if (!copy.parse(reply->bodyData()) || copy.getApsNo().isEmpty())
        return;
    const QString text =
        tr("Part apply sheet has finished copying,now you will edit the Part apply sheet information.");
    YVQMessageBox::show(this, tr("Information"), text, text, QMessageBox::Information, QMessageBox::Ok,
                        QMessageBox::Ok);
    if (YVPrtApplySheetEdit *editor = YVPrtApplySheetEdit::open(owningWindow(), copy.getApsNo()))
        connect(editor, &YVQRecordDialog::updatedSignal, this, &YVQRecordListPane::reloadSelecting);
    emit prtApplyCopyCompleteSignal(copy.getApsNo(), 0);
}

YVQRecordDialog *YVPrtApplyList::createDialog(int mode, const QString &key)
{
    if (!owningWindow())
        return nullptr;
    const QString employee =
        YVQWorkbench::instance()
            ? YVQWorkbench::instance()->getAppSession(QStringLiteral("EMPLOYEE_NAME")).toString()
            : QString();
    return new YVPrtApplyAdd(
        owningWindow(), owningWindow(), mode, key,
        {{QStringLiteral("stdNo"), m_stdNo},
         {QStringLiteral("apsPrefix"), tr("P-APS-")},
         {QStringLiteral("deptPart"), m_stdNo + tr("-")},
         {QStringLiteral("stdName"), m_stdName},
         {QStringLiteral("employeeName"), employee},
         {QStringLiteral("apsStatCd"), mode == YVQRecordDialog::EditMode ? status() : QString()}});
}

void YVPrtApplyList::deletePrtApply()
{
    deleteBaseList();
}

void YVPrtApplyList::submitApply()
{
    commands()->trigger(QStringLiteral("SUBMIT"));
}

void YVPrtApplyList::openCopyWinRequest()
{
    openCopyWin();
}

void YVPrtApplyList::openCopyWin(QString apsNo)
{
    if (YVPrtApplySheetEdit *editor = YVPrtApplySheetEdit::open(owningWindow(), apsNo))
        connect(editor, &YVQRecordDialog::updatedSignal, this, &YVQRecordListPane::reloadSelecting,
                Qt::UniqueConnection);
}

void YVPrtApplyList::openSelfPrintDlg()
{
    openPrintWin();
}

namespace {

const YVQWorkflowJoin<YVPrtApplyList> joinApplications(&YVPrtApplyFamily::applyList, [] {
    return YVPrtApplyFamily::workflow({QStringLiteral("SUBMIT")});
});

} // namespace
