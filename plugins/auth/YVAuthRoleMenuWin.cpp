#include "YVAuthRoleMenuWin.h"

#include "YVAuthRoleList.h"
#include "YVAuthRoleMenuList.h"

#include <QSplitter>

YVAuthRoleMenuWin::YVAuthRoleMenuWin(QWidget *parent)
    : YVQAppMainWin(parent)
{
    YVAuthRoleList *roles = new YVAuthRoleList(this, this);
    YVAuthRoleMenuList *resources = new YVAuthRoleMenuList(this, this);
    addAppWidget(tr("Role List"), YVQAppMainWinLeft, roles);
    addAppWidget(tr("Role Menu. List"), YVQAppMainWinRightBottom, resources);
    if (QSplitter *h = getHSplitter()) {
        h->setStretchFactor(0, 4);
        h->setStretchFactor(1, 11);
    }
    connect(roles, &YVAuthRoleList::selectItemSignals, resources, &YVAuthRoleMenuList::changeByKey);
    setMainWinName(QStringLiteral("SYS_ROLEMENU"));
}
