/*
 * Makes a tree open its nodes on a click or on Return, and fits its minimum width to its names.
 * Return is turned into the clicked signal, so mouse and keyboard both end in nodeItemClicked().
 */
#include "YVQTreeView.h"

#include <QDebug>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QStyle>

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
    // Sent after the base class has handled the key. Without a current node the index is invalid,
    // which nodeItemClicked() ignores.
    if (event->key() == Qt::Key_Return)
        emit clicked(currentIndex());
}

void YVQTreeView::nodeItemClicked(const QModelIndex &index)
{
    if (index.isValid())
        expand(index);
}

void YVQTreeView::fitWidthToNames(int minimum, int maximum)
{
    int widest = 0;
    if (const QAbstractItemModel *tree = model()) {
        const QFontMetrics metrics(font());
        // Nodes still to be visited with the depth of their children; a list instead of recursion,
        // and the order of visits does not matter for a maximum.
        QList<QPair<QModelIndex, int>> pending = {{QModelIndex(), 0}};
        while (!pending.isEmpty()) {
            const auto [parent, depth] = pending.takeLast();
            for (int row = 0; row < tree->rowCount(parent); ++row) {
                const QModelIndex index = tree->index(row, 0, parent);
                // A third-level node (depth 2) with an indentation of 20 and a name 90 wide needs
                // 3 * 20 + 90 = 150.
                widest = qMax(widest, (depth + 1) * indentation() + metrics.horizontalAdvance(index.data().toString()));
                pending.append({index, depth + 1});
            }
        }
    }
    const int chrome = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16;
    setMinimumWidth(qBound(minimum, widest + chrome, maximum));
}
