#ifndef YVMTRAPPLYDETAILLIST_H
#define YVMTRAPPLYDETAILLIST_H

#include "YVQRecordListPane.h"

// The lines of one application sheet, with add, edit, delete, refresh and print. In "Mtr. Apply"
// (and the sheet editor) a sheet's lines change only before it is submitted; in "Mtr. Approve"
// only while it is submitted (the family's greying locks). After every load it reports the sheet's line count with the sheet's
// number, so a count never passes for another sheet's.
class YVMtrApplyDetailList : public YVQRecordListPane
{
    Q_OBJECT
public:
    // window: "MTR_APPLY" or "MTR_APPROVE", whose rights and rules the pane follows.
    YVMtrApplyDetailList(YVQAppWinBase *owner, QWidget *parent, const QString &window);

signals:
    void canNotSubmitSignal(QString apsNo, QString lineCount);

public slots:
    // The sheet (its number and status) whose lines to show; an empty number empties the pane.
    void changeByKey(QString apsNo, QString apsStatCd);

protected:
    void getListReply(YVQReply *reply) override;
};

#endif
