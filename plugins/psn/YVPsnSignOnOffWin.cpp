/*
 * Describes the sign-on and sign-off window as named panes and the links between them, then has
 * the base window build it. A chosen ship passes its number to the voyages, a chosen voyage passes
 * its number to both crew lists, and a chosen assignment passes its number to the detail pane.
 */
#include "YVPsnSignOnOffWin.h"

#include "YVPsnAboardList.h"
#include "YVPsnDisembarkList.h"
#include "YVPsnSignOnOffDetail.h"
#include "YVPsnVoyageList.h"

YVQWindowSpec YVPsnSignOnOffWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    const QMap<QString, QString> voyage{{QStringLiteral("voyageNo"), QStringLiteral("voyageNo")}};
    const QMap<QString, QString> assignment{{QStringLiteral("eosNo"), QStringLiteral("eosNo")}};
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("PSN_SHIPONOFF");
    // The names given here are the ones the links below use, so a pane must be renamed in both
    // places. The functions only say how to make each pane; none is made while the description is
    // put together.
    w.panes = {
        P::own(QStringLiteral("voyages"), QT_TR_NOOP("Voyage List"), YVQAppMainWinLeft,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVPsnVoyageList(win, parent); }),
        P::own(QStringLiteral("aboard"), QT_TR_NOOP("Crew Aboard List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVPsnAboardList(win, parent); }),
        P::own(QStringLiteral("disembark"), QT_TR_NOOP("Crew Disembark List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVPsnDisembarkList(win, parent); }),
        P::own(QStringLiteral("detail"), QT_TR_NOOP("Crew OnOff Detail"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVPsnSignOnOffDetail(win, parent); })};
    // Both crew lists feed the one detail pane, so their links carry whileShown(): the list in
    // front decides which assignment is shown.
    w.links = {L::follow(QStringLiteral("ship"), QStringLiteral("voyages"),
                         {{QStringLiteral("shipNo"), QStringLiteral("shipNo")}}),
               L::follow(QStringLiteral("voyages"), QStringLiteral("aboard"), voyage),
               L::follow(QStringLiteral("voyages"), QStringLiteral("disembark"), voyage),
               L::follow(QStringLiteral("aboard"), QStringLiteral("detail"), assignment).whileShown(),
               L::follow(QStringLiteral("disembark"), QStringLiteral("detail"), assignment).whileShown()};
    w.announceShip = true;
    w.topStretch = 3;
    w.bottomStretch = 2;
    return w;
}

YVPsnSignOnOffWin::YVPsnSignOnOffWin(QWidget *parent)
    : YVQPaneWindow(true, parent)
{
    // description() is static and needs nothing from the window, but build() works on it, so it
    // runs once the base has been constructed.
    build(description());
}
