#ifndef YVQLISTTOOLBAR_H
#define YVQLISTTOOLBAR_H

#include "YVQToolBar.h"

// The list pane's toolbar: Add, Edit, Delete, Refresh, Print.
class YVQTGUI_EXPORT YVQListToolBar : public YVQToolBar
{
    Q_OBJECT
public:
    explicit YVQListToolBar(QWidget *parent = nullptr);
};

#endif
