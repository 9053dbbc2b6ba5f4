#ifndef YVQTABLEVIEW_H
#define YVQTABLEVIEW_H

#include "yvqtgui_global.h"

#include <QList>
#include <QTableView>

class QAction;
class QTimer;

// The record table of the system: whole rows, one at a time, alternating colours, never edited in
// place. Tells its owner when it receives a model, offers its actions as context menu and treats
// Return like a click on the current row.
class YVQTGUI_EXPORT YVQTableView : public QTableView
{
    Q_OBJECT
public:
    explicit YVQTableView(QWidget *parent = nullptr);
    // How many rows a column fitted to its texts reads besides those on show.
    static constexpr int RowsMeasured = 100;

    void setModel(QAbstractItemModel *model) override;
    // The context menu's actions (not owned).
    void setActions(QList<QAction *> actions);

    // Long texts wrap within their columns and each row is as high as its text needs. The heights
    // are worked out for the rows on show only, again as rows come into view and whenever columns,
    // rows or the model change, so that a list of any length costs what its viewport shows.
    void setRowsFitText(bool on);
    bool rowsFitText() const;

signals:
    // A model set on the table; a list view that shows its records through a filter also gives
    // each new data model under it.
    void modelChanged(QAbstractItemModel *model);

private slots:
    // Declared before the context menu: callers know the slots in that order.
    void itemClicked(const QModelIndex &index);

protected slots:
    void contextMenuEvent(QContextMenuEvent *event) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The rows on show fitted to their text, once the event loop comes round.
    void watchModel();
    void fitShownRowsSoon();
    void fitShownRows();

    QList<QAction *> m_actions;
    QTimer *m_fitRows = nullptr;
};

#endif
