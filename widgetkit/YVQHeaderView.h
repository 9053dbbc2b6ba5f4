#ifndef YVQHEADERVIEW_H
#define YVQHEADERVIEW_H

#include "yvqtgui_global.h"

#include <QHeaderView>

class YVQTGUI_EXPORT YVQHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    YVQHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);
};

#endif
