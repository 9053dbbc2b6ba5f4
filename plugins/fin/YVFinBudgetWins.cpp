/*
 * Puts the panes together into three windows by filling in a window spec and handing it to
 * build(). The ship budget window and the approval window share one layout, made by
 * budgetWindow(), and differ in list class, rights code, titles and item mode. The panes don't
 * know each other: the links carry the ship to the list, the chosen budget to the panes below, and
 * a changed sum back up.
 */
#include "YVFinBudgetWins.h"

#include "YVFinBudgetPanes.h"

namespace {
using P = YVQWindowPane;
using L = YVQPaneLink;

// List must take a window and a parent in its constructor and derive from YVQRecordListPane, whose
// signal and slot the links use. The item mode goes unchanged to YVFinBudgetDetailList: 0 locks
// amounts by status, 1 leaves them open.
template<class List>
YVQWindowSpec budgetWindow(const QString &code, const char *listTitle, const char *detailTitle,
                           const char *itemsTitle, const char *historyTitle, int itemMode)
{
    YVQWindowSpec w;
    w.rightsCode = code;
    w.panes = {
        P::own(QStringLiteral("list"), QLatin1String(listTitle), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new List(win, parent); }),
        P::own(QStringLiteral("detail"), QLatin1String(detailTitle),
               YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVFinBudgetDetail(win, parent); }),
        P::own(QStringLiteral("items"),
               QLatin1String(itemsTitle),
               YVQAppMainWinRightBottom,
               [itemMode](YVQAppMainWin *win, QWidget *parent) {
                   // The mode is captured by value, since the factory is stored in the spec and
                   // runs after this function has returned.
                   return new YVFinBudgetDetailList(win, parent, itemMode);
               }),
        P::own(QStringLiteral("history"),
               QLatin1String(historyTitle),
               YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVFinBudgetApproveHisList(win, parent); })};
    // Each link names its panes by the ids given above, and "ship" is the source that no pane here
    // defines. The items need the status as well as the number: without that entry
    // YVFinBudgetDetailList would read an empty status, and in mode 0 its edit action would stay
    // off.
    w.links = {L::follow(QStringLiteral("ship"), QStringLiteral("list"),
                         {{QStringLiteral("shipNo"), QStringLiteral("orgNo")}}),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("detail"), &YVQRecordDetailPane::changeByKey),
               L::follow(QStringLiteral("list"), QStringLiteral("items"),
                         {{QStringLiteral("budgetNo"), QStringLiteral("budgetNo")},
                          {QStringLiteral("budgetStatusCd"), QStringLiteral("budgetStatusCd")}}),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("history"), &YVQWorkflowHistory::changeByKey),
               // The budget's sum follows its items: the list and the detail show it as stored.
               L::between(QStringLiteral("items"), &YVFinBudgetDetailList::budgetChanged, QStringLiteral("list"),
                          &YVQRecordListPane::reloadSelecting)};
    w.announceShip = true;
    w.topStretch = 2;
    w.bottomStretch = 1;
    return w;
}
} // namespace

YVFinBudgetWin::YVFinBudgetWin(QWidget *parent)
    : YVQPaneWindow(true, parent)
{
    // The titles are marked inside the constructor so that they are collected under this window's
    // class as translation context; budgetWindow() gets them untranslated.
    build(budgetWindow<YVFinBudgetList>(QStringLiteral("FIN_SHIPBUDGET"), QT_TR_NOOP("Fin Budget List"),
                                        QT_TR_NOOP("Fin Budget Detail"), QT_TR_NOOP("Fin Budget Detail List"),
                                        QT_TR_NOOP("Fin Budget Approve His List"), 0));
}

YVFinBudgetApprovalWin::YVFinBudgetApprovalWin(QWidget *parent)
    : YVQPaneWindow(true, parent)
{
    build(budgetWindow<YVFinBudgetApprovalList>(
        QStringLiteral("FIN_BUDGETAPPROVE"), QT_TR_NOOP("Fin Expense List"), QT_TR_NOOP("Fin Budget Detail"),
        QT_TR_NOOP("Fin Budget Detail List"), QT_TR_NOOP("Fin Budget Approve HisList"), 1));
}

YVFinShipBudgetWin::YVFinShipBudgetWin(QWidget *parent)
    : YVQPaneWindow(true, parent)
{
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("FIN_CONFIG");
    w.panes = {P::own(QStringLiteral("list"), QLatin1String(QT_TR_NOOP("Ship Budget List")), YVQAppMainWinRightTop,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVFinShipBudgetList(win, parent); })};
    // The ship's shipNo becomes the list's orgNo, the name configFamily() expects in its
    // upstreamParams.
    w.links = {L::follow(QStringLiteral("ship"), QStringLiteral("list"),
                         {{QStringLiteral("shipNo"), QStringLiteral("orgNo")}})};
    w.announceShip = true;
    build(w);
}
