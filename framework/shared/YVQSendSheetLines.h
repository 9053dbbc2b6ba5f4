#ifndef YVQSENDSHEETLINES_H
#define YVQSENDSHEETLINES_H

#include "YVQRecordListPane.h"
#include "yvqshared_global.h"

// The lines of one send sheet (see YVQSendSheets), with add, edit, delete, refresh and print; a
// started sheet's lines stay as they are. After every load it hands the sheet's line count with
// the sheet's number to lineCountLoaded(), so a count never passes for another sheet's; each
// plug-in's list announces it under its own signal. A plug-in's list makes its own line dialog for
// sheet().
class YVQSHARED_EXPORT YVQSendSheetLines : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVQSendSheetLines(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                      const YVQRecordFamily &family);

    QString sheet() const;

public slots:
    // The sheet (its number and status) whose lines to show; an empty number empties the pane.
    void changeByKey(QString sdsNo, QString sdsStatusCd);

protected:
    YVQRecordDialog *createDialog(int mode, const QString &key) override;
    virtual YVQRecordDialog *createLineDialog(int mode, const QString &key) = 0;
    // The sheet's line count ("0" for none) after a successful load.
    virtual void lineCountLoaded(const QString &sdsNo, const QString &lineCount) = 0;
    void getListReply(YVQReply *reply) override;

private:
    void lockChanges();

    QString m_sdsNo;
    QString m_status;
};

#endif
