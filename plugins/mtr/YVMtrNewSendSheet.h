#ifndef YVMTRNEWSENDSHEET_H
#define YVMTRNEWSENDSHEET_H

#include "YVQRecordWizard.h"
#include "mtr_names.h"

// "New Send Sheet": approved material applications of the department (and those below it), the lines of
// those ticked, then the header; Finish adds the sheet and a line for every ticked application
// line, and tells which lines the server refused.
class YVMtrNewSendSheet : public YVQRecordWizard
{
    Q_OBJECT
    YV_NAMES(YVMtrNewSendSheet)
public:
    // context: "stdNo" and "deptPart", as the header's form takes them.
    YVMtrNewSendSheet(YVQAppWinBase *owner, QWidget *parent, const QMap<QString, QString> &context);
};

#endif
