/*
 * Turns the current tree node into a choice of department for the warehouse list. Clicks pass
 * through selectionOf(), which blanks the values of a node that is no unit, and announce() then
 * sends the result out in three signals of growing detail. A load goes through announceLoaded(),
 * which treats a first node that is no unit differently from a click on one.
 */
#include "YVWhsTree.h"

#include "OrgInfo.h"

#include <QCheckBox>
#include <QHBoxLayout>

QMap<QString, QVariant> YVWhsTree::getSelectedDeptID()
{
    return currentNodeData().toMap();
}

namespace {
// The empty test comes first because two missing values would also compare equal. A node with
// stdNo "12" and stdCode "12" is a unit; "12" with "C1" is not, nor is a node with neither.
bool isUnit(const QVariantMap &node)
{
    const QString stdNo = node.value(QStringLiteral("stdNo")).toString();
    return !stdNo.isEmpty() && stdNo == node.value(QStringLiteral("stdCode")).toString();
}
} // namespace

YVWhsTree::YVWhsTree(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordTreePane(
          owner, parent, {QStringLiteral("YVWhsTree_GetTreeList"), QStringLiteral("orgInfoList")},
          QStringLiteral("whs"),
          [] {
              auto *node = new OrgInfo;
              node->setShowProperties({QStringLiteral("stdName")});
              // isUnit() and selectionOf() read these four names from the node. Without stdCode no
              // node would count as a unit.
              node->setBindProperties({QStringLiteral("stdNo"), QStringLiteral("stdName"),
                                       QStringLiteral("stdCode"), QStringLiteral("stdRootNo")});
              return node;
          },
          QStringLiteral("WHS_STD_REFRESH"))
{
    setObjectName(QStringLiteral("whsTree"));
    m_checkBox = new QCheckBox(this);
    m_checkBox->setObjectName(QStringLiteral("includeChildren"));
    putBelowToolBar(m_checkBox);
    // clicked fires on the user's action and not on setChecked(), so setting the box from code
    // does not reload the tree.
    connect(m_checkBox, &QCheckBox::clicked, this, &YVWhsTree::refreshTree);
    connect(this, &YVQRecordTreePane::nodeSelected, this, &YVWhsTree::announce);
}

void YVWhsTree::setCheckBoxText(const QString &text)
{
    m_checkBox->setText(text);
}

QString YVWhsTree::includeFlag() const
{
    return m_checkBox->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

// The flag is taken from the selection and not from the box, so a node that is no unit sends an
// empty flag instead of "0".
void YVWhsTree::announce(const QVariant &node)
{
    const QVariantMap values = selectionOf(node);
    const QString stdNo = values.value(QStringLiteral("stdNo")).toString();
    const QString name = values.value(QStringLiteral("stdName")).toString();
    const QString root = values.value(QStringLiteral("stdRootNo")).toString();
    emit selectedItemChangedSignal(stdNo);
    emit selectedItemChangedSignalAddName(stdNo, name, root);
    emit showChildDeptSignal(stdNo, values.value(QStringLiteral("includeFlag")).toString(), name, root);
}

// When the first node is no unit, just the signal with the name is sent, with empty texts; the
// other two stay silent.
void YVWhsTree::announceLoaded(const QVariant &first)
{
    if (isUnit(first.toMap())) {
        announceNode(first);
        return;
    }
    emit selectedItemChangedSignalAddName(QString(), QString(), QString());
}

bool YVWhsTree::choosable(const QVariant &node) const
{
    return isUnit(node.toMap());
}

// With the box ticked, a unit gives its own values and the flag "1"; any other node gives four
// empty strings. The four names are present either way.
QVariantMap YVWhsTree::selectionOf(const QVariant &node) const
{
    const QVariantMap values = node.toMap();
    const bool unit = isUnit(values);
    const auto take = [&](const char *name) {
        return unit ? values.value(QLatin1String(name)).toString() : QString();
    };
    return {{QStringLiteral("stdNo"), take("stdNo")},
            {QStringLiteral("includeFlag"), unit ? includeFlag() : QString()},
            {QStringLiteral("stdName"), take("stdName")},
            {QStringLiteral("stdRootNo"), take("stdRootNo")}};
}
