/*
 * Lays out the certificate window as a table of panes and a table of links between them. The
 * tree's type drives both certificate lists, and the lists in turn drive the card, the check
 * schedule and the check history. The panes hold no pointers to each other here; data passes
 * between them by property name through the links. The constructor only has the base window build
 * what description() returns.
 */
#include "YVCrtManageWin.h"

#include "YVCrtCheckHistorySchedule.h"
#include "YVCrtCheckSchedule.h"
#include "YVCrtInfo.h"
#include "YVCrtInfoList.h"
#include "YVCrtInfoOutOfDateList.h"
#include "YVCrtTree.h"

YVQWindowSpec YVCrtManageWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    // Maps the type number to the same name on both sides. The tree also announces stdRootNo,
    // which is not passed to the lists.
    const QMap<QString, QString> type{{QStringLiteral("stdNo"), QStringLiteral("stdNo")}};
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("CRT_INFO");
    // The first argument of each pane is the name the links below use, so a renamed pane needs its
    // links renamed too. Each factory creates its pane with the window as owner and the given
    // widget as parent.
    w.panes = {
        P::own(QStringLiteral("tree"), QT_TR_NOOP("Certificate Type"), YVQAppMainWinLeft,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVCrtTree(win, parent); }),
        P::own(QStringLiteral("valid"), QT_TR_NOOP("Normal Certificate List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVCrtInfoList(win, parent); }),
        P::own(QStringLiteral("outOfDate"), QT_TR_NOOP("Out Of Date Certificate List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVCrtInfoOutOfDateList(win, parent); }),
        P::own(QStringLiteral("card"), QT_TR_NOOP("Basic Info"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVCrtInfo(win, parent); }),
        P::own(QStringLiteral("schedule"), QT_TR_NOOP("Check Schedule"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVCrtCheckSchedule(win, parent); }),
        P::own(
            QStringLiteral("history"), QT_TR_NOOP("Check History"), YVQAppMainWinRightBottom,
            [](YVQAppMainWin *win, QWidget *parent) { return new YVCrtCheckHistorySchedule(win, parent); })};
    // Both lists follow the tree; the certificate's tabs follow the list in front: the card and the
    // history the certificate, the schedules the certificate with its status.
    const QMap<QString, QString> certificate{{QStringLiteral("crtNo"), QStringLiteral("crtNo")}};
    // Only the schedule pane is given the status; both lists bind crtStatusNo, so either can
    // supply it.
    const QMap<QString, QString> withStatus{{QStringLiteral("crtNo"), QStringLiteral("crtNo")},
                                            {QStringLiteral("crtStatusNo"), QStringLiteral("crtStatusNo")}};
    // Both lists get the type whichever tab is in front, as these two links have no whileShown().
    w.links = {L::follow(QStringLiteral("tree"), QStringLiteral("valid"), type),
               L::follow(QStringLiteral("tree"), QStringLiteral("outOfDate"), type)};
    // Adds three links for each list, six in all, and eight with the two above. Both lists feed
    // the same three panes, so whileShown() has to limit each link to the list in view; otherwise
    // the hidden list's selection could replace the visible one's.
    for (const QString &list : {QStringLiteral("valid"), QStringLiteral("outOfDate")}) {
        w.links += {L::follow(list, QStringLiteral("card"), certificate).whileShown(),
                    L::follow(list, QStringLiteral("schedule"), withStatus).whileShown(),
                    L::follow(list, QStringLiteral("history"), certificate).whileShown()};
    }
    return w;
}

// build() is called in the body, when the base window is complete.
YVCrtManageWin::YVCrtManageWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}
