#ifndef YVWOSINITHISTORYLIST_H
#define YVWOSINITHISTORYLIST_H

#include "YVQRecordDetailPane.h"
#include "YVQRecordListPane.h"

// The work-order generation runs the server recorded, newest first, page by page.
class YVWosInitHistoryList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVWosInitHistoryList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();
};

// Everything recorded about one generation run: who, when, how many, with which options.
class YVWosInitHistoryDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVWosInitHistoryDetail(YVQAppWinBase *owner, QWidget *parent);

public slots:
    // The pane offers no printing.
    void openPrintWin();

protected:
    void fillDetail(const QVariant &data) override;
    void fillFields(const YVQDtoObject &record) override;
};

// The work orders one generation run produced; "Detail" opens the chosen one in a window.
class YVWosHistoryList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVWosHistoryList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();

public slots:
    void changeByKey(QString wihNo);
    void openDetailWin();

private:
    QString m_wihNo;
};

#endif
