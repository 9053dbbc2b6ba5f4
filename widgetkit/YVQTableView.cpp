#include "YVQTableView.h"

#include "YVQHeaderView.h"

#include <QCursor>
#include <QDebug>
#include <QKeyEvent>
#include <QMenu>

YVQTableView::YVQTableView(QWidget *parent)
    : QTableView(parent)
{
    setHorizontalHeader(new YVQHeaderView(Qt::Horizontal, this));
    setAlternatingRowColors(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTableView::clicked, this, &YVQTableView::itemClicked);
}

void YVQTableView::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    emit modelChanged(model);
}

void YVQTableView::setActions(QList<QAction *> actions)
{
    m_actions = actions;
}

void YVQTableView::contextMenuEvent(QContextMenuEvent *)
{
    QMenu *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(m_actions);
    menu->popup(QCursor::pos());
}

void YVQTableView::keyPressEvent(QKeyEvent *event)
{
    qDebug("YVQTableView::keyPressEvent ()>> called");
    QAbstractItemView::keyPressEvent(event);
    qDebug("a = %d", event->key());
    if (event->key() == Qt::Key_Return)
        emit clicked(currentIndex());
}

void YVQTableView::itemClicked(const QModelIndex &) {}
