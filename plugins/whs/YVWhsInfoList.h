#ifndef YVWHSINFOLIST_H
#define YVWHSINFOLIST_H

#include "YVQRecordListPane.h"
#include "whs_names.h"

// The warehouses of the department chosen in the tree ("queryType" "1": with those of the
// departments below it), page by page, with add, edit, delete, refresh and print. A new warehouse
// belongs to the chosen department, which may not be the tree's root (the company).
class YVWhsInfoList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVWhsInfoList)
public:
    YVWhsInfoList(YVQAppWinBase *owner, QWidget *parent);

public slots:
    void openPrintWin() override;

private:
    QString m_deptNo;
    QString m_rootNo;
};

#endif
