#ifndef YVQTOOLBUTTON_H
#define YVQTOOLBUTTON_H

#include "yvqtgui_global.h"

#include <QToolButton>

// A sticky modified flag for a caller that connects the change signal to pressedSlot(): any later
// change marks the widget as modified for good. Dialogs compare their inputs' values instead.
class YVQTGUI_EXPORT YVQToolButton : public QToolButton
{
    Q_OBJECT
public:
    explicit YVQToolButton(QWidget *parent = nullptr);

    bool isModify() const;

public slots:
    void pressedSlot();

private:
    int m_modify = 0;
};

#endif
