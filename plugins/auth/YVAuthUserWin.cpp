#include "YVAuthUserWin.h"

#include "YVAuthDeptDataAccessList.h"
#include "YVAuthLoginHisList.h"
#include "YVAuthUserDetail.h"
#include "YVAuthUserList.h"
#include "YVAuthUserRoleList.h"

#include "YVQApp.h"
#include "YVQWorkbench.h"

#include "YVQWidget.h"

#include <QSplitter>

namespace {
const QString kPrtKey = QStringLiteral("Yorvan.TivApp.Prt");

YVQApp *prtApp()
{
    YVQWorkbench *workbench = YVQWorkbench::instance();
    if (!workbench) {
        qWarning("YVAuthUserWin::could not get workbench");
        return nullptr;
    }
    YVQApp *app = workbench->findAppByKey(kPrtKey);
    if (!app)
        qWarning("YVAuthUserWin::could not find prt app");
    return app;
}
} // namespace

YVAuthUserWin::YVAuthUserWin(QWidget *parent)
    : YVQAppMainWin(parent)
{
    newOrgTree();
    m_userList = new YVAuthUserList(this, this);
    m_userDetail = new YVAuthUserDetail(this, this);
    m_userRoles = new YVAuthUserRoleList(this, this);
    m_loginHistory = new YVAuthLoginHisList(this, this);
    m_deptAccess = new YVAuthDeptDataAccessList(this, this);

    if (YVQWidget *tree = qobject_cast<YVQWidget *>(m_orgTree.data()))
        addAppWidget(tr("Org Tree"), YVQAppMainWinLeft, tree);
    addAppWidget(tr("User List"), YVQAppMainWinRightTop, m_userList);
    addAppWidget(tr("User Detail"), YVQAppMainWinRightBottom, m_userDetail);
    addAppWidget(tr("User Role List"), YVQAppMainWinRightBottom, m_userRoles);
    addAppWidget(tr("Login History List"), YVQAppMainWinRightBottom, m_loginHistory);
    addAppWidget(tr("Dept Data Access List"), YVQAppMainWinRightBottom, m_deptAccess);

    if (QSplitter *v = getVSplitter()) {
        v->setStretchFactor(0, 2);
        v->setStretchFactor(1, 1);
    }
    if (QSplitter *h = getHSplitter()) {
        h->setStretchFactor(0, 2);
        h->setStretchFactor(1, 5);
    }

    if (m_orgTree) {
        // The lender's tree announces the chosen department by this signal (number, "1" with
        // sub-departments, name, root number).
        if (!connect(m_orgTree, SIGNAL(selectedItemChangedSignalAddName(QString, QString, QString, QString)),
                     m_userList, SLOT(changeByKey(QString, QString, QString, QString))))
            qWarning("YVAuthUserWin: the department tree announces no department.");
    }
    connect(m_userList, &YVQRecordListPane::selectedItemChangedSignal, m_userDetail,
            &YVQRecordDetailPane::changeByKey);
    connect(m_userList, &YVQRecordListPane::selectedItemChangedSignal, m_userRoles,
            &YVAuthUserRoleList::changeByKey);
    connect(m_userList, &YVQRecordListPane::selectedItemChangedSignal, m_loginHistory,
            &YVAuthLoginHisList::changeByKey);
    connect(m_userList, &YVQRecordListPane::selectedItemChangedSignal, m_deptAccess,
            &YVAuthDeptDataAccessList::changeByKey);

    setMainWinName(QStringLiteral("SYS_USER"));
}

YVAuthUserWin::~YVAuthUserWin()
{
    delOrgTree();
}

void YVAuthUserWin::newOrgTree()
{
    YVQApp *prt = prtApp();
    if (!prt)
        return;
    const QVariant answer = prt->externalCall(
        QStringLiteral("YVPRT_NewOrgTree"),
        QVariantMap{{QStringLiteral("parentWin"), QVariant::fromValue<QObject *>(this)},
                    {QStringLiteral("parent"), QVariant::fromValue<QObject *>(this)},
                    {QStringLiteral("checkBoxShow"), tr("Include Child Department User")}});
    m_orgTree = qobject_cast<QWidget *>(answer.value<QObject *>());
}

void YVAuthUserWin::delOrgTree()
{
    if (!m_orgTree)
        return;
    // Handed back to its lender; without one it goes with the window as its child.
    if (YVQApp *prt = prtApp())
        prt->externalCall(QStringLiteral("YVPRT_DelOrgTree"), QVariant::fromValue<QObject *>(m_orgTree.data()));
    m_orgTree = nullptr;
}
