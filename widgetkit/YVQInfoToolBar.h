#ifndef YVQINFOTOOLBAR_H
#define YVQINFOTOOLBAR_H

#include "YVQToolBar.h"

// A detail pane's toolbar: Print.
class YVQTGUI_EXPORT YVQInfoToolBar : public YVQToolBar
{
    Q_OBJECT
public:
    explicit YVQInfoToolBar(QWidget *parent = nullptr);
};

#endif
