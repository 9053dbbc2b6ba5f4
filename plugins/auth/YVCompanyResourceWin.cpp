#include "YVCompanyResourceWin.h"

#include "YVCompanyList.h"

YVCompanyResourceWin::YVCompanyResourceWin(QWidget *parent)
    : YVQAppMainWin(parent)
{
    addAppWidget(tr("Company List"), YVQAppMainWinLeft, new YVCompanyList(this, this));
    setMainWinName(QStringLiteral("SYS_COMPANYRESOURCE"));
}
