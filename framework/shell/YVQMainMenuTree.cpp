/*
 * Shows the menu text as a navigation tree under one fixed root item. Loading walks the nested
 * elements by the same rules as the menu and stores the action's name in each leaf whose action is
 * known. A double-click reads that name back and lets the action manager run the action. Loading
 * adds to what is there, so a reload needs resetTree first.
 */
#include "YVQMainMenuTree.h"

#include "YVQMainAction.h"
#include "YVQMainActionManager.h"
#include "YVQMainMenuText_p.h"

using namespace YVQMainMenuText;

YVQMainMenuTree::YVQMainMenuTree(YVQMainActionManager *actions, QWidget *parent)
    : QTreeWidget(parent)
    , m_actions(actions)
{
    makeRoot();
    connect(this, &QTreeWidget::itemDoubleClicked, this, &YVQMainMenuTree::itemDoubleClickedSlot);
    connect(this, &QTreeWidget::itemClicked, this, &YVQMainMenuTree::itemClickedSlot);
}

void YVQMainMenuTree::makeRoot()
{
    m_root = new QTreeWidgetItem(this, QStringList(tr("Business Navigation")));
    m_root->setExpanded(true);
    setExpandsOnDoubleClick(true);
    setStyleSheet(QStringLiteral("QTreeWidget::item{height:20px;}"));
    setHeaderHidden(true);
}

void YVQMainMenuTree::resetTree()
{
    // clear() deletes the root item as well, so m_root is invalid until makeRoot has set it again.
    clear();
    makeRoot();
}

QTreeWidgetItem *YVQMainMenuTree::rootItem() const
{
    return m_root;
}

bool YVQMainMenuTree::loadMenu(const QString &text)
{
    QDomDocument doc;
    const QDomElement root = menuRoot(text, doc);
    if (root.isNull())
        return false;
    // The text's root element is no item, so its children hang directly below m_root.
    return buildTree(root, m_root);
}

bool YVQMainMenuTree::buildTree(const QDomNode &node, QTreeWidgetItem *parent)
{
    for (QDomElement e = node.toElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.attribute(QStringLiteral("name")).isEmpty())
            return false;
        QTreeWidgetItem *current = parent;
        if (isItem(e)) {
            const QString caption = e.attribute(QStringLiteral("caption"));
            if (e.hasChildNodes()) {
                current = new QTreeWidgetItem(parent, QStringList(caption));
            } else if (isEntryType(e)) {
                const QString action = e.attribute(QStringLiteral("action"));
                if (YVQMainAction *known = m_actions ? m_actions->findAction(action) : nullptr) {
                    QTreeWidgetItem *leaf = new QTreeWidgetItem(parent, QStringList(known->text()));
                    leaf->setData(0, ActionNameRole, action);
                } else {
                    // Without the role data a double-click looks up an empty name, finds no action
                    // and does nothing.
                    new QTreeWidgetItem(parent, QStringList(caption));
                }
            }
        }
        buildTree(e.firstChildElement(), current);
    }
    return true;
}

void YVQMainMenuTree::itemDoubleClickedSlot(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (!item || !m_actions)
        return;
    if (YVQMainAction *action = m_actions->findAction(item->data(0, ActionNameRole).toString()))
        m_actions->executeAction(action);
}

void YVQMainMenuTree::itemClickedSlot(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    if (item)
        item->setExpanded(true);
}
