#include "YVAuthRoleWin.h"

#include "YVAuthRoleAuthList.h"
#include "YVAuthRoleList.h"

#include <QSplitter>

YVAuthRoleWin::YVAuthRoleWin(QWidget *parent)
    : YVQAppMainWin(parent)
{
    YVAuthRoleList *roles = new YVAuthRoleList(this, this);
    YVAuthRoleAuthList *authorities = new YVAuthRoleAuthList(this, this);
    addAppWidget(tr("Role List"), YVQAppMainWinLeft, roles);
    addAppWidget(tr("Role Auth. List"), YVQAppMainWinRightBottom, authorities);
    if (QSplitter *h = getHSplitter()) {
        h->setStretchFactor(0, 4);
        h->setStretchFactor(1, 11);
    }
    connect(roles, &YVAuthRoleList::selectItemSignals, authorities, &YVAuthRoleAuthList::changeByKey);
    setMainWinName(QStringLiteral("SYS_ROLE"));
}
