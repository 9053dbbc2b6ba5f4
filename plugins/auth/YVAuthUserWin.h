#ifndef YVAUTHUSERWIN_H
#define YVAUTHUSERWIN_H

#include "YVQAppMainWin.h"

#include <QPointer>

class YVAuthDeptDataAccessList;
class YVAuthLoginHisList;
class YVAuthUserDetail;
class YVAuthUserList;
class YVAuthUserRoleList;

// "User Management" (window code "SYS_USER"): the department tree lent by the spare-parts plug-in
// on the left, the users of the chosen department above, and the chosen user's detail, roles,
// login history and the departments whose data the user sees below. Without the lender the window opens without the tree, and the list stays empty.
class YVAuthUserWin : public YVQAppMainWin
{
    Q_OBJECT
public:
    explicit YVAuthUserWin(QWidget *parent = nullptr);
    ~YVAuthUserWin() override;

    YVAuthUserList *userList() const { return m_userList; }
    QWidget *orgTree() const { return m_orgTree; }

private:
    void newOrgTree();
    void delOrgTree();

    QPointer<QWidget> m_orgTree;
    YVAuthUserList *m_userList = nullptr;
    YVAuthUserDetail *m_userDetail = nullptr;
    YVAuthUserRoleList *m_userRoles = nullptr;
    YVAuthLoginHisList *m_loginHistory = nullptr;
    YVAuthDeptDataAccessList *m_deptAccess = nullptr;
};

#endif
