#ifndef YVWHSHISRECORDLIST_H
#define YVWHSHISRECORDLIST_H

#include "YVQWorkflowList.h"

#include <QVariantMap>

// Every stock check of the company: record a new one (YVWhsCheckRecordAdd), edit one still new,
// submit a new one, regulate a submitted one (the server then corrects the warehouse's stock by
// the check's differences), refresh and print. A command on a check of the wrong status says why.
class YVWhsHisRecordList : public YVQWorkflowList
{
    Q_OBJECT
public:
    YVWhsHisRecordList(YVQAppWinBase *owner, QWidget *parent);

    // The commands for a row: a refusal for the wrong status, else the transition.
    void submitChkRecord(const QVariantMap &row);
    void regulate(const QVariantMap &row);

public slots:
    void openEditWin() override;
    void openPrintWin() override;

protected:
    YVQRecordDialog *createDialog(int mode, const QString &key) override;

private:
    // Warns with the refusal of the row's status, or starts the command when there is none.
    void refuseOrStart(const QString &command, const QString &refusal);
};

#endif
