#ifndef YVPRTSDSDETAILLIST_H
#define YVPRTSDSDETAILLIST_H

#include "YVQRecordListPane.h"

// The lines of one send sheet, with add, edit, delete, refresh and print; a started sheet's lines
// stay as they are. After every load it reports the sheet's line count with the sheet's number, so
// a count never passes for another sheet's.
class YVPrtSdsDetailList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVPrtSdsDetailList(YVQAppWinBase *owner, QWidget *parent);

signals:
    void detailCount(QString sdsNo, QString lineCount);

public slots:
    void openSelfPrintDlg();
    void deleteSendSheet();
    void openSendSheetEditWin();
    void openSendSheetAddWin();
    // The sheet (its number and status) whose lines to show; an empty number empties the pane.
    void changeByKey(QString sdsNo, QString sdsStatusCd);

protected:
    YVQRecordDialog *createDialog(int mode, const QString &key) override;
    void getListReply(YVQReply *reply) override;

private:
    void lockChanges();

    QString m_sdsNo;
    QString m_status;
};

#endif
