#ifndef YVPSNAPPLYLIST_H
#define YVPSNAPPLYLIST_H

#include "YVQWorkflowList.h"

// The crew applications of the unit chosen in the organisation tree (with those of the units below
// it when the tree's box is ticked), page by page: submit (with the chosen unit), add, edit,
// delete, refresh and print. A submitted or approved application is neither edited, deleted nor
// submitted again; the server refuses the same.
class YVPsnApplyList : public YVQWorkflowList
{
    Q_OBJECT
public:
    YVPsnApplyList(YVQAppWinBase *owner, QWidget *parent);

public slots:
    void openEditWin() override;
    void deleteBaseList() override;
    void openSelfPrintDlg();

protected:
    YVQRecordDialog *createDialog(int mode, const QString &key) override;

private:
    // The warning that refuses the action on the current row's status; empty when it may go on.
    QString refusal(const char *submitted, const char *approved);
};

#endif
