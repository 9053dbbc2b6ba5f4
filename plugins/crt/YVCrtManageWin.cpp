#include "YVCrtManageWin.h"

#include "YVCrtInfo.h"
#include "YVCrtInfoList.h"
#include "YVCrtInfoOutOfDateList.h"
#include "YVCrtTree.h"

YVQWindowSpec YVCrtManageWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    const QMap<QString, QString> type{{QStringLiteral("stdNo"), QStringLiteral("stdNo")}};
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("CRT_INFO");
    w.panes = {
        P::own(QStringLiteral("tree"), QT_TR_NOOP("Certificate Type"), YVQAppMainWinLeft,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVCrtTree(win, parent); }),
        P::own(QStringLiteral("valid"), QT_TR_NOOP("Normal Certificate List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVCrtInfoList(win, parent); }),
        P::own(QStringLiteral("outOfDate"), QT_TR_NOOP("Out Of Date Certificate List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVCrtInfoOutOfDateList(win, parent); }),
        P::own(QStringLiteral("card"), QT_TR_NOOP("Basic Info"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVCrtInfo(win, parent); })};
    // Both lists follow the tree; the card follows the list in front.
    w.links = {L::follow(QStringLiteral("tree"), QStringLiteral("valid"), type),
               L::follow(QStringLiteral("tree"), QStringLiteral("outOfDate"), type),
               L::follow(QStringLiteral("valid"), QStringLiteral("card")).whileShown(),
               L::follow(QStringLiteral("outOfDate"), QStringLiteral("card")).whileShown()};
    return w;
}

YVCrtManageWin::YVCrtManageWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}
