#ifndef YVVYGLINEPREPARELIST_H
#define YVVYGLINEPREPARELIST_H

#include "YVQRecordListPane.h"
#include "vyg_names.h"

// The standard preparation items of the shipping line chosen in the line list: add, edit and
// delete in their dialog; empty, with its toolbar off, while no line is chosen.
class YVVygLinePrePareList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVVygLinePrePareList)
public:
    YVVygLinePrePareList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();
};

#endif
