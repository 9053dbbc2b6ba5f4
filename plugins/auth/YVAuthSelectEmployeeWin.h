#ifndef YVAUTHSELECTEMPLOYEEWIN_H
#define YVAUTHSELECTEMPLOYEEWIN_H

#include "YVQPickerWin.h"

#include "auth_names.h"
#include <QModelIndex>

// The employee picker of the user dialog: the employees of one department (and of the
// departments below it), read through the crew module's employee list by way of the user window;
// OK or a double click hands the employee's number and name back ({empNo, empName}, also as
// sendEmployeeSignal) and closes the picker. Print does nothing.
class YVAuthSelectEmployeeWin : public YVQPickerWin
{
    Q_OBJECT
    YV_NAMES(YVAuthSelectEmployeeWin)
public:
    YVAuthSelectEmployeeWin(YVQAppWinBase *owner, QWidget *parent, const QString &deptNo);
    static YVQPickerSpec pickerSpec(const QString &deptNo);
};

#endif
