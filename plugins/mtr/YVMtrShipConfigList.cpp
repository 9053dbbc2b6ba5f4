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

void YVMtrShipConfigList::changeByKey(QString stdNo, QString shipNo, QString)
{
    follow({{QStringLiteral("stdNo"), stdNo}, {QStringLiteral("shipNo"), shipNo}});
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
