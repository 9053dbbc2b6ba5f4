#ifndef YVPRTNEWSENDSHEET_H
#define YVPRTNEWSENDSHEET_H

#include "YVQRecordWizard.h"
#include "prt_names.h"

// "New Send Sheet": approved applications of the department (and those below it), the lines of
// those ticked, then the header; Finish adds the sheet and a line for every ticked application
// line, and tells which lines the server refused.
class YVPrtNewSendSheet : public YVQRecordWizard
{
    Q_OBJECT
    YV_NAMES(YVPrtNewSendSheet)
public:
    // context: "stdNo" and "deptPart", as the header's form takes them.
    YVPrtNewSendSheet(YVQAppWinBase *owner, QWidget *parent, const QMap<QString, QString> &context);
};

#endif
