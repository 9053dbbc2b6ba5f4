#ifndef YVREPWORKLIST_H
#define YVREPWORKLIST_H

#include "YVQWorkflowList.h"
#include "rep_names.h"

// The repair works of the project chosen in "Repair Project Management", page by page:
// complete, detail, add, copy, edit, delete, refresh and print. A completed work may still be
// copied, shown and (after a stronger question) deleted, no longer edited or completed; adding to
// a completed project asks first.
class YVRepWorkList : public YVQWorkflowList
{
    Q_OBJECT
    YV_NAMES(YVRepWorkList)
public:
    YVRepWorkList(YVQAppWinBase *owner, QWidget *parent);

public slots:
    void deleteBaseList() override;

private:
    void complete(const QVariantMap &row);
    void showDetail(const QVariantMap &row);
};

#endif
