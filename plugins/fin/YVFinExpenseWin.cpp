/*
 * Puts the expense list above the detail pane and wires them: the picked ship drives the list, and
 * the expense selected there drives the detail.
 */
#include "YVFinExpenseWin.h"

#include "YVFinExpensePanes.h"

YVFinExpenseWin::YVFinExpenseWin(QWidget *parent)
    : YVQPaneWindow(true, parent)
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("FIN_EXPENSE");
    w.panes = {
        P::own(QStringLiteral("list"), QLatin1String(QT_TR_NOOP("Fin Expense List")), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVFinExpenseList(win, parent); }),
        P::own(QStringLiteral("detail"), QLatin1String(QT_TR_NOOP("Fin Expense Detail")),
               YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVFinExpenseDetail(win, parent); })};
    // The list knows the ship as orgNo, so the link renames shipNo on the way; that name must
    // match upstreamParams in YVFinExpenseList::listFamily().
    w.links = {L::follow(QStringLiteral("ship"), QStringLiteral("list"),
                         {{QStringLiteral("shipNo"), QStringLiteral("orgNo")}}),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("detail"), &YVQRecordDetailPane::changeByKey)};
    w.announceShip = true;
    w.topStretch = 2;
    w.bottomStretch = 1;
    // Comes last, since settings made on the local spec afterwards would not be in what build()
    // receives.
    build(w);
}
