/*
 * Puts the line list on top and the chosen line's detail and preparation items below it. The
 * window holds no logic of its own: description() names the panes and links, and the constructor
 * builds from it.
 */
#include "YVVygLineManagementWin.h"

#include "YVVygLineInfoDetail.h"
#include "YVVygLineInfoList.h"
#include "YVVygLinePrePareList.h"

YVQWindowSpec YVVygLineManagementWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    const QMap<QString, QString> line{{QStringLiteral("comPassgaeNo"), QStringLiteral("comPassgaeNo")}};
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("VYG_PASSAGEINFO");
    w.panes = {P::own(QStringLiteral("lines"), QT_TR_NOOP("Crop. ShipLine List"), YVQAppMainWinRightTop,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVVygLineInfoList(win, parent); }),
               P::own(QStringLiteral("detail"), QT_TR_NOOP("Crop. ShipLine Detail"), YVQAppMainWinRightBottom,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVVygLineInfoDetail(win, parent); }),
               P::own(QStringLiteral("prepare"), QT_TR_NOOP("Crop. ShipLine Prepare"), YVQAppMainWinRightBottom,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVVygLinePrePareList(win, parent); })};
    // The links find panes by the names given in P::own, so both must change together. The map
    // pairs the list's "comPassgaeNo" with the same name in each follower; the preparation list
    // asks for it under that name.
    w.links = {L::follow(QStringLiteral("lines"), QStringLiteral("detail"), line),
               L::follow(QStringLiteral("lines"), QStringLiteral("prepare"), line)};
    w.topStretch = 3;
    w.bottomStretch = 1;
    return w;
}

YVVygLineManagementWin::YVVygLineManagementWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}
