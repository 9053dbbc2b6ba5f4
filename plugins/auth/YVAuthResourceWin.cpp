#include "YVAuthResourceWin.h"

#include "YVAuthRoleList.h"
#include "YVAuthResourceList.h"

#include <QSplitter>

YVAuthResourceWin::YVAuthResourceWin(QWidget *parent)
    : YVQAppMainWin(parent)
{
    YVAuthRoleList *roles = new YVAuthRoleList(this, this);
    YVAuthResourceList *resources = new YVAuthResourceList(this, this);
    addAppWidget(tr("Role List"), YVQAppMainWinLeft, roles);
    addAppWidget(tr("Role Recource. List"), YVQAppMainWinRightBottom, resources);
    if (QSplitter *h = getHSplitter()) {
        h->setStretchFactor(0, 4);
        h->setStretchFactor(1, 11);
    }
    connect(roles, &YVAuthRoleList::selectItemSignals, resources, &YVAuthResourceList::changeByKey);
    setMainWinName(QStringLiteral("SYS_CONFIGURE"));
}
