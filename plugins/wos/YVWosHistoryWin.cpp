/*
 * Builds the work-order history window from a description made of panes and the links between
 * them. A ship feeds the code tree and the equipment list, the tree narrows the equipment list,
 * and the chosen equipment fills the history. A work order chosen in the history then drives the
 * detail and both part lists. Panes are tied together only by their string names, so a renamed
 * pane must be renamed in each link and container that mentions it.
 */
#include "YVWosHistoryWin.h"

#include "YVWosHistoryGroup.h"
#include "YVWosHistoryInfoList.h"
#include "YVWosInfoDetail.h"
#include "YVWosPrtConsumption.h"
#include "YVWosScheduledPrtList.h"

#include "YVQDataListView.h"
#include "YVQListToolBar.h"

// Pure data apart from one detail: the check box text goes through tr and is translated when this
// is called, while the pane titles are only marked by QT_TR_NOOP and stay untranslated here.
YVQWindowSpec YVWosHistoryWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    const QMap<QString, QString> ship{{QStringLiteral("shipNo"), QStringLiteral("shipNo")}};
    // Names the plug-in that lends the tree, the equipment list and the equipment detail. Each
    // lent pane comes with a pair of keys, one to create it and one to delete it.
    const QString kEqu = QStringLiteral("Yorvan.TivApp.Equ");
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("WOS_WOSHISTORY");
    // Placed inside the pane "group", so it shares a tab with the history and needs no title of
    // its own.
    P equList = P::lent(QStringLiteral("equList"), QString(), YVQAppMainWinRightTop, kEqu,
                        QStringLiteral("YVEQU_NewEquList"), QStringLiteral("YVEQU_DelEquList"),
                        {{QStringLiteral("isShowRefreshBef"), false}})
                    .in(QStringLiteral("group"));
    // The equipment list only browses here: no add, edit or delete.
    equList.prepare = [](QWidget *pane) {
        // The hook receives a plain QWidget from the lending plug-in, so the type is tested first;
        // a pane of another type keeps its toolbar as it is.
        if (auto *list = qobject_cast<YVQDataListView *>(pane)) {
            for (const char *name :
                 {"YVQSYSACTION_ADD", "YVQSYSACTION_EDIT", "YVQSYSACTION_DEL", "YVQSYSACTION_RESET"})
                list->getToolbar()->removeActionByName(QLatin1String(name));
        }
    };
    // The work-order detail is given an empty number and mode "0", the mode in which
    // YVWosInfoDetail builds no print toolbar.
    w.panes = {
        P::lent(QStringLiteral("tree"), QT_TR_NOOP("Cwbt Tree"), YVQAppMainWinLeft, kEqu,
                QStringLiteral("YVEQU_NewCwbtTree"), QStringLiteral("YVEQU_DelCwbtTree"),
                {{QStringLiteral("group"), QStringLiteral("equ")},
                 {QStringLiteral("requestKey"), QStringLiteral("YVEquCwbtTree_GetNoStandardTreeList")},
                 {QStringLiteral("returnMessage"), QStringLiteral("equIndustryStdList")},
                 {QStringLiteral("checkBoxShow"), tr("Include Child Equ.")}}),
        P::of<YVWosHistoryGroup>(QStringLiteral("group"), QT_TR_NOOP("Wos. History List"))
            .at(YVQAppMainWinRightTop),
        equList,
        P::of<YVWosHistoryInfoList>(QStringLiteral("history"), QString()).in(QStringLiteral("group")),
        P::of<YVWosInfoDetail>(QStringLiteral("detail"), QT_TR_NOOP("Wos. Info Detail"), QString(),
                               QStringLiteral("0"))
            .at(YVQAppMainWinRightBottom),
        P::of<YVWosScheduledPrtList>(QStringLiteral("scheduled"), QT_TR_NOOP("Wos. Part Scheduled"), false)
            .at(YVQAppMainWinRightBottom),
        P::of<YVWosPrtConsumption>(QStringLiteral("consumed"), QT_TR_NOOP("Part Consumption"), false)
            .at(YVQAppMainWinRightBottom),
        P::lent(QStringLiteral("equDetail"), QT_TR_NOOP("Equ. Info Detail"), YVQAppMainWinRightBottom, kEqu,
                QStringLiteral("YVEQU_NewEquInfoDetail"), QStringLiteral("YVEQU_DelEquInfoDetail"))};
    // The chosen equipment takes two routes: straight to the history through changeByEqu, and
    // through the group's getEquID and sendEquID to the equipment detail. A chosen work order goes
    // from the history to getWosID, and sendWosID then fans it out to three panes. Note that
    // "consumed" listens with changeByType but "scheduled" with changeByKey. The source "ship" is
    // not one of the panes above; it stands for the window's ship.
    w.links = {L::follow(QStringLiteral("ship"), QStringLiteral("tree"), ship),
               L::follow(QStringLiteral("ship"), QStringLiteral("equList"), ship),
               L::follow(QStringLiteral("tree"), QStringLiteral("equList")),
               L::selectionTo(QStringLiteral("equList"), {QStringLiteral("compNo")},
                              QStringLiteral("history"), &YVWosHistoryInfoList::changeByEqu),
               // The equipment and the work order chosen in the group reach the panes below
               // through it.
               L::selectionTo(QStringLiteral("equList"), {QStringLiteral("compNo")}, QStringLiteral("group"),
                              &YVWosEquGroup::getEquID),
               L::signalTo(QStringLiteral("group"), &YVWosEquGroup::sendEquID, QStringLiteral("equDetail"),
                           {QStringLiteral("compNo")}),
               L::between(QStringLiteral("history"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("group"), &YVWosHistoryGroup::getWosID),
               L::between(QStringLiteral("group"), &YVWosHistoryGroup::sendWosID, QStringLiteral("detail"),
                          &YVWosInfoDetail::changeByKey),
               L::between(QStringLiteral("group"), &YVWosHistoryGroup::sendWosID, QStringLiteral("consumed"),
                          &YVWosPartList::changeByType),
               L::between(QStringLiteral("group"), &YVWosHistoryGroup::sendWosID, QStringLiteral("scheduled"),
                          &YVWosPartList::changeByKey)};
    w.announceShip = true;
    return w;
}

YVWosHistoryWin::YVWosHistoryWin(QWidget *parent)
    : YVQPaneWindow(true, parent)
{
    build(description());
}
