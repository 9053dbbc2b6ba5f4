#ifndef YVPRTAPPLYLIST_H
#define YVPRTAPPLYLIST_H

#include "YVQWorkflowList.h"

// A department's application sheets in "Part Apply", page by page: submit, add, copy, edit,
// delete, refresh and print. A new sheet may be edited, deleted and submitted; a submitted or
// approved one only copied (the workflow's refusals and the family's locks say why). Submit goes ahead only once the line list has counted this sheet's
// lines and found some; the count of another sheet never counts. Copy has the server make a new
// sheet and opens the editor on it.
class YVPrtApplyList : public YVQWorkflowList
{
    Q_OBJECT
public:
    YVPrtApplyList(YVQAppWinBase *owner, QWidget *parent);

signals:
    // The current sheet and its status; two empty texts when there is none.
    void selectedItemChangedSignal(QString apsNo, QString apsStatCd);
    void prtApplyCopyCompleteSignal(QString apsNo, int mode);

public slots:
    void openSelfPrintDlg();
    // The editor of a sheet the server has made.
    void openCopyWin(QString apsNo);
    void openCopyWinRequest();
    void submitApply();
    void deletePrtApply();
    // A node of the organisation tree: its number, the include-children flag, its name and root.
    void changeByKey(QString stdNo, QString includeFlag, QString stdName, QString stdRootNo);
    // The line list has counted the lines of a sheet.
    void submitOrNot(QString apsNo, QString lineCount);
    void openCopyWin() override;

protected:
    YVQRecordDialog *createDialog(int mode, const QString &key) override;
    void otherReply(const QString &requestId, YVQReply *reply) override;

private slots:
    void rowChanged(const QVariantMap &row);

private:
    QString status();
    void submit();

    QString m_stdNo;
    QString m_stdName;
    // The lines counted for m_countedSheet, cleared whenever the current row changes.
    QString m_countedSheet;
    QString m_lineCount;
    // A submit that waits for the count of its sheet.
    QString m_submitWaiting;
};

#endif
