/*
 * Shows the organisation tree and tells the panes beside it which unit is chosen. A selected node
 * passes through announce(), which sends the same choice as three signals, while selectionOf()
 * gives it as a map. Both rely on isUnit() to tell real units from other nodes and send empty
 * texts for the latter. An optional check box supplies the flag for including lower levels.
 */
#include "YVPsnDeptTree.h"

#include "YVQToolBar.h"

#include "OrgInfo.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLayout>

namespace {
// A node counts as a unit when its number is present and equals its code: "17" with "17" is one,
// "17" with "3" is not. Two empty values match but are refused by the first test.
bool isUnit(const QVariantMap &node)
{
    const QString stdNo = node.value(QStringLiteral("stdNo")).toString();
    return !stdNo.isEmpty() && stdNo == node.value(QStringLiteral("stdCode")).toString();
}
} // namespace

YVPsnDeptTree::YVPsnDeptTree(YVQAppWinBase *owner, QWidget *parent, bool hideToolBar)
    : YVQRecordTreePane(
          owner, parent, {QStringLiteral("YVPsnDeptTree_GetTreeList"), QStringLiteral("orgInfoList")},
          QStringLiteral("psn"),
          [] {
              auto *node = new OrgInfo;
              node->setShowProperties({QStringLiteral("stdName")});
              // These are the values the functions below read from a node; one removed here would
              // reach them as empty text.
              node->setBindProperties({QStringLiteral("stdNo"), QStringLiteral("stdName"),
                                       QStringLiteral("stdCode"), QStringLiteral("stdRootNo"),
                                       QStringLiteral("orgTypeCd")});
              return node;
          },
          QStringLiteral("PSN_INFO_DEPT_STD_REFRESH"))
{
    setObjectName(QStringLiteral("psnDeptTree"));
    if (layout())
        layout()->setContentsMargins(6, 6, 6, 6);
    m_checkBox = new QCheckBox(this);
    m_checkBox->setObjectName(QStringLiteral("includeChildren"));
    // The box stays hidden until setCheckBoxText() gives it a caption.
    m_checkBox->hide();
    putBelowToolBar(m_checkBox);
    if (hideToolBar)
        toolBar()->hide();
    // The tree is read again; the answer announces the root with the new flag.
    connect(m_checkBox, &QCheckBox::clicked, this, &YVPsnDeptTree::refreshTree);
    connect(this, &YVQRecordTreePane::nodeSelected, this, &YVPsnDeptTree::announce);
}

void YVPsnDeptTree::setCheckBoxText(const QString &text)
{
    m_checkBox->setText(text);
    m_checkBox->setVisible(!text.isEmpty());
    // Clearing the caption also clears the tick, so it cannot come back when a caption is set
    // later. setChecked() does not emit clicked, so this does not reload the tree.
    if (text.isEmpty())
        m_checkBox->setChecked(false);
}

QString YVPsnDeptTree::includeFlag() const
{
    // A hidden box counts as not ticked. isHidden() is asked, not isVisible(), so the flag is also
    // right before the window is on screen.
    return !m_checkBox->isHidden() && m_checkBox->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

void YVPsnDeptTree::announce(const QVariant &node)
{
    const QVariantMap values = node.toMap();
    const QString flag = includeFlag();
    if (!isUnit(values)) {
        // Listeners are sent empty texts instead of nothing, so they can drop the unit chosen
        // before.
        emit selectedItemChangedSignal(QString(), QString());
        emit selectedorgTypeChangedSignal(QString());
        emit showChildDeptSignal(QString(), QString(), QString(), QString());
        return;
    }
    const QString stdNo = values.value(QStringLiteral("stdNo")).toString();
    const QString name = values.value(QStringLiteral("stdName")).toString();
    const QString type = values.value(QStringLiteral("orgTypeCd")).toString();
    emit selectedItemChangedSignal(stdNo, name);
    emit selectedorgTypeChangedSignal(type);
    // The order is number, flag, name, type, matching the parameters of
    // YVPsnDeptList::changeByKey(). All four are strings, so swapped arguments would still
    // compile.
    emit showChildDeptSignal(stdNo, flag, name, type);
}

bool YVPsnDeptTree::announcesLoaded(const QVariant &root) const
{
    // A root that is no unit stays chosen in silence: the panes beside keep what they show.
    return isUnit(root.toMap());
}

bool YVPsnDeptTree::choosable(const QVariant &node) const
{
    // The company at the root is a node of its own number too, but its people are filed under
    // its units.
    const QVariantMap values = node.toMap();
    return isUnit(values) && values.value(QStringLiteral("orgTypeCd")).toString() != QLatin1String("100001");
}

// The four keys are present for every node, but for one that is no unit each value is empty, even
// the flag, which is otherwise "0" or "1".
QVariantMap YVPsnDeptTree::selectionOf(const QVariant &node) const
{
    const QVariantMap values = node.toMap();
    const bool unit = isUnit(values);
    return {
        {QStringLiteral("stdNo"), unit ? values.value(QStringLiteral("stdNo")).toString() : QString()},
        {QStringLiteral("includeFlag"), unit ? includeFlag() : QString()},
        {QStringLiteral("stdName"), unit ? values.value(QStringLiteral("stdName")).toString() : QString()},
        {QStringLiteral("orgTypeCd"),
         unit ? values.value(QStringLiteral("orgTypeCd")).toString() : QString()}};
}
