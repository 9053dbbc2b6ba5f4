#ifndef YVPRTSTATUSTRACELIST_H
#define YVPRTSTATUSTRACELIST_H

#include "YVQRecordListPane.h"

// The warehouse movements of one catalogue part (stock-in and stock-out in every warehouse),
// page by page; read-only, with refresh and print.
class YVPrtStatusTraceList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVPrtStatusTraceList(YVQAppWinBase *owner, QWidget *parent);

public slots:
    void openSelfPrintDlg();
    // The part whose movements are shown; an empty number removes the rows and asks nothing.
    void changeByKey(QString prtNo);

private:
    QString m_prtNo;
};

#endif
