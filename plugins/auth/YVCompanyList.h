#ifndef YVCOMPANYLIST_H
#define YVCOMPANYLIST_H

#include "YVQRecordListPane.h"

// The companies the server knows, each with the editors of the menus, actions and reports it may
// use.
class YVCompanyList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVCompanyList(YVQAppWinBase *owner, QWidget *parent);

    static YVQRecordFamily companyFamily();

public slots:
    void openMenuWin();
    void openActionWin();
    void openReportWin();

private:
    // The current company; false after a warning when there is none.
    bool currentCompany(QString *companyNo, QString *companyName);
    void showEditor(YVQAppWinBase *editor);
};

#endif
