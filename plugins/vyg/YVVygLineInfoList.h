#ifndef YVVYGLINEINFOLIST_H
#define YVVYGLINEINFOLIST_H

#include "YVQRecordListPane.h"

// The company's shipping lines, page by page: add, edit and delete in the line dialog; the chosen
// line drives its detail and its standard preparation items.
class YVVygLineInfoList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVVygLineInfoList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();
};

#endif
