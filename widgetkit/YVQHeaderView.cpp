/*
 * Lets Qt fill in the style option first, then resets the arrow from the header's sort order.
 */
#include "YVQHeaderView.h"

#include <QStyleOptionHeader>

YVQHeaderView::YVQHeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
    // A plain QHeaderView ignores clicks by default, so a header put into a table must enable them
    // itself.
    setSectionsClickable(true);
    setHighlightSections(true);
}

void YVQHeaderView::initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    if (option->sortIndicator == QStyleOptionHeader::None)
        return;
    option->sortIndicator = sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortUp
                                                                        : QStyleOptionHeader::SortDown;
}
