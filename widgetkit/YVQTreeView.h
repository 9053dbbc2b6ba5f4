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

    // Sets the minimum width to what every node name needs at its depth, expanded or not, within
    // [minimum, maximum], so the pane beside the tree gives way rather than cut the names.
    void fitWidthToNames(int minimum, int maximum);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void nodeItemClicked(const QModelIndex &index);
};

#endif
