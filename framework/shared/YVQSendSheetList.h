#ifndef YVQSENDSHEETLIST_H
#define YVQSENDSHEETLIST_H

#include "YVQWorkflowList.h"
#include "yvqshared_global.h"

#include <QPointer>

class YVQRecordWizard;

// A department's send sheets, page by page (see YVQSendSheets): start, a new sheet made from
// approved applications, add, edit, delete, refresh and print. A started sheet can no longer be
// edited, deleted or started (the workflow's refusal and the family's locks, listLocks()). Start goes ahead only once the line list has counted this sheet's
// lines and found some; the count of another sheet never counts. A plug-in's list makes its own
// wizard and header dialog, both with formContext().
class YVQSHARED_EXPORT YVQSendSheetList : public YVQWorkflowList
{
    Q_OBJECT
public:
    YVQSendSheetList(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                     const YVQRecordFamily &family, const YVQWorkflow &workflow);

    // The wizard opened last (null once it has gone).
    YVQRecordWizard *wizard() const;

signals:
    // The current sheet and its status; two empty texts when there is none.
    void selectedItemChangedSignal(QString sdsNo, QString sdsStatusCd);

public slots:
    // A node of the organisation tree: its number, the include-children flag, its name and root.
    void changeByKey(QString stdNo, QString includeFlag, QString stdName, QString stdRootNo);
    // The line list has counted the lines of a sheet.
    void ifCanSubmitSlot(QString sdsNo, QString lineCount);
    void openNewSenSheet();

protected:
    // The department chosen in the tree, for the header's form: "stdNo", "deptPart", "stdName".
    QMap<QString, QString> formContext() const;
    virtual YVQRecordWizard *createWizard(const QMap<QString, QString> &context) = 0;
    void start();

private slots:
    void rowChanged(const QVariantMap &row);

private:
    static YVQWorkflow running(const YVQWorkflow &workflow, YVQSendSheetList *list);

    QString m_stdNo;
    QString m_stdName;
    // The lines counted for m_countedSheet, cleared whenever the current row changes.
    QString m_countedSheet;
    QString m_lineCount;
    // A start that waits for the count of its sheet.
    QString m_startWaiting;
    QPointer<YVQRecordWizard> m_wizard;
};

#endif
