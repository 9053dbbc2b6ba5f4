#ifndef YVQEDITTOOLBAR_H
#define YVQEDITTOOLBAR_H

#include "YVQToolBar.h"

// The add and edit dialogs' toolbar: Save, Reset, Close; Close closes the parent widget.
class YVQTGUI_EXPORT YVQEditToolBar : public YVQToolBar
{
    Q_OBJECT
public:
    explicit YVQEditToolBar(QWidget *parent = nullptr);
};

#endif
