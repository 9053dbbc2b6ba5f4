#ifndef YVREPPROJECTLIST_H
#define YVREPPROJECTLIST_H

#include "YVQWorkflowList.h"
#include "rep_names.h"

// The repair projects of the ship chosen in "Repair Project Management", page by page: complete,
// detail, add, copy, edit, delete, refresh and print. A completed project may still be copied,
// shown and (after a stronger question) deleted, no longer edited or completed. The current
// project (its number, status and ship) goes to the works beside it.
class YVRepProjectList : public YVQWorkflowList
{
    Q_OBJECT
    YV_NAMES(YVRepProjectList)
public:
    YVRepProjectList(YVQAppWinBase *owner, QWidget *parent);
    using YVQRecordListPane::itemClicked;

public slots:
    void deleteBaseList() override;

private:
    void complete(const QVariantMap &row);
    void showDetail(const QVariantMap &row);

signals:
    // The current project, its status and its ship; three empty texts when there is none.
    void selectedItemChangedSignal(QString projectNo, QString projectStatCd, QString shipNo);
};

#endif
