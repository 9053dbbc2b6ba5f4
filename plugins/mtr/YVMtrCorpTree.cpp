/*
 * Loads the material standard tree and announces a chosen node together with the ship number kept
 * in m_shipNo. The base class's nodeSelected signal leads to announce(), while selectionOf()
 * builds the same three values as a map for the pane's selection source. Both read the node's
 * data, and the ship stays empty until getShipID() is called.
 */
#include "YVMtrCorpTree.h"

#include "YVQToolBar.h"

#include "MtrCorpMaterialStd.h"

YVMtrCorpTree::YVMtrCorpTree(YVQAppWinBase *owner, QWidget *parent, bool showToolbar)
    : YVQRecordTreePane(
          owner, parent,
          {QStringLiteral("YVMtrCorpTree_GetMtrCorpTreeList"), QStringLiteral("mtrCorpMaterialStdList")},
          QStringLiteral("mtr"),
          [] {
              auto *node = new MtrCorpMaterialStd;
              // These are the names announce() and selectionOf() look up in the node's data.
              node->setBindProperties({QStringLiteral("stdNo"), QStringLiteral("stdRootNo")});
              return node;
          },
          QStringLiteral("MTR_IMPA_REFRESH"))
{
    setObjectName(QStringLiteral("mtrCorpTree"));
    if (!showToolbar)
        toolBar()->hide();
    connect(this, &YVQRecordTreePane::nodeSelected, this, &YVMtrCorpTree::announce);
}

void YVMtrCorpTree::getShipID(QString shipID, QString)
{
    // Stored before the node is announced again, since the announcement reads m_shipNo; the other
    // order would send the previous ship.
    m_shipNo = shipID;
    announceNode(currentNodeData());
}

QVariantMap YVMtrCorpTree::selectionOf(const QVariant &node) const
{
    const QVariantMap values = node.toMap();
    return {{QStringLiteral("stdNo"), values.value(QStringLiteral("stdNo")).toString()},
            {QStringLiteral("shipNo"), m_shipNo},
            {QStringLiteral("stdRootNo"), values.value(QStringLiteral("stdRootNo")).toString()}};
}

void YVMtrCorpTree::announce(const QVariant &node)
{
    const QVariantMap values = node.toMap();
    emit selectedItemChangedSignal(values.value(QStringLiteral("stdNo")).toString(), m_shipNo,
                                   values.value(QStringLiteral("stdRootNo")).toString());
}
