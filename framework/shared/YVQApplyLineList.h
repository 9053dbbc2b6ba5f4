#ifndef YVQAPPLYLINELIST_H
#define YVQAPPLYLINELIST_H

#include "YVQApplySheets.h"
#include "YVQRecordListPane.h"
#include "yvqshared_global.h"

// The lines of one application sheet, page by page, in the application or the approval window
// (whose rights and rules the pane follows). Every answer is announced; one with the lines also
// counts them for the sheet they belong to, so a submit waits for the count of its own sheet.
class YVQSHARED_EXPORT YVQApplyLineList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVQApplyLineList(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                     const YVQRecordFamily &family);

signals:
    void canNotSubmitSignal(QString apsNo, QString lineCount);
    void listDataGetFinish();

public slots:
    // The sheet (its number and status) whose lines to show; an empty number empties the pane.
    void changeByKey(QString apsNo, QString apsStatCd);

protected:
    void getListReply(YVQReply *reply) override;
};

#endif
