/*
 * Places items from left to right at their size hints and starts a new row when the width runs
 * out. One routine, place(), both measures and moves: heightForWidth() runs it without moving
 * anything to learn the height, and setGeometry() runs it again to position the items, so both
 * follow the same wrapping rule. Items that report themselves empty take no room in either pass.
 */
#include "YVQFlowLayout.h"

#include <QWidget>

YVQFlowLayout::YVQFlowLayout(QWidget *parent)
    : QLayout(parent)
{}

YVQFlowLayout::~YVQFlowLayout()
{
    // QLayout leaves the items to its subclass, so they are freed here. takeAt(0) gives null once
    // the list is empty, which ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void YVQFlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

int YVQFlowLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem *YVQFlowLayout::itemAt(int index) const
{
    // An index out of range gives null rather than an assertion; Qt walks a layout's items until
    // it meets that null.
    return m_items.value(index);
}

QLayoutItem *YVQFlowLayout::takeAt(int index)
{
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations YVQFlowLayout::expandingDirections() const
{
    return {};
}

bool YVQFlowLayout::hasHeightForWidth() const
{
    return true;
}

int YVQFlowLayout::heightForWidth(int width) const
{
    // A height of 0 will do for measuring, because place() reads the left, right and top edges and
    // never the bottom one.
    return place(QRect(0, 0, width, 0), false);
}

// As narrow as the widest item: no item is ever cut.
QSize YVQFlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : m_items) {
        if (!item->isEmpty())
            size = size.expandedTo(item->sizeHint());
    }
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

// Every item on one row.
QSize YVQFlowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        width += (width > 0 ? gap() : 0) + item->sizeHint().width();
        height = qMax(height, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

int YVQFlowLayout::gap() const
{
    return qMax(0, spacing());
}

// Given more height than its rows take, they stand in the middle of it, as a row of widgets would.
void YVQFlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    // Both heights include the margins. With 60 given and 40 needed, 20 are spare and the rows
    // start 10 lower; when the rows need more than is given, the shift is held at 0 so that they
    // never start above the rectangle.
    const int spare = rect.height() - heightForWidth(rect.width());
    place(rect.adjusted(0, qMax(0, spare / 2), 0, 0), true);
}

int YVQFlowLayout::place(const QRect &rect, bool move) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint();
        // QRect::right() is the last pixel inside, hence the + 1. In an area 100 wide starting at
        // 0 with a gap of 5, an item of 60 and one of 35 end at exactly 100 and share the row,
        // while 36 would wrap. The first item of a row stays there even when it is too wide,
        // otherwise an empty row would be left above it.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            x = area.x();
            y += rowHeight + gap();
            rowHeight = 0;
        }
        if (move)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + gap();
        rowHeight = qMax(rowHeight, size.height());
    }
    // The top margin is already in y, which started at the inner area, so only the bottom one is
    // added.
    const QMargins m = contentsMargins();
    return y + rowHeight - rect.y() + m.bottom();
}
