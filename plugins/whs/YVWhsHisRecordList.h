#ifndef YVWHSHISRECORDLIST_H
#define YVWHSHISRECORDLIST_H

#include "YVQWorkflowList.h"
#include "whs_names.h"

#include <QVariantMap>

// Every stock check of the company: record a new one (YVWhsCheckRecordAdd), edit one still new,
// submit a new one, regulate a submitted one (the server then corrects the warehouse's stock by
// the check's differences), refresh and print. A command on a check of the wrong status says why.
class YVWhsHisRecordList : public YVQWorkflowList
{
    Q_OBJECT
    YV_NAMES(YVWhsHisRecordList)
public:
    YVWhsHisRecordList(YVQAppWinBase *owner, QWidget *parent);
    using YVQRecordListPane::itemClicked;

signals:
    void checkRecordUpdateSiganal();

public slots:
    void openPrintWin() override;
};

#endif
