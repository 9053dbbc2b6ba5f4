#ifndef YVQRADIOBUTTON_H
#define YVQRADIOBUTTON_H

#include "yvqtgui_global.h"

#include <QRadioButton>

// A sticky modified flag for a caller that connects the change signal to toggledSlot(): any later
// change marks the widget as modified for good. Dialogs compare their inputs' values instead.
class YVQTGUI_EXPORT YVQRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit YVQRadioButton(QWidget *parent = nullptr);

    bool isModify() const;

public slots:
    void toggledSlot(bool);

private:
    int m_modify = 0;
};

#endif
