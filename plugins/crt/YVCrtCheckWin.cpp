/*
 * Puts together a window of four panes as data: description() names the panes, their places and
 * the links between them, and the constructor has the base build it. A choice runs down a chain,
 * from the type tree to the check list and from there to the card and the history.
 */
#include "YVCrtCheckWin.h"

#include "YVCrtCheckHistorySchedule.h"
#include "YVCrtCheckList.h"
#include "YVCrtInfo.h"
#include "YVCrtTree.h"

YVQWindowSpec YVCrtCheckWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    // One map serves both lower panes, so they follow the same certificate.
    const QMap<QString, QString> certificate{{QStringLiteral("crtNo"), QStringLiteral("crtNo")}};
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("CRT_CHECK");
    w.panes = {P::own(QStringLiteral("tree"), QT_TR_NOOP("Certificate Type"), YVQAppMainWinLeft,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVCrtTree(win, parent); }),
               P::own(QStringLiteral("checks"), QT_TR_NOOP("Check List"), YVQAppMainWinRightTop,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVCrtCheckList(win, parent); }),
               P::own(QStringLiteral("card"), QT_TR_NOOP("Basic Info"), YVQAppMainWinRightBottom,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVCrtInfo(win, parent); }),
               P::own(QStringLiteral("history"), QT_TR_NOOP("Check History"), YVQAppMainWinRightBottom,
                      [](YVQAppMainWin *win, QWidget *parent) {
                          return new YVCrtCheckHistorySchedule(win, parent);
                      })};
    // Links find panes by the names given above, so a renamed pane needs its links renamed too.
    // The second and third links need crtNo in the selection of the check list, which binds it for
    // that.
    w.links = {L::follow(QStringLiteral("tree"), QStringLiteral("checks"),
                         {{QStringLiteral("stdNo"), QStringLiteral("stdNo")}}),
               L::follow(QStringLiteral("checks"), QStringLiteral("card"), certificate),
               L::follow(QStringLiteral("checks"), QStringLiteral("history"), certificate)};
    return w;
}

YVCrtCheckWin::YVCrtCheckWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

void YVCrtCheckWin::openEditWin()
{
}

void YVCrtCheckWin::reply(QString, YVQReply *)
{
}
