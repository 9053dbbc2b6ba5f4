#include "YVQHeaderView.h"

YVQHeaderView::YVQHeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{}
