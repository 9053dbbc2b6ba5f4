/*
 * Builds a window with a single pane, the company list, which needs no links; its rights code
 * equals the rightsWindow in the list's family.
 */
#include "YVCompanyResourceWin.h"

#include "YVCompanyList.h"

YVQWindowSpec YVCompanyResourceWin::description()
{
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("SYS_COMPANYRESOURCE");
    w.panes = {YVQWindowPane::own(
        QStringLiteral("companies"), QT_TR_NOOP("Company List"), YVQAppMainWinLeft,
        [](YVQAppMainWin *win, QWidget *parent) { return new YVCompanyList(win, parent); })};
    return w;
}

YVCompanyResourceWin::YVCompanyResourceWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}
