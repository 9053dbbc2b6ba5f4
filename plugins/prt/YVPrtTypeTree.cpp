/*
 * Loads the part type tree and turns each selected node into one signal with the type's number,
 * code and root. The part ship setting window links that signal to its list. Unlike YVPrtStdTree,
 * it announces every node with its own values, the root included.
 */
#include "YVPrtTypeTree.h"

#include "PrtType.h"

#include "YVQToolBar.h"

YVPrtTypeTree::YVPrtTypeTree(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordTreePane(
          owner, parent, {QStringLiteral("YVPrtTypeList_GetPrtTypeList"), QStringLiteral("prtTypeList")},
          QStringLiteral("prt"),
          [] {
              auto *node = new PrtType;
              node->setShowProperties({QStringLiteral("stdName")});
              // announce() reads these three back from the node; stdName is only shown.
              node->setBindProperties(
                  {QStringLiteral("stdNo"), QStringLiteral("stdCode"), QStringLiteral("stdRootNo")});
              return node;
          },
          QStringLiteral("PRT_TYPETREE_REFRESH"))
{
    setObjectName(QStringLiteral("prtTypeTree"));
    connect(this, &YVQRecordTreePane::nodeSelected, this, &YVPrtTypeTree::announce);
}

QWidget *YVPrtTypeTree::getToolBar() const
{
    return toolBar();
}

void YVPrtTypeTree::announce(const QVariant &node)
{
    const QVariantMap values = node.toMap();
    // The second argument is the include flag. It is empty because this tree has no check box, but
    // it has to be sent to keep code and root in their places.
    emit selectedItemChangedSignalThree(values.value(QStringLiteral("stdNo")).toString(), QString(),
                                        values.value(QStringLiteral("stdCode")).toString(),
                                        values.value(QStringLiteral("stdRootNo")).toString());
}
