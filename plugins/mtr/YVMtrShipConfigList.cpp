/*
 * Lists a ship's stock for the node chosen in the tree and describes how an apply sheet is made
 * from it. changeByKey() notes the tree's root and passes node and ship on; sendRequest() then
 * reads by node, or by ship alone at the root. reply() lets through only the kind of answer noted
 * in m_listedBy.
 */
#include "YVMtrShipConfigList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVMtrApplySheetEdit.h"
#include "YVMtrShipStockFamily.h"

#include "YVQPaneRequest.h"

#include "MtrApplySheet.h"

namespace {

const QString kAll = QStringLiteral("YVMtrShipConfigList_GetAllList");

YVQShipStockList::Spec sheetFromStock()
{
    YVQShipStockList::Spec s;
    s.makeSheet = {QStringLiteral("YVMtrShipConfigList_EditApplySheetOrNot"), QStringLiteral("mtrApplySheet")};
    s.sheetRecord = [] { return new MtrApplySheet; };
    s.itemProperty = QStringLiteral("materialInfoNo");
    s.action = QT_TRANSLATE_NOOP("YVQShipStock", "EditApplySheet");
    s.selectShip = QT_TRANSLATE_NOOP("YVQShipStock", "Please select a ship.");
    s.noSheet = QT_TRANSLATE_NOOP("YVQShipStock", "Please get the apply sheet no.");
    s.made = QT_TRANSLATE_NOOP(
        "YVQShipStock",
        "Mtr. apply sheet has finished creating,now you will edit the material apply sheet information.");
    s.openEditor = [](YVQAppWinBase *owner, const QString &apsNo) {
        YVMtrApplySheetEdit::open(owner, apsNo, YVMtrApplySheetEdit::WithLines);
    };
    return s;
}

} // namespace

YVMtrShipConfigList::YVMtrShipConfigList(YVQAppWinBase *owner, QWidget *parent)
    : YVQShipStockList(staticMetaObject, QStringLiteral("shipMaterials"), owner, parent,
                       YVMtrShipStockFamily::stock(), sheetFromStock())
{
    setObjectName(QStringLiteral("mtrShipConfigList"));
}

void YVMtrShipConfigList::changeByKey(QString stdNo, QString shipNo, QString stdRootNo)
{
    // Set before follow(), which may lead to a list request at once: sendRequest() compares the
    // node with this root.
    m_rootNo = stdRootNo;
    follow({{QStringLiteral("stdNo"), stdNo}, {QStringLiteral("shipNo"), shipNo}});
}

// The tree's root holds every material: its stock is the ship's whole stock, asked for by ship alone.
void YVMtrShipConfigList::sendRequest(QString requestId, QMap<QString, QString> params)
{
    if (requestId == family().listGet.id) {
        // With root 1, node 1 on ship 7 is sent as kAll with shipNo 7 only, while node 12 keeps
        // the request by node. An empty root doesn't count, or an empty node would match it and
        // fetch the whole stock.
        const bool whole = !m_rootNo.isEmpty() && params.value(QStringLiteral("stdNo")) == m_rootNo;
        // Noted before sending and only for list requests, so other requests leave the choice in
        // reply() alone.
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
        // After a click on the root and then on node 12, a late kAll answer still passes through
        // accept() but isn't listed.
        if (requestId != m_listedBy) {
            requests()->accept(requestId, reply);
            return;
        }
        // kAll is not the family's listGet id, so its answer is handed to getListReply() here, and
        // only if accept() agrees.
        if (requestId == kAll) {
            if (requests()->accept(requestId, reply))
                getListReply(reply);
            return;
        }
    }
    YVQRecordListPane::reply(requestId, reply);
}

namespace {

const YVQFamilyJoin<YVMtrShipConfigList> joinShipMaterials(&YVMtrShipStockFamily::stock);

} // namespace
