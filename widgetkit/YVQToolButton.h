#ifndef YVQTOOLBUTTON_H
#define YVQTOOLBUTTON_H

#include "yvqtgui_global.h"

#include <QToolButton>

// Tracked for edits: once the framework has connected the change signal to pressedSlot(), any
// later change marks the widget as modified for good.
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
