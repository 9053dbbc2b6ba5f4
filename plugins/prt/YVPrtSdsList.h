#ifndef YVPRTSDSLIST_H
#define YVPRTSDSLIST_H

#include "YVQWorkflowList.h"

#include <QPointer>

class YVPrtNewSendSheet;

// A department's send sheets in "Part Send Detail Sheet", page by page: start, a new sheet made
// from approved applications, add, edit, delete, refresh and print. A started sheet can no longer
// be edited, deleted or started. Start goes ahead only once the line list has counted this sheet's
// lines and found some; the count of another sheet never counts.
class YVPrtSdsList : public YVQWorkflowList
{
    Q_OBJECT
public:
    YVPrtSdsList(YVQAppWinBase *owner, QWidget *parent);

    // The wizard opened last (null once it has gone).
    YVPrtNewSendSheet *wizard() const;

signals:
    // The current sheet and its status; two empty texts when there is none.
    void selectedItemChangedSignal(QString sdsNo, QString sdsStatusCd);

public slots:
    void openSelfPrintDlg();
    void openStartSenSheet();
    // A sheet is made from applications in the wizard (openNewSenSheet), so this does nothing.
    void createSds();
    void deleteSds();
    // A node of the organisation tree: its number, the include-children flag, its name and root.
    void changeByKey(QString stdNo, QString includeFlag, QString stdName, QString stdRootNo);
    // The line list has counted the lines of a sheet.
    void ifCanSubmitSlot(QString sdsNo, QString lineCount);
    void openNewSenSheet();
    void openEditWin() override;
    void deleteBaseList() override;

protected:
    YVQRecordDialog *createDialog(int mode, const QString &key) override;

private slots:
    void rowChanged(const QVariantMap &row);

private:
    QString status();
    void start();
    QMap<QString, QString> formContext() const;

    QString m_stdNo;
    QString m_stdName;
    // The lines counted for m_countedSheet, cleared whenever the current row changes.
    QString m_countedSheet;
    QString m_lineCount;
    // A start that waits for the count of its sheet.
    QString m_startWaiting;
    QPointer<YVPrtNewSendSheet> m_wizard;
};

#endif
