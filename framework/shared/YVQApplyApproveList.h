#ifndef YVQAPPLYAPPROVELIST_H
#define YVQAPPLYAPPROVELIST_H

#include "YVQApplySheets.h"
#include "YVQWorkflowList.h"
#include "yvqshared_global.h"

// The application sheets of a department that wait for the user's decision (the server decides
// which), page by page: the two decisions with their comment dialog, edit, refresh and print.
class YVQSHARED_EXPORT YVQApplyApproveList : public YVQWorkflowList
{
    Q_OBJECT
public:
    YVQApplyApproveList(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                        const YVQApplySheetSpec &spec);

signals:
    // The current sheet and its status; two empty texts when there is none.
    void selectedItemChangedSignal(QString apsNo, QString apsStatCd);

public slots:
    // A node of the organisation tree: its number, the include-children flag, its name and root.
    void changeByKey(QString stdNo, QString includeFlag, QString stdName, QString stdRootNo);

protected:
    // The approval (true) or the rejection of the current sheet, with its comment dialog.
    void decide(bool approving);

private:
    QString m_approve;
    QString m_reject;
};

#endif
