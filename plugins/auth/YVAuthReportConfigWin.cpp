#include "YVAuthReportConfigWin.h"

#include "YVAuthRoleList.h"
#include "YVAuthReportConfigList.h"

#include <QSplitter>

YVAuthReportConfigWin::YVAuthReportConfigWin(QWidget *parent)
    : YVQAppMainWin(parent)
{
    YVAuthRoleList *roles = new YVAuthRoleList(this, this);
    YVAuthReportConfigList *resources = new YVAuthReportConfigList(this, this);
    addAppWidget(tr("Role List"), YVQAppMainWinLeft, roles);
    addAppWidget(tr("Role Report. List"), YVQAppMainWinRightBottom, resources);
    if (QSplitter *h = getHSplitter()) {
        h->setStretchFactor(0, 4);
        h->setStretchFactor(1, 11);
    }
    connect(roles, &YVAuthRoleList::selectItemSignals, resources, &YVAuthReportConfigList::changeByKey);
    setMainWinName(QStringLiteral("SYS_REPORTCONFIG"));
}
