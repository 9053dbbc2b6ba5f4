#include "YVCrtInfoList.h"

#include "YVCrtInfoAdd.h"

#include "YVQPaneRequest.h"
#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"

#include "CrtCompleteInfo.h"

#include <YVQDtoRtn.h>

namespace {
const QString kValidStatus = QStringLiteral("100001");
const QString kInvalidStatus = QStringLiteral("100002");
const YVQRequestSpec kInvalidate{QStringLiteral("YVCrtInfoList_InvalidCrt")};
} // namespace

YVQRecordFamily YVCrtInfoList::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("crt");
    f.rightsWindow = QStringLiteral("CRT_INFO");
    f.rightsPane = QStringLiteral("NORMALCERTIFICATELIST");
    f.record = [] {
        return new CrtCompleteInfo;
    };
    f.keyProperty = QStringLiteral("crtNo");
    f.bound = {QStringLiteral("stdName"), QStringLiteral("crtStatusNo")};
    f.columns = {
        YVQColumnSpec("crtCd", QT_TRANSLATE_NOOP("YVCrtInfoList", "Crt.Code")).wide(80),
        YVQColumnSpec("crtName", QT_TRANSLATE_NOOP("YVCrtInfoList", "Crt.Name")).wide(120),
        YVQColumnSpec("crtCharge", QT_TRANSLATE_NOOP("YVCrtInfoList", "Crt.Charge")).wide(100),
        YVQColumnSpec("crtProvideOrgName", QT_TRANSLATE_NOOP("YVCrtInfoList", "Provide Organization"))
            .wide(120),
        YVQColumnSpec("crtOwnerName", QT_TRANSLATE_NOOP("YVCrtInfoList", "crt Owner Name")).wide(100),
        YVQColumnSpec("crtLastInspDate", QT_TRANSLATE_NOOP("YVCrtInfoList", "LastInspDate")).wide(100),
        YVQColumnSpec("crtStatusName", QT_TRANSLATE_NOOP("YVCrtInfoList", "Crt.Status"))};
    f.toolbar = {QStringLiteral("INVALID"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_ADD"),
                 QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // The type chosen in the tree.
    f.upstreamParams = {QStringLiteral("stdNo")};
    f.listGet = {QStringLiteral("YVCrtInfoList_GetCrtList"), QStringLiteral("crtCompleteInfoList")};
    f.listDelete = {QStringLiteral("YVCrtInfoList_DelCrt")};
    f.selectToEdit = QT_TRANSLATE_NOOP("YVCrtInfoList", "Please select a certificate to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVCrtInfoList", "Please select a certificate to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVCrtInfoList", "Are you sure to delete a certificate? ");
    f.deleted = QT_TRANSLATE_NOOP("YVCrtInfoList", "A certificate has been deleted successfully.");
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

YVCrtInfoList::YVCrtInfoList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("certificates"), owner, parent, family())
{
    setObjectName(QStringLiteral("crtInfoList"));
    getToolbar()->setEnabled(false);
    if (YVQAction *invalid = getToolbar()->findActionByName(QStringLiteral("INVALID"))) {
        invalid->setText(tr("Invalid"));
        connect(invalid, &QAction::triggered, this, &YVCrtInfoList::invalidCrt);
    }
}

void YVCrtInfoList::openAddWin()
{
    // A certificate is filed under a type: without one there is nothing to add to.
    if (listParam(QStringLiteral("stdNo")).isEmpty()) {
        const QString text = tr("Please choose a certificate type first.");
        warn(text, text);
        return;
    }
    YVQRecordListPane::openAddWin();
}

YVQRecordDialog *YVCrtInfoList::createDialog(int mode, const QString &key)
{
    if (!owningWindow())
        return nullptr;
    return new YVCrtInfoAdd(owningWindow(), owningWindow(), mode,
                            mode == YVCrtInfoAdd::Add ? listParam(QStringLiteral("stdNo")) : key);
}

void YVCrtInfoList::invalidCrt()
{
    const QMap<QString, QVariant> row = getCurrentRowData();
    const QString crtNo = row.value(QStringLiteral("crtNo")).toString();
    const QString status = row.value(QStringLiteral("crtStatusNo")).toString();
    QString refusal;
    if (crtNo.isEmpty())
        refusal = tr("Please select a certificate to invalid.");
    else if (status == kInvalidStatus)
        refusal = tr("This certificate has already been  invalid.you can not invalid again.");
    else if (status != kValidStatus)
        refusal = tr("Only a valid certificate can be made invalid.");
    if (!refusal.isEmpty()) {
        warn(refusal, refusal);
        return;
    }
    if (YVQMessageBox::question(this, tr("Confirm"), tr("Are you sure to invalid a certificate? "),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    m_invalidating = crtNo;
    requests()->send(kInvalidate, QStringLiteral("crt"), {{QStringLiteral("crtNo"), crtNo}},
                     YVQPaneRequest::Once);
}

void YVCrtInfoList::otherReply(const QString &requestId, YVQReply *reply)
{
    if (requestId != kInvalidate.id)
        return;
    if (reply->rtnStatus() != YVQReplySuccess) {
        YVQDtoRtn empty;
        YVQMessageBox::show(this, reply->rtn() ? reply->rtn() : &empty, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        return;
    }
    const QString done = tr("A certificate has been Invalid successfully.");
    YVQMessageBox::show(this, tr("Information"), done, done, QMessageBox::Information, QMessageBox::Ok,
                        QMessageBox::Ok);
    reloadSelecting(m_invalidating, 3);
}
