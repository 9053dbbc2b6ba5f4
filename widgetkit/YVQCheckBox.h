#ifndef YVQCHECKBOX_H
#define YVQCHECKBOX_H

#include "yvqtgui_global.h"

#include <QCheckBox>

// Tracked for edits: once the framework has connected the change signal to stateChangedSlot(), any
// later change marks the widget as modified for good.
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
