/*
 * Shows a standard tree with an extra check box and announces the current node together with the
 * state of that box. Node clicks, clicks on the box and changeChildStatus() all end in announce(),
 * so listeners get the same four values whichever one changed.
 */
#include "YVPrtCwbtTree.h"

#include "EquIndustryStd.h"

#include <QCheckBox>
#include <QHBoxLayout>

YVPrtCwbtTree::YVPrtCwbtTree(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordTreePane(
          owner, parent,
          {QStringLiteral("YVEquCwbtTree_GetStandardTreeList"), QStringLiteral("equIndustryStdList")},
          QStringLiteral("equ"),
          [] {
              auto *node = new EquIndustryStd;
              node->setShowProperties({QStringLiteral("stdName")});
              // announce() reads these three properties from the node's data; one left out here
              // would be sent as an empty string.
              node->setBindProperties(
                  {QStringLiteral("stdNo"), QStringLiteral("stdCode"), QStringLiteral("stdRootNo")});
              return node;
          },
          QStringLiteral("COMBINATION_STANDARD_CWBT_REFRESH"))
{
    m_checkBox = new QCheckBox(tr("Include Child Part"), this);
    toolBarRow()->insertWidget(0, m_checkBox);
    // The box is followed through clicked(), which Qt emits for a user's click but not for
    // setChecked().
    connect(this, &YVQRecordTreePane::nodeSelected, this, &YVPrtCwbtTree::announce);
    // A change of the flag is announced with the node now current.
    connect(m_checkBox, &QCheckBox::clicked, this, [this] { announce(currentNodeData()); });
}

void YVPrtCwbtTree::announce(const QVariant &node)
{
    // Data that holds no map gives an empty one, so the signal still goes out, with empty strings
    // around the flag.
    const QVariantMap values = node.toMap();
    emit selectedItemChangedSignalThree(values.value(QStringLiteral("stdNo")).toString(),
                                        m_checkBox->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                                        values.value(QStringLiteral("stdCode")).toString(),
                                        values.value(QStringLiteral("stdRootNo")).toString());
}

void YVPrtCwbtTree::changeChildStatus()
{
    announce(currentNodeData());
}
