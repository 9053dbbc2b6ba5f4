/*
 * Builds the closed work-order window from the description YVWosOrderWindow::orders() returns for
 * the code "WOS_WOSREPORT".
 */
#include "YVWosTraceWin.h"

#include "YVWosOrderWindow.h"

YVQWindowSpec YVWosTraceWin::description()
{
    return YVWosOrderWindow::orders(QStringLiteral("WOS_WOSREPORT"), false, QStringLiteral("2"));
}

YVWosTraceWin::YVWosTraceWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}
