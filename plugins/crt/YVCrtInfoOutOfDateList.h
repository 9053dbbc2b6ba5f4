#ifndef YVCRTINFOOUTOFDATELIST_H
#define YVCRTINFOOUTOFDATELIST_H

#include "YVQRecordListPane.h"
#include "crt_names.h"

// The certificates of the chosen type (and the types below it) that are out of date, in dark
// red, page by page; it only reads. Its selection is as the valid list's.
class YVCrtInfoOutOfDateList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVCrtInfoOutOfDateList)
public:
    YVCrtInfoOutOfDateList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();
    // Every cell of the list in the dark red of what is out of date.
    static void paintOutOfDate(YVQRecordListPane *list);

signals:
    // The current certificate and its status; two empty texts when there is none.
    void selectedItemChangedSignal(QString crtNo, QString crtStatusNo);
};

#endif
