#ifndef YVQDATETIMEEDIT_H
#define YVQDATETIMEEDIT_H

#include "yvqtgui_global.h"

#include <QDateTimeEdit>

class YVQDateSections;

// A sticky modified flag for a caller that connects the change signal to dateTimeChangedSlot(): any later
// change marks the widget as modified for good. Dialogs compare their inputs' values instead.
class YVQTGUI_EXPORT YVQDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit YVQDateTimeEdit(QWidget *parent = nullptr);

    bool isModify() const;

public slots:
    void dateTimeChangedSlot(QDateTime);

protected:
    // A date and time typed from its start is taken as typed; a click chooses the section under
    // it, which digits type over (YVQDateSections).
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_modify = 0;
    YVQDateSections *m_sections;
};

#endif
