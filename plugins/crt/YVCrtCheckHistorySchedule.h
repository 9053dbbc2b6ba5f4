#ifndef YVCRTCHECKHISTORYSCHEDULE_H
#define YVCRTCHECKHISTORYSCHEDULE_H

#include "YVQRecordListPane.h"
#include "crt_names.h"

// The checks carried out on the certificate it follows ("crtNo"), page by page: when, by whom,
// where, of which kind and with which result. It only reads. A tab of "Certificate Info" and of
// "Certificate Check", with the same rights names in both.
class YVCrtCheckHistorySchedule : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVCrtCheckHistorySchedule)
public:
    YVCrtCheckHistorySchedule(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();
    using YVQRecordListPane::refreshList;
};

#endif
