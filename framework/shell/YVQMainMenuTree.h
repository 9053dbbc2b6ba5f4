#ifndef YVQMAINMENUTREE_H
#define YVQMAINMENUTREE_H

#include <QDomNode>
#include <QTreeWidget>

class YVQMainActionManager;

// "Business Navigation": the server's menu of the user as a tree. A leaf that stands for an
// action holds the action's name under the role Qt::UserRole + 1 of column 0 and shows the action
// file's caption; a double-click opens the action's window.
class YVQMainMenuTree : public QTreeWidget
{
    Q_OBJECT
public:
    static constexpr int ActionNameRole = Qt::UserRole + 1;

    YVQMainMenuTree(YVQMainActionManager *actions, QWidget *parent);

    // Empties the tree and makes a new root item. (Not named reset(): that is the item view's
    // own virtual slot, which the model calls whenever the tree is cleared.)
    void resetTree();
    // False when the text is not a menu; the tree then holds only its root item.
    bool loadMenu(const QString &text);
    bool buildTree(const QDomNode &node, QTreeWidgetItem *parent);
    QTreeWidgetItem *rootItem() const;

private slots:
    void itemDoubleClickedSlot(QTreeWidgetItem *item, int column);
    void itemClickedSlot(QTreeWidgetItem *item, int column);

private:
    void makeRoot();

    YVQMainActionManager *m_actions = nullptr;
    QTreeWidgetItem *m_root = nullptr;
};

#endif
