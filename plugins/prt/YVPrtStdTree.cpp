/*
 * Loads the organisation tree and tells the panes beside it which department is chosen. A selected
 * node goes through announce(), which sends two signals, while selectionOf() gives the same values
 * as a map. Both ask choosable() whether the node is a department and includeFlag() for the check
 * box, so signals and map agree.
 */
#include "YVPrtStdTree.h"

#include "OrgInfo.h"

#include <QCheckBox>
#include <QHBoxLayout>

YVPrtStdTree::YVPrtStdTree(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordTreePane(
          owner, parent, {QStringLiteral("YVPrtStdTree_GetTreeList"), QStringLiteral("orgInfoList")},
          QStringLiteral("prt"),
          [] {
              auto *node = new OrgInfo;
              node->setShowProperties({QStringLiteral("stdName")});
              // These are the values choosable(), announce() and selectionOf() read back from a
              // node. Without stdCode, for example, no node would pass as a department.
              node->setBindProperties({QStringLiteral("stdNo"), QStringLiteral("stdName"),
                                       QStringLiteral("stdCode"), QStringLiteral("stdRootNo")});
              return node;
          },
          QStringLiteral("COMBINATION_STD_REFRESH"))
{
    setObjectName(QStringLiteral("prtStdTree"));
    // choosable() decides which node qualifies, so after a load the tree opens on a department and
    // not on the company above it.
    setOpensOnFirstChoosable(true);
    setChoiceNotices(tr("Choose a department: a company, fleet or ship is none."),
                     tr("There is no department yet: departments are made in Crew Management: "
                        "Organization."));
    m_checkBox = new QCheckBox(this);
    m_checkBox->setObjectName(QStringLiteral("includeChildren"));
    // Hidden until setCheckBoxText() gives it a caption; until then the flag is "0".
    m_checkBox->hide();
    putBelowToolBar(m_checkBox);
    // The tree is read again; the answer announces the root with the new flag.
    connect(m_checkBox, &QCheckBox::clicked, this, &YVPrtStdTree::refreshTree);
    connect(this, &YVQRecordTreePane::nodeSelected, this, &YVPrtStdTree::announce);
}

void YVPrtStdTree::setCheckBoxText(const QString &text)
{
    m_checkBox->setText(text);
    m_checkBox->setVisible(!text.isEmpty());
    // A tick left on a hidden box would come back into force as soon as a caption shows the box
    // again.
    if (text.isEmpty())
        m_checkBox->setChecked(false);
}

QString YVPrtStdTree::includeFlag() const
{
    // isVisibleTo(this) asks only whether the box itself is hidden within the tree. isVisible()
    // would be false while the window is not yet on screen, and a ticked box would then be
    // reported as "0".
    return m_checkBox->isVisibleTo(this) && m_checkBox->isChecked() ? QStringLiteral("1")
                                                                    : QStringLiteral("0");
}

void YVPrtStdTree::announce(const QVariant &node)
{
    const QVariantMap values = node.toMap();
    const QString flag = includeFlag();
    const QString stdNo = values.value(QStringLiteral("stdNo")).toString();
    if (choosable(node)) {
        emit selectedItemChangedSignal(stdNo, flag);
        emit selectedItemChangedSignalAddName(stdNo, flag, values.value(QStringLiteral("stdName")).toString(),
                                              values.value(QStringLiteral("stdRootNo")).toString());
        return;
    }
    // Both signals go out for other nodes too, so a listener clears whichever of the two it uses.
    // The flag keeps its real value.
    emit selectedItemChangedSignal(QString(), flag);
    emit selectedItemChangedSignalAddName(QString(), flag, QString(), QString());
}

bool YVPrtStdTree::choosable(const QVariant &node) const
{
    const QVariantMap values = node.toMap();
    const QString stdNo = values.value(QStringLiteral("stdNo")).toString();
    // A node with stdNo "12" and stdCode "12" is a department, one with stdCode "A1" is not. The
    // empty check is needed because a node with neither value would otherwise compare as equal.
    return !stdNo.isEmpty() && stdNo == values.value(QStringLiteral("stdCode")).toString();
}

QVariantMap YVPrtStdTree::selectionOf(const QVariant &node) const
{
    const QVariantMap values = node.toMap();
    const QString stdNo = values.value(QStringLiteral("stdNo")).toString();
    const bool department = choosable(node);
    // All four keys are present for every node; for one that is no department the values are empty
    // apart from includeFlag, so a follower overwrites its old department.
    return {{QStringLiteral("stdNo"), department ? stdNo : QString()},
            {QStringLiteral("includeFlag"), includeFlag()},
            {QStringLiteral("stdName"),
             department ? values.value(QStringLiteral("stdName")).toString() : QString()},
            {QStringLiteral("stdRootNo"),
             department ? values.value(QStringLiteral("stdRootNo")).toString() : QString()}};
}
