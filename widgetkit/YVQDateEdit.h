#ifndef YVQDATEEDIT_H
#define YVQDATEEDIT_H

#include "yvqtgui_global.h"

#include <QDateEdit>

// Tracked for edits: once the framework has connected the change signal to dateChangedSlot(), any
// later change marks the widget as modified for good.
class YVQTGUI_EXPORT YVQDateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit YVQDateEdit(QWidget *parent = nullptr);

    bool isModify() const;

public slots:
    void dateChangedSlot(QDate);

private:
    int m_modify = 0;
};

#endif
