#ifndef YVQTABLEVIEW_H
#define YVQTABLEVIEW_H

#include "yvqtgui_global.h"

#include <QList>
#include <QTableView>

class QAction;

// The record table of the system: whole rows, one at a time, alternating colours, never edited in
// place. Tells its owner when it receives a model, offers its actions as context menu and treats
// Return like a click on the current row.
class YVQTGUI_EXPORT YVQTableView : public QTableView
{
    Q_OBJECT
public:
    explicit YVQTableView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    // The context menu's actions (not owned).
    void setActions(QList<QAction *> actions);

signals:
    void modelChanged(QAbstractItemModel *model);

private slots:
    // Declared before the context menu: callers know the slots in that order.
    void itemClicked(const QModelIndex &index);

protected slots:
    void contextMenuEvent(QContextMenuEvent *event) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QList<QAction *> m_actions;
};

#endif
