#include "YVRptMainWin.h"

#include "YVRptReportPane.h"

#include "EquIndustryStd.h"
#include "YVQRecordTreePane.h"

YVQWindowSpec YVRptMainWin::description()
{
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("RPT_SYSTEM");
    w.panes = {YVQWindowPane::own(QStringLiteral("tree"), QT_TR_NOOP("Rpt. Tree"), YVQAppMainWinLeft,
                                  [](YVQAppMainWin *win, QWidget *parent) {
                                      // A node is a report by its number alone.
                                      auto *tree = new YVQRecordTreePane(
                                          win, parent,
                                          YVQRequestSpec(QStringLiteral("YVSysGetRptTree_GetRptTree"),
                                                         QStringLiteral("authUiResourceList")),
                                          QStringLiteral("rpt"),
                                          [] {
                                              auto *node = new EquIndustryStd;
                                              node->setKeyProperty(QStringLiteral("stdNo"));
                                              node->setShowProperties({QStringLiteral("stdName")});
                                              return node;
                                          },
                                          QStringLiteral("RPT_SYSTEM_TREE_REFRESH"));
                                      tree->setObjectName(QStringLiteral("YVRptTree"));
                                      return tree;
                                  }),
               YVQWindowPane::own(
                   QStringLiteral("report"), QT_TR_NOOP("Rpt. Report"), YVQAppMainWinRightBottom,
                   [](YVQAppMainWin *win, QWidget *parent) { return new YVRptReportPane(win, parent); })};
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
    build(description());
}
