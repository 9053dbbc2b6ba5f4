/*
 * Lays out a window in which a choice in one pane narrows the next: ship, code tree, equipment
 * list, job list and then the parts of the chosen job. description() states the layout as data,
 * panes first and links second, and the constructor hands it to build(). Links find panes by their
 * string names, so renaming a pane means renaming it in the links and in() calls as well, with no
 * help from the compiler. Equipment and job choices also pass through the pane "group", which
 * sends them on to the detail and part panes.
 */
#include "YVWosJobManagementWin.h"

#include "YVWosEquJobCompose.h"
#include "YVWosPrtConsumption.h"
#include "YVWosScheduledPrtList.h"

#include "YVQAction.h"
#include "YVQDataListView.h"
#include "YVQListToolBar.h"

// Needs no window instance, so the layout can be read without opening the window; the pane
// factories receive the window later, as their argument win.
YVQWindowSpec YVWosJobManagementWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    // Shared by the two links that start at "ship", so the tree and the equipment list receive the
    // ship under the same parameter name.
    const QMap<QString, QString> ship{{QStringLiteral("shipNo"), QStringLiteral("shipNo")}};
    const QString kEqu = QStringLiteral("Yorvan.TivApp.Equ");
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("EQU_WORKINFO");
    // Built ahead of the pane list because its prepare hook has to be in place before the pane is
    // copied into w.panes.
    P equList = P::lent(QStringLiteral("equList"), QString(), YVQAppMainWinRightTop, kEqu,
                        QStringLiteral("YVEQU_NewEquList"), QStringLiteral("YVEQU_DelEquList"))
                    .in(QStringLiteral("group"));
    // Browsing only; its refresh and print fall under this window's rights.
    equList.prepare = [](QWidget *pane) {
        // The lent pane arrives as a plain QWidget, so its type is checked at run time; a pane of
        // another type is left as it was delivered.
        auto *list = qobject_cast<YVQDataListView *>(pane);
        if (!list)
            return;
        for (const char *name :
             {"YVQSYSACTION_ADD", "YVQSYSACTION_EDIT", "YVQSYSACTION_DEL", "YVQSYSACTION_RESET"})
            list->getToolbar()->removeActionByName(QLatin1String(name));
        // Looked up under its general name and then renamed; a toolbar without the action is
        // passed over, and the same goes for print below.
        if (YVQAction *refresh = list->getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_REFRESH")))
            refresh->setObjectName(QStringLiteral("EQU_BASICINFO_LIST_REFRESH"));
        if (YVQAction *print = list->getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_PRINT")))
            print->setObjectName(QStringLiteral("EQU_BASICINFO_LIST_PRINT"));
    };
    // Titles are only marked for translation here and stay in the source language, while the check
    // box caption goes through tr() and is fixed in the language installed when description()
    // runs.
    w.panes = {
        P::lent(QStringLiteral("tree"), QT_TR_NOOP("Cwbt Tree"), YVQAppMainWinLeft, kEqu,
                QStringLiteral("YVEQU_NewCwbtTree"), QStringLiteral("YVEQU_DelCwbtTree"),
                {{QStringLiteral("group"), QStringLiteral("equ")},
                 {QStringLiteral("requestKey"), QStringLiteral("YVEquCwbtTree_GetNoStandardTreeList")},
                 {QStringLiteral("returnMessage"), QStringLiteral("equIndustryStdList")},
                 {QStringLiteral("checkBoxShow"), tr("Display Child Equ.")}}),
        P::own(QStringLiteral("group"), QT_TR_NOOP("List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVWosEquJobCompose(win, parent); }),
        equList,
        P::lent(QStringLiteral("jobList"), QString(), YVQAppMainWinRightTop, kEqu,
                QStringLiteral("YVEQU_NewJobList"), QStringLiteral("YVEQU_DelJobList"))
            .in(QStringLiteral("group")),
        // The parts hang on the chosen maintenance job, sent under its own parameter.
        P::own(QStringLiteral("scheduled"), QT_TR_NOOP("Scheduled Part List"), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) {
                   // The last argument makes this the parts of a job, not of a work order. The
                   // rights code is that of the work-order window, not this window's own
                   // EQU_WORKINFO.
                   return new YVWosScheduledPrtList(win, parent, true, QStringLiteral("WOS_WOSMANAGE"), true);
               }),
        P::lent(QStringLiteral("equDetail"), QT_TR_NOOP("Wos. Equ. Detail"), YVQAppMainWinRightBottom, kEqu,
                QStringLiteral("YVEQU_NewEquInfoDetail"), QStringLiteral("YVEQU_DelEquInfoDetail"))};
    // Choosing equipment C1 asks jobList for compNo C1 and also calls getEquID on the group, whose
    // sendEquID signal fills equDetail. Choosing job J5 there calls getJobID, and sendJobID then
    // reaches changeByKey("J5") in the part list, which asks for the parts of that job.
    w.links = {L::follow(QStringLiteral("ship"), QStringLiteral("tree"), ship),
               L::follow(QStringLiteral("ship"), QStringLiteral("equList"), ship),
               L::follow(QStringLiteral("tree"), QStringLiteral("equList")),
               L::follow(QStringLiteral("equList"), QStringLiteral("jobList"),
                         {{QStringLiteral("compNo"), QStringLiteral("compNo")},
                          {QStringLiteral("compName"), QStringLiteral("compName")}}),
               // The equipment and the job chosen in the composite reach the panes below through it.
               L::selectionTo(QStringLiteral("equList"), {QStringLiteral("compNo")}, QStringLiteral("group"),
                              &YVWosEquGroup::getEquID),
               L::signalTo(QStringLiteral("group"), &YVWosEquGroup::sendEquID, QStringLiteral("equDetail"),
                           {QStringLiteral("compNo")}),
               L::selectionTo(QStringLiteral("jobList"), {QStringLiteral("jobNo")}, QStringLiteral("group"),
                              &YVWosEquJobCompose::getJobID),
               L::between(QStringLiteral("group"), &YVWosEquJobCompose::sendJobID,
                          QStringLiteral("scheduled"), &YVWosPartList::changeByKey)};
    w.announceShip = true;
    return w;
}

YVWosJobManagementWin::YVWosJobManagementWin(QWidget *parent)
    : YVQPaneWindow(true, parent)
{
    build(description());
}
