#include "YVRepProjectWin.h"

#include "YVRepProjectList.h"
#include "YVRepWorkList.h"

YVQWindowSpec YVRepProjectWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("REP_PROJECT");
    w.panes = {P::own(QStringLiteral("projects"), QT_TR_NOOP("Repair Project List"), YVQAppMainWinLeft,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVRepProjectList(win, parent); }),
               P::group(QStringLiteral("compose"), QT_TR_NOOP("Work & Repair list"), YVQAppMainWinRightTop),
               P::own(QStringLiteral("works"), QT_TR_NOOP("Work List"), YVQAppMainWinRightTop,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVRepWorkList(win, parent); })
                   .in(QStringLiteral("compose"))};
    const QMap<QString, QString> project = {{QStringLiteral("projectNo"), QStringLiteral("projectNo")},
                                            {QStringLiteral("projectStatCd"), QStringLiteral("projectStatCd")},
                                            {QStringLiteral("shipNo"), QStringLiteral("shipNo")}};
    w.links = {L::follow(QStringLiteral("ship"), QStringLiteral("projects")),
               L::follow(QStringLiteral("projects"), QStringLiteral("works"), project)};
    w.announceShip = true;
    // Both columns share the window's width.
    w.leftStretch = 1;
    w.rightStretch = 1;
    return w;
}

YVRepProjectWin::YVRepProjectWin(QWidget *parent)
    : YVQPaneWindow(true, parent)
{
    build(description());
}
