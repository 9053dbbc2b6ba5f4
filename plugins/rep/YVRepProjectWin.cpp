/*
 * Describes a window as data, a set of nested panes and the links between them, and hands that
 * description to the base class to build. Data runs from the ship to the projects, through the
 * compose pane to the works, from there to the orders, and from the current order to its four
 * tabs. Panes and links find each other by text id alone, so an id has to be the same wherever it
 * is used.
 */
#include "YVRepProjectWin.h"

#include "YVRepEffectWosList.h"
#include "YVRepInfoDetail.h"
#include "YVRepInfoList.h"
#include "YVRepProjectList.h"
#include "YVRepPrtConsumptionList.h"
#include "YVRepScheduledPrtList.h"
#include "YVRepWorkComposeList.h"
#include "YVRepWorkList.h"

YVQWindowSpec YVRepProjectWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("REP_PROJECT");
    // Right of the projects: the works (their tab bar below them) beside the orders, which stand
    // over the order's four tabs (their tab bar below them as well).
    const QString compose = QStringLiteral("compose");
    // The ids of the containers are kept in constants because they are repeated: orderSide names
    // its group and is the parent of two panes, orderTabs names its tabs and is the parent of
    // four.
    const QString orderSide = QStringLiteral("orderSide");
    const QString orderTabs = QStringLiteral("orderTabs");
    // Each container stands before the panes placed in it with in(), so keep that order when
    // adding one. The nesting is compose over workTabs and orderSide, and orderSide over the
    // orders and orderTabs. QT_TR_NOOP only marks a title for translation and leaves the text as
    // it is; the lookup has to come later. The lambdas create the lists on call, not while the
    // description is put together.
    w.panes = {
        P::own(QStringLiteral("projects"), QT_TR_NOOP("Repair Project List"), YVQAppMainWinLeft,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVRepProjectList(win, parent); }),
        P::own(compose, QT_TR_NOOP("Work & Repair list"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVRepWorkComposeList(win, parent); }),
        P::tabs(QStringLiteral("workTabs"), QString(), YVQAppMainWinRightTop, true).in(compose),
        P::own(QStringLiteral("works"), QT_TR_NOOP("Work List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVRepWorkList(win, parent); })
            .in(QStringLiteral("workTabs")),
        P::group(orderSide, QString(), YVQAppMainWinRightTop, Qt::Vertical).in(compose),
        P::own(QStringLiteral("orders"), QT_TR_NOOP("Repair List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVRepInfoList(win, parent); })
            .in(orderSide),
        P::tabs(orderTabs, QString(), YVQAppMainWinRightTop, true).in(orderSide),
        P::own(QStringLiteral("detail"), QT_TR_NOOP("Repair Sheet Detail"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVRepInfoDetail(win, parent); })
            .in(orderTabs),
        P::own(QStringLiteral("scheduled"), QT_TR_NOOP("Scheduled Part List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVRepScheduledPrtList(win, parent); })
            .in(orderTabs),
        P::own(QStringLiteral("consumed"), QT_TR_NOOP("Part Consumption List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVRepPrtConsumptionList(win, parent); })
            .in(orderTabs),
        P::own(QStringLiteral("effects"), QT_TR_NOOP("Effect Wos List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVRepEffectWosList(win, parent); })
            .in(orderTabs)};
    // The project's number, status and ship, in the order the compose pane relays them.
    const QStringList project = {QStringLiteral("projectNo"), QStringLiteral("projectStatCd"),
                                 QStringLiteral("shipNo")};
    // What the orders take from the current work. The ship goes along with the work's number and
    // status, so the orders need no link of their own to the ship or the projects.
    const QMap<QString, QString> work = {{QStringLiteral("workNo"), QStringLiteral("workNo")},
                                         {QStringLiteral("workStatCd"), QStringLiteral("workStatCd")},
                                         {QStringLiteral("shipNo"), QStringLiteral("shipNo")}};
    // Shared by the scheduled and the consumed parts, so a name added here reaches both tabs.
    const QMap<QString, QString> order = {{QStringLiteral("repairNo"), QStringLiteral("repairNo")},
                                          {QStringLiteral("repairEqu"), QStringLiteral("repairEqu")},
                                          {QStringLiteral("repairStatCd"), QStringLiteral("repairStatCd")}};
    // The effects tab takes the order's name and ship in place of repairEqu, hence a map of its
    // own.
    const QMap<QString, QString> affected = {
        {QStringLiteral("repairNo"), QStringLiteral("repairNo")},
        {QStringLiteral("repairName"), QStringLiteral("repairName")},
        {QStringLiteral("shipNo"), QStringLiteral("shipNo")},
        {QStringLiteral("repairStatCd"), QStringLiteral("repairStatCd")}};
    // The project takes two steps to reach the works: the selection goes into the compose pane's
    // getProjectID, and its sendProjectID signal carries the values on. Both links use the same
    // list of names, so its order must match the arguments on both sides: number, status, ship.
    // The detail tab follows the order by its number alone.
    w.links = {
        L::follow(QStringLiteral("ship"), QStringLiteral("projects")),
        L::selectionTo(QStringLiteral("projects"), project, compose, &YVRepWorkComposeList::getProjectID),
        L::signalTo(compose, &YVRepWorkComposeList::sendProjectID, QStringLiteral("works"), project),
        L::follow(QStringLiteral("works"), QStringLiteral("orders"), work),
        L::follow(QStringLiteral("orders"), QStringLiteral("detail"),
                  {{QStringLiteral("repairNo"), QStringLiteral("repairNo")}}),
        L::follow(QStringLiteral("orders"), QStringLiteral("scheduled"), order),
        L::follow(QStringLiteral("orders"), QStringLiteral("consumed"), order),
        L::follow(QStringLiteral("orders"), QStringLiteral("effects"), affected)};
    w.announceShip = true;
    // The right column holds two lists side by side, the left one list: a third of the width each,
    // so that every list's commands stay in view in a window of the screen's width.
    w.leftStretch = 1;
    // With 1500 pixels to share, the projects get 500 and the right column 1000, about 500 for
    // each of its two lists.
    w.rightStretch = 2;
    return w;
}

YVRepProjectWin::YVRepProjectWin(QWidget *parent)
    : YVQPaneWindow(true, parent)
{
    // Called in the body, when the base window is already constructed, since the pane factories
    // take a window as their owner.
    build(description());
}
