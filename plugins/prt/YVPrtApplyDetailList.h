#ifndef YVPRTAPPLYDETAILLIST_H
#define YVPRTAPPLYDETAILLIST_H

#include "YVQRecordListPane.h"

// The lines of one application sheet, with add, edit, delete, refresh and print. In "Part Apply"
// (and the sheet editor) the line actions are greyed for a submitted or approved sheet (the
// family's locks); in "Part Approve" they stay, and the server lets the approver change the lines
// of a submitted sheet. After every load it reports the sheet's line count with the sheet's
// number, so a count never passes for another sheet's.
class YVPrtApplyDetailList : public YVQRecordListPane
{
    Q_OBJECT
public:
    // window: "PRT_APPLY" or "PRT_APPROVE", whose rights and rules the pane follows.
    YVPrtApplyDetailList(YVQAppWinBase *owner, QWidget *parent, const QString &window);

signals:
    void listDataGetFinish();
    void canNotSubmitSignal(QString apsNo, QString lineCount);

public slots:
    void openSelfPrintDlg();
    void deleteApplyDetail();
    // The sheet (its number and status) whose lines to show; an empty number empties the pane.
    void changeByKey(QString apsNo, QString apsStatCd);

protected:
    void getListReply(YVQReply *reply) override;
};

#endif
