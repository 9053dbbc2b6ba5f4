/*
 * Describes the window as data, a tree pane and a report pane, and has the base class build it
 * from that. Each link names a source, the field it hands on and the report pane's slot that takes
 * it, so the panes need not know each other.
 */
#include "YVRptMainWin.h"

#include "YVRptReportPane.h"
#include "YVRptTree.h"

YVQWindowSpec YVRptMainWin::description()
{
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("RPT_SYSTEM");
    w.panes = {
        YVQWindowPane::own(QStringLiteral("tree"), QT_TR_NOOP("Rpt. Tree"), YVQAppMainWinLeft,
                           [](YVQAppMainWin *win, QWidget *parent) { return new YVRptTree(win, parent); }),
        YVQWindowPane::own(
            QStringLiteral("report"), QT_TR_NOOP("Rpt. Report"), YVQAppMainWinRightBottom,
            [](YVQAppMainWin *win, QWidget *parent) { return new YVRptReportPane(win, parent); })};
    // "tree" and "report" must match the names given to the panes above. A picked node's stdNo
    // arrives as the report id, while a ship change sends only shipNo and keeps the report.
    w.links = {YVQPaneLink::selectionTo(QStringLiteral("tree"), {QStringLiteral("stdNo")},
                                        QStringLiteral("report"), &YVRptReportPane::changeByRptID),
               YVQPaneLink::selectionTo(QStringLiteral("ship"), {QStringLiteral("shipNo")},
                                        QStringLiteral("report"), &YVRptReportPane::changeByShip)};
    w.leftStretch = 1;
    w.rightStretch = 10;
    return w;
}

YVRptMainWin::YVRptMainWin(QWidget *parent)
    : YVQPaneWindow(true, parent)
{
    // description() is static, so the layout can also be read without making a window.
    build(description());
}

void YVRptMainWin::initUI() {}

void YVRptMainWin::loadFinishedEvent(bool) {}

void YVRptMainWin::reply(QString, YVQReply *) {}
