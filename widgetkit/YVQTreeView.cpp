#include "YVQTreeView.h"

#include <QDebug>
#include <QKeyEvent>

YVQTreeView::YVQTreeView(QWidget *parent)
    : QTreeView(parent)
{
    setExpandsOnDoubleClick(false);
    setStyleSheet(QStringLiteral("QTreeView::item{height:20px;}"));
    connect(this, &QTreeView::clicked, this, &YVQTreeView::nodeItemClicked);
}

void YVQTreeView::keyPressEvent(QKeyEvent *event)
{
    qDebug("YVQTreeView::keyPressEvent ()>> called");
    // The generic item-view handling on purpose: the tree's own would expand and collapse on keys.
    QAbstractItemView::keyPressEvent(event);
    if (event->key() == Qt::Key_Return)
        emit clicked(currentIndex());
}

void YVQTreeView::nodeItemClicked(const QModelIndex &index)
{
    if (index.isValid())
        expand(index);
}
