#ifndef YVWHSTYPELIST_H
#define YVWHSTYPELIST_H

#include "YVQRecordListPane.h"

// The company's warehouse types, page by page, with add, edit, delete, refresh and print.
class YVWhsTypeList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVWhsTypeList(YVQAppWinBase *owner, QWidget *parent);

public slots:
    void openWhsTypeAddWin();
    void openWhsTypeEditWin();
    void deleteWhsType();
    void openPrintWin() override;
};

#endif
