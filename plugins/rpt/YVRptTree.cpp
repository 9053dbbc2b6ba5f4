/*
 * Sets up the record tree pane with the report tree's request, node type and refresh key, and
 * passes a chosen node on as its report number.
 */
#include "YVRptTree.h"

#include "YVQDtoModel.h"
#include "YVQRecordFamily.h"
#include "YVQTreeView.h"

#include "EquIndustryStd.h"

YVRptTree::YVRptTree(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordTreePane(
          owner, parent,
          YVQRequestSpec(QStringLiteral("YVSysGetRptTree_GetRptTree"), QStringLiteral("authUiResourceList")),
          QStringLiteral("rpt"),
          [] {
              auto *node = new EquIndustryStd;
              node->setKeyProperty(QStringLiteral("stdNo"));
              node->setShowProperties({QStringLiteral("stdName")});
              return node;
          },
          QStringLiteral("RPT_SYSTEM_TREE_REFRESH"))
{
    setObjectName(QStringLiteral("YVRptTree"));
    // The base pane reports the node as a variant; listeners here get it as text.
    connect(this, &YVQRecordTreePane::nodeSelected, this,
            [this](const QVariant &node) { emit selectedItemChangedSignal(node.toString()); });
}

void YVRptTree::nodeItemClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // Moves the selection first, so a call from code also highlights the node, as a click would.
    treeView()->setCurrentIndex(index);
    YVQRecordTreePane::nodeItemClicked(index);
}
