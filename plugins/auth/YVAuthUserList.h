#ifndef YVAUTHUSERLIST_H
#define YVAUTHUSERLIST_H

#include "YVQWorkflowList.h"

#include "auth_names.h"
#include <QPointer>

class YVQAppWinBase;

// The users of the department chosen in the department tree, page by page: add, edit, delete,
// lock ("Disabled") and unlock ("Enabled") users, reset a password, open the employee card of the
// crew plug-in, refresh and print. Login names are shown without the company prefix; the current
// row's full login name is announced to the panes below.
class YVAuthUserList : public YVQWorkflowList
{
    Q_OBJECT
    YV_NAMES(YVAuthUserList)
public:
    YVAuthUserList(YVQAppWinBase *owner, QWidget *parent);

    static YVQRecordFamily userFamily();
    // Unlock ("Enabled") and lock ("Disabled"), by the row's lock.
    static YVQWorkflow lockCommands();

private:
    QString m_psnEmpNo;
    QPointer<QWidget> m_psnDetail;
    QPointer<QWidget> m_resetWin;
};

#endif
