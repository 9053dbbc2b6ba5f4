#ifndef YVQTREEVIEW_H
#define YVQTREEVIEW_H

#include "yvqtgui_global.h"

#include <QTreeView>

// Tree of the system: rows 20 pixels high, a single click expands a node (never collapses it), and
// Return acts like a click on the current node.
class YVQTGUI_EXPORT YVQTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit YVQTreeView(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void nodeItemClicked(const QModelIndex &index);
};

#endif
