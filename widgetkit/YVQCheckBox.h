#ifndef YVQCHECKBOX_H
#define YVQCHECKBOX_H

#include "yvqtgui_global.h"

#include <QCheckBox>

// A sticky modified flag for a caller that connects the change signal to stateChangedSlot(): any later
// change marks the widget as modified for good. Dialogs compare their inputs' values instead.
class YVQTGUI_EXPORT YVQCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit YVQCheckBox(QWidget *parent = nullptr);

    bool isModify() const;

public slots:
    void stateChangedSlot(int);

private:
    int m_modify = 0;
};

#endif
