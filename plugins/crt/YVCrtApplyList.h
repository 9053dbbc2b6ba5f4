#ifndef YVCRTAPPLYLIST_H
#define YVCRTAPPLYLIST_H

#include "YVQRecordListPane.h"
#include "crt_names.h"

// The applications for the chosen certificate type (and the types below it), page by page: add
// (for a type below the root), edit and delete in the application dialog.
class YVCrtApplyList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVCrtApplyList)
public:
    YVCrtApplyList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();
    using YVQRecordListPane::refreshList;

public slots:
    // The tree's selection: the type's number and the number of its root.
    void changeByType(QString stdNo, QString stdRootNo);
    void openAddWin() override;

private:
    QString m_rootNo;

signals:
    // The current application and its certificate type; then the type and its name.
    void selectedItemChangedSignal(QString crtReqListNo, QString stdNo);
    void selectedItemStdNoSignal(QString stdNo, QString stdName);
};

#endif
