#ifndef YVWOSHISTORYINFOLIST_H
#define YVWOSHISTORYINFOLIST_H

#include "YVQRecordListPane.h"

// The work orders recorded against one piece of equipment, page by page.
class YVWosHistoryInfoList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVWosHistoryInfoList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();

public slots:
    void changeByEqu(QString compNo);

private:
    QString m_compNo;
};

#endif
