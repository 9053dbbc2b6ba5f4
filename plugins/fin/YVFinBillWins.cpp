/*
 * Builds the four bill windows from one template that describes the panes and the links between
 * them. The chosen ship feeds the list, and the row selected there drives the detail and, where
 * present, the history. Each constructor supplies its rights code, titles and list class, then
 * hands the finished description to build().
 */
#include "YVFinBillWins.h"

#include "YVFinBillInfoList.h"
#include "YVFinBillPanes.h"

namespace {
using P = YVQWindowPane;
using L = YVQPaneLink;

// The list of a bill window (upper right) over the bill's detail and, but for the check, its
// approval history, linked by the bill's number; the list reads the window's ship.
template<class List>
YVQWindowSpec billWindow(const QString &code, const char *listTitle, const char *detailTitle,
                         const char *historyTitle)
{
    // List is the only type that varies, so the factory lambdas need no captures. Pane names such
    // as "list" and "detail" are plain strings repeated in the links, and both places must spell
    // them alike.
    YVQWindowSpec w;
    w.rightsCode = code;
    w.panes = {
        P::own(QStringLiteral("list"), QLatin1String(listTitle), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new List(win, parent); }),
        P::own(QStringLiteral("detail"), QLatin1String(detailTitle), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVFinBillInfoDetail(win, parent); })};
    // The window's "shipNo" reaches the list as "orgNo", the parameter
    // YVFinBillWorkflow::listFamily declares in upstreamParams.
    w.links = {L::follow(QStringLiteral("ship"), QStringLiteral("list"),
                         {{QStringLiteral("shipNo"), QStringLiteral("orgNo")}}),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("detail"), &YVQRecordDetailPane::changeByKey)};
    // The link names the "history" pane, so the two are added together. With a title the window
    // has three panes and three links, without one two of each.
    if (historyTitle) {
        w.panes.append(P::own(
            QStringLiteral("history"), QLatin1String(historyTitle), YVQAppMainWinRightBottom,
            [](YVQAppMainWin *win, QWidget *parent) { return new YVFinBillApprovalHisList(win, parent); }));
        w.links.append(L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                                  QStringLiteral("history"), &YVQWorkflowHistory::changeByKey));
    }
    w.announceShip = true;
    return w;
}
} // namespace

YVFinBillManagementWin::YVFinBillManagementWin(QWidget *parent)
    : YVQPaneWindow(true, parent)
{
    build(billWindow<YVFinBillInfoList>(QStringLiteral("FIN_BILLBASIC"), QT_TR_NOOP("Bill Infomation List"),
                                        QT_TR_NOOP("Bill Detail"), QT_TR_NOOP("Bill Approval History")));
}

YVFinBillApproaveWin::YVFinBillApproaveWin(QWidget *parent)
    : YVQPaneWindow(true, parent)
{
    build(billWindow<YVFinBillApprovalList>(QStringLiteral("FIN_BILLAPPORVE"),
                                            QT_TR_NOOP("Unapproved Bill"), QT_TR_NOOP("Bill Detail"),
                                            QT_TR_NOOP("Bill Approval History")));
}

YVFinBillPaymentWin::YVFinBillPaymentWin(QWidget *parent)
    : YVQPaneWindow(true, parent)
{
    build(billWindow<YVFinBillPaymentInfoList>(
        QStringLiteral("FIN_BILLPAY"), QT_TR_NOOP("Fin Bill Payment Info List"),
        QT_TR_NOOP("Fin Bill Info Detail"), QT_TR_NOOP("Fin Bill Approval His List")));
}

YVFinBillCheckWin::YVFinBillCheckWin(QWidget *parent)
    : YVQPaneWindow(true, parent)
{
    // The null history title leaves this window with the list and the detail alone.
    build(billWindow<YVFinBillCheckList>(QStringLiteral("FIN_BILLCHECK"), QT_TR_NOOP("Fin Bill Check list"),
                                         QT_TR_NOOP("Fin Bill Info Detail"), nullptr));
}
