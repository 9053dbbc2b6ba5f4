#ifndef YVQDATEEDIT_H
#define YVQDATEEDIT_H

#include "yvqtgui_global.h"

#include <QDateEdit>

class YVQDateSections;

// A sticky modified flag for a caller that connects the change signal to dateChangedSlot(): any later
// change marks the widget as modified for good. Dialogs compare their inputs' values instead.
class YVQTGUI_EXPORT YVQDateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit YVQDateEdit(QWidget *parent = nullptr);

    bool isModify() const;

public slots:
    void dateChangedSlot(QDate);

protected:
    // Tab walks the year, month and day, then leaves. An edit showing no date (its minimum under a
    // special text) has no sections to walk; Qt would keep the focus in it at every Tab.
    bool focusNextPrevChild(bool next) override;
    // A date typed from its start is taken as typed, a year alone over today's date where the edit
    // shows none; a click chooses the section under it, which digits type over (YVQDateSections).
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_modify = 0;
    YVQDateSections *m_sections;
};

#endif
