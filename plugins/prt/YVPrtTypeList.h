#ifndef YVPRTTYPELIST_H
#define YVPRTTYPELIST_H

#include "YVQRecordListPane.h"
#include "prt_names.h"

// The part types as a flat paged list without a toolbar. No window of the module places it yet;
// it announces the current type's number.
class YVPrtTypeList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVPrtTypeList)
public:
    YVPrtTypeList(YVQAppWinBase *owner, QWidget *parent);
    using YVQRecordListPane::itemClicked;

signals:
    void selectItemSignals(QString stdNo);
};

#endif
