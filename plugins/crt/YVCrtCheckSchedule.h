#ifndef YVCRTCHECKSCHEDULE_H
#define YVCRTCHECKSCHEDULE_H

#include "YVQRecordListPane.h"
#include "crt_names.h"

// The open check schedules of the certificate it follows ("crtNo", with its status
// "crtStatusNo"), page by page: add (not to an invalid certificate), edit and cancel, in the check
// schedule dialog. No certificate chosen empties it and greys its toolbar, but it keeps the last
// certificate: a refresh shows that one's schedules again. A tab of "Certificate Info".
class YVCrtCheckSchedule : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVCrtCheckSchedule)
public:
    YVCrtCheckSchedule(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();
    using YVQRecordListPane::refreshList;
};

#endif
