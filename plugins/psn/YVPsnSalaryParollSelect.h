#ifndef YVPSNSALARYPAROLLSELECT_H
#define YVPSNSALARYPAROLLSELECT_H

#include "YVQAppSubWin.h"
#include "YVQRecordListPane.h"

class YVQWindowRights;

// The wages paid to one employee, page by page, read-only.
class YVPsnSalaryParollList : public YVQRecordListPane
{
    Q_OBJECT
public:
    static YVQRecordFamily listFamily();

    YVPsnSalaryParollList(YVQAppWinBase *owner, QWidget *parent, const QString &empNo);
};

// "Salary Send List.": the payment history of one employee, a window of its own with its own
// rights (window code "PSN_SALARYSEND"): its refresh and print show only to those who hold them.
class YVPsnSalaryParollSelect : public YVQAppSubWin
{
    Q_OBJECT
public:
    static const char *const RightsCode;

    YVPsnSalaryParollSelect(YVQAppWinBase *owner, QWidget *parent, const QString &empNo);

    YVPsnSalaryParollList *list() const;

private:
    void applyRights();

    YVPsnSalaryParollList *m_list = nullptr;
    YVQWindowRights *m_rights = nullptr;
};

#endif
