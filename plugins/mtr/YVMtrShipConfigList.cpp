#include "YVMtrShipConfigList.h"
#include "YVQFamilyRegistry.h"

#include "YVMtrApplySheetEdit.h"
#include "YVMtrShipStockFamily.h"

#include "YVQPaneRequest.h"
#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"

#include <YVQDtoRtn.h>

#include "MtrApplySheet.h"

namespace {
const QString kApply = QStringLiteral("YVMtrShipConfigList_EditApplySheetOrNot");
const QString kAll = QStringLiteral("YVMtrShipConfigList_GetAllList");
} // namespace

YVMtrShipConfigList::YVMtrShipConfigList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("shipMaterials"), owner, parent, YVMtrShipStockFamily::stock())
{
    setObjectName(QStringLiteral("mtrShipConfigList"));
    if (YVQAction *apply = getToolbar()->findActionByName(QStringLiteral("EDITAPPLYLIST"))) {
        apply->setText(tr("EditApplySheet"));
        connect(apply, &QAction::triggered, this, &YVMtrShipConfigList::editApplySheetRequest);
    }
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &row) {
        emit selectItemSignal(row.value(QStringLiteral("materialInfoNo")).toString());
    });
}

void YVMtrShipConfigList::changeByKey(QString stdNo, QString shipNo, QString stdRootNo)
{
    m_rootNo = stdRootNo;
    follow({{QStringLiteral("stdNo"), stdNo}, {QStringLiteral("shipNo"), shipNo}});
}

// The tree's root holds every material: its stock is the ship's whole stock, asked for by ship alone.
void YVMtrShipConfigList::sendRequest(QString requestId, QMap<QString, QString> params)
{
    if (requestId == family().listGet.id) {
        const bool whole = !m_rootNo.isEmpty() && params.value(QStringLiteral("stdNo")) == m_rootNo;
        m_listedBy = whole ? kAll : requestId;
        if (whole) {
            params.remove(QStringLiteral("stdNo"));
            requests()->send({kAll, family().listGet.listKey}, family().module, params);
            return;
        }
    }
    YVQRecordListPane::sendRequest(requestId, params);
}

void YVMtrShipConfigList::reply(QString requestId, YVQReply *reply)
{
    // Of the two ways of reading the list, only the answer of the one asked for last is shown.
    if (requestId == kAll || requestId == family().listGet.id) {
        if (requestId != m_listedBy) {
            requests()->accept(requestId, reply);
            return;
        }
        if (requestId == kAll) {
            if (requests()->accept(requestId, reply))
                getListReply(reply);
            return;
        }
    }
    YVQRecordListPane::reply(requestId, reply);
}

void YVMtrShipConfigList::changeByWhsID(QString whsNo, QString)
{
    if (!whsNo.isEmpty())
        follow({{QStringLiteral("stdNo"), QString()}});
}

void YVMtrShipConfigList::editApplySheetRequest()
{
    const QString shipNo = listParam(QStringLiteral("shipNo"));
    if (shipNo.isEmpty()) {
        const QString text = tr("Please select a ship.");
        warn(text, text);
        return;
    }
    requests()->send({kApply, QStringLiteral("mtrApplySheet")}, family().module,
                     {{QStringLiteral("shipNo"), shipNo}}, YVQPaneRequest::Once);
}

void YVMtrShipConfigList::otherReply(const QString &requestId, YVQReply *reply)
{
    if (requestId != kApply)
        return;
    if (reply->rtnStatus() != YVQReplySuccess) {
        YVQDtoRtn empty;
        YVQMessageBox::show(this, reply->rtn() ? reply->rtn() : &empty, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        return;
    }
    MtrApplySheet sheet;
    if (sheet.parse(reply->bodyData()))
        editApplySheet(sheet.getApsNo());
}

void YVMtrShipConfigList::editApplySheet(QString apsNo)
{
    if (apsNo.isEmpty()) {
        const QString text = tr("Please get the apply sheet no.");
        warn(text, text);
        return;
    }
    const QString text =
        tr("Mtr. apply sheet has finished creating,now you will edit the material apply sheet information.");
    YVQMessageBox::show(this, tr("Information"), text, text, QMessageBox::Information, QMessageBox::Ok,
                        QMessageBox::Ok);
    YVMtrApplySheetEdit::open(owningWindow(), apsNo, YVMtrApplySheetEdit::WithLines);
}

void YVMtrShipConfigList::openSelfPrintDlg()
{
    openPrintWin();
}

namespace {

const YVQFamilyJoin<YVMtrShipConfigList> joinShipMaterials(&YVMtrShipStockFamily::stock);

} // namespace
