/*
 * Lays out the role report window: the shared role list on the left drives the report list on the
 * right through one link.
 */
#include "YVAuthReportConfigWin.h"

#include "YVAuthReportConfigList.h"
#include "YVAuthRoleList.h"

YVQWindowSpec YVAuthReportConfigWin::description()
{
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("SYS_REPORTCONFIG");
    w.panes = {YVQWindowPane::own(
                   QStringLiteral("roles"), QT_TR_NOOP("Role List"), YVQAppMainWinLeft,
                   [](YVQAppMainWin *win, QWidget *parent) { return new YVAuthRoleList(win, parent); }),
               YVQWindowPane::own(QStringLiteral("resources"), QT_TR_NOOP("Role Report. List"),
                                  YVQAppMainWinRightBottom, [](YVQAppMainWin *win, QWidget *parent) {
                                      return new YVAuthReportConfigList(win, parent);
                                  })};
    // The signal's arguments must fit changeByKey(), and the role number has to come first because
    // the report list treats the first value as its owner.
    w.links = {YVQPaneLink::between(QStringLiteral("roles"), &YVAuthRoleList::selectItemSignals,
                                    QStringLiteral("resources"), &YVAuthReportConfigList::changeByKey)};
    w.leftStretch = 4;
    w.rightStretch = 11;
    return w;
}

YVAuthReportConfigWin::YVAuthReportConfigWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    // description() builds no pane itself; it holds factories, which receive the window and the
    // parent widget when called.
    build(description());
}
