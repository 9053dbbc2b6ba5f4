/*
 * Sets up the generic tree pane for certificate types: the request, a node prototype and the
 * refresh name. Its node selection is turned into a signal with two numbers.
 */
#include "YVCrtTree.h"

#include "CrtCertificateType.h"

YVCrtTree::YVCrtTree(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordTreePane(
          owner, parent, {QStringLiteral("YVCrtTree_GetTreeList"), QStringLiteral("crtCertificateTypeList")},
          QStringLiteral("crt"),
          [] {
              auto *node = new CrtCertificateType;
              node->setShowProperties({QStringLiteral("stdName")});
              // These numbers travel with a node without being shown; the handler below reads them
              // by name.
              node->setBindProperties({QStringLiteral("stdNo"), QStringLiteral("stdRootNo")});
              return node;
          },
          QStringLiteral("CRT_TYPETREE_REFRESH"))
{
    setObjectName(QStringLiteral("crtTree"));
    // A node that is no map gives an empty one, hence two empty texts.
    connect(this, &YVQRecordTreePane::nodeSelected, this, [this](const QVariant &node) {
        const QVariantMap values = node.toMap();
        emit selectedItemChangedSignal(values.value(QStringLiteral("stdNo")).toString(),
                                       values.value(QStringLiteral("stdRootNo")).toString());
    });
}
