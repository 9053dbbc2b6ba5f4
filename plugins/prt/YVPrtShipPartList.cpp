#include "YVPrtShipPartList.h"
#include "YVQFamilyRegistry.h"

#include "YVPrtApplySheetEdit.h"
#include "YVPrtShipStockFamily.h"

#include "YVQPaneRequest.h"
#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"

#include <YVQDtoRtn.h>

#include "PrtApplySheet.h"

namespace {
const QString kApply = QStringLiteral("YVPrtShipPartList_EditApplySheetOrNot");
} // namespace

YVPrtShipPartList::YVPrtShipPartList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("shipParts"), owner, parent, YVPrtShipStockFamily::stock())
{
    setObjectName(QStringLiteral("prtShipPartList"));
    if (YVQAction *apply = getToolbar()->findActionByName(QStringLiteral("EDITAPPLYLIST"))) {
        apply->setText(tr("PrtApplySheet"));
        connect(apply, &QAction::triggered, this, &YVPrtShipPartList::editApplySheetRequest);
    }
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &row) {
        emit selectItemSignal(row.value(QStringLiteral("prtNo")).toString());
    });
}

void YVPrtShipPartList::changeByStdID(QString stdNo, QString, QString, QString)
{
    follow({{QStringLiteral("stdNo"), stdNo}, {QStringLiteral("queryType"), QStringLiteral("1")}});
}

void YVPrtShipPartList::changeByShip(QString shipNo)
{
    follow({{QStringLiteral("shipNo"), shipNo}});
}

void YVPrtShipPartList::changeByWhsID(QString whsNo, QString)
{
    if (!whsNo.isEmpty())
        follow({{QStringLiteral("stdNo"), QString()}});
}

void YVPrtShipPartList::editApplySheetRequest()
{
    const QString shipNo = listParam(QStringLiteral("shipNo"));
    if (shipNo.isEmpty()) {
        const QString text = tr("Please select an ship.");
        warn(text, text);
        return;
    }
    // The server makes the sheet from the ship's settings: neither type nor quantities go along.
    requests()->send({kApply, QStringLiteral("prtApplySheet")}, family().module,
                     {{QStringLiteral("shipNo"), shipNo}}, YVQPaneRequest::Once);
}

void YVPrtShipPartList::otherReply(const QString &requestId, YVQReply *reply)
{
    if (requestId != kApply)
        return;
    if (reply->rtnStatus() != YVQReplySuccess) {
        YVQDtoRtn empty;
        YVQMessageBox::show(this, reply->rtn() ? reply->rtn() : &empty, QMessageBox::Warning, QMessageBox::Ok,
                            QMessageBox::Ok);
        return;
    }
    PrtApplySheet sheet;
    if (sheet.parse(reply->bodyData()))
        editApplySheet(sheet.getApsNo());
}

void YVPrtShipPartList::editApplySheet(QString apsNo)
{
    if (apsNo.isEmpty()) {
        const QString text = tr("Please get the applySheetNo.");
        warn(text, text);
        return;
    }
    const QString text =
        tr("Part apply sheet has finished creating,now you will edit the Part apply sheet information.");
    YVQMessageBox::show(this, tr("Information"), text, text, QMessageBox::Information, QMessageBox::Ok,
                        QMessageBox::Ok);
    YVPrtApplySheetEdit::open(owningWindow(), apsNo, YVPrtApplySheetEdit::WithLines);
}

void YVPrtShipPartList::openSelfPrintDlg()
{
    openPrintWin();
}

namespace {

const YVQFamilyJoin<YVPrtShipPartList> joinShipParts(&YVPrtShipStockFamily::stock);

} // namespace
