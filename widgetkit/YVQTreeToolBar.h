#ifndef YVQTREETOOLBAR_H
#define YVQTREETOOLBAR_H

#include "YVQToolBar.h"

// A tree pane's toolbar: Add, Edit, Delete, Refresh.
class YVQTGUI_EXPORT YVQTreeToolBar : public YVQToolBar
{
    Q_OBJECT
public:
    explicit YVQTreeToolBar(QWidget *parent = nullptr);
};

#endif
