#include "YVAuthInfoWin.h"

#include "YVAuthInfoList.h"
#include "YVAuthInfoResourceList.h"

#include <QSplitter>

YVAuthInfoWin::YVAuthInfoWin(QWidget *parent)
    : YVQAppMainWin(parent)
{
    YVAuthInfoList *authorities = new YVAuthInfoList(this, this);
    YVAuthInfoResourceList *resources = new YVAuthInfoResourceList(this, this);
    if (QSplitter *h = getHSplitter()) {
        h->setStretchFactor(0, 4);
        h->setStretchFactor(1, 11);
    }
    addAppWidget(tr("Auth. List"), YVQAppMainWinLeft, authorities);
    addAppWidget(tr("Auth. Res. List"), YVQAppMainWinRightBottom, resources);
    connect(authorities, &YVAuthInfoList::selectItemSignals, resources, &YVAuthInfoResourceList::changeByKey);
    setMainWinName(QStringLiteral("SYS_AUTHORITY"));
}
