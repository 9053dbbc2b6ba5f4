#ifndef YVQHEADERVIEW_H
#define YVQHEADERVIEW_H

#include "yvqtgui_global.h"

#include <QHeaderView>

// The header of the kit's tables: its sort arrow points the way the rows go, up for rising values
// and down for falling ones (Qt's own header draws them the other way round on this platform).
class YVQTGUI_EXPORT YVQHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    YVQHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    void initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const override;
};

#endif
