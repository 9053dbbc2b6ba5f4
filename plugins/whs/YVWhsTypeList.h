#ifndef YVWHSTYPELIST_H
#define YVWHSTYPELIST_H

#include "YVQRecordListPane.h"
#include "whs_names.h"

// The company's warehouse types, page by page, with add, edit, delete, refresh and print.
class YVWhsTypeList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVWhsTypeList)
public:
    YVWhsTypeList(YVQAppWinBase *owner, QWidget *parent);

public slots:
    void openPrintWin() override;
};

#endif
