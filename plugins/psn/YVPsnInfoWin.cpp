/*
 * Describes the employee window as a set of named panes and the links between them, and has the
 * base class build it. A choice in the tree drives the employee list, and the employee chosen
 * there drives the card and the record tabs through "empNo".
 */
#include "YVPsnInfoWin.h"

#include "YVPsnContractInfoList.h"
#include "YVPsnCrtInfoList.h"
#include "YVPsnDeptTree.h"
#include "YVPsnFamilyList.h"
#include "YVPsnInfoDetail.h"
#include "YVPsnInfoList.h"
#include "YVPsnRewardPunishmentList.h"
#include "YVPsnSalaryList.h"
#include "YVPsnSingalementList.h"
#include "YVPsnTrainingExpList.h"

namespace {

// A record tab of the chosen employee.
template<class Pane> YVQWindowPane employeeTab(const QString &id, const QString &title)
{
    // Pane can be any class whose constructor takes the window and a parent widget, in this order.
    return YVQWindowPane::own(id, title, YVQAppMainWinRightBottom,
                              [](YVQAppMainWin *win, QWidget *parent) { return new Pane(win, parent); });
}

} // namespace

// Creates no widget itself: the lambdas run only when a pane is wanted.
YVQWindowSpec YVPsnInfoWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("PSN_BASICINFO");
    // The ids given here are the names the links below use, so both have to agree. A trailing
    // blank in a title belongs to the source text a translation is found by; dropping it loses the
    // translation.
    w.panes = {
        P::own(QStringLiteral("tree"), QT_TR_NOOP("Org Tree"), YVQAppMainWinLeft,
               [](YVQAppMainWin *win, QWidget *parent) {
                   auto *tree = new YVPsnDeptTree(win, parent);
                   tree->setCheckBoxText(tr("Include Child Department Person"));
                   // The company at the root has no employees of its own: the window opens on a unit.
                   tree->setOpensOnFirstChoosable(true);
                   return tree;
               }),
        P::own(QStringLiteral("list"), QT_TR_NOOP("Psn. Info List"), YVQAppMainWinRightTop,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVPsnInfoList(win, parent); }),
        P::own(QStringLiteral("card"), QT_TR_NOOP("Psn. Info Detail "), YVQAppMainWinRightBottom,
               [](YVQAppMainWin *win, QWidget *parent) { return new YVPsnInfoDetail(win, parent); }),
        employeeTab<YVPsnContractInfoList>(QStringLiteral("contracts"), QT_TR_NOOP("Psn. ContractInfoList")),
        employeeTab<YVPsnCrtInfoList>(QStringLiteral("certificates"), QT_TR_NOOP("Psn. CrtInfoList")),
        employeeTab<YVPsnTrainingExpList>(QStringLiteral("training"), QT_TR_NOOP("Psn. TrainingExpList ")),
        employeeTab<YVPsnRewardPunishmentList>(QStringLiteral("rewards"),
                                               QT_TR_NOOP("Psn. RewardPunishmentList")),
        employeeTab<YVPsnFamilyList>(QStringLiteral("family"), QT_TR_NOOP("Psn. FamilyList ")),
        employeeTab<YVPsnSingalementList>(QStringLiteral("looks"), QT_TR_NOOP("Psn. SingalementList")),
        employeeTab<YVPsnSalaryList>(QStringLiteral("wages"), QT_TR_NOOP("Psn. Salary List "))};
    // The tree is joined by signal and slot because changeByKey also enables the toolbar and keeps
    // the unit's name; the card needs only the employee's number. A new record tab has to be added
    // to the panes above and to the loop below, or it will not follow the list.
    w.links = {L::between(QStringLiteral("tree"), &YVPsnDeptTree::showChildDeptSignal, QStringLiteral("list"),
                          &YVPsnInfoList::changeByKey),
               L::follow(QStringLiteral("list"), QStringLiteral("card"),
                         {{QStringLiteral("empNo"), QStringLiteral("empNo")}})};
    // Every record tab lists the records of the chosen employee.
    for (const char *tab : {"contracts", "certificates", "training", "rewards", "family", "looks", "wages"})
        w.links.append(L::follow(QStringLiteral("list"), QLatin1String(tab),
                                 {{QStringLiteral("empNo"), QStringLiteral("empNo")}}));
    // Stretches are shares, not sizes: of 700 pixels in width the left side gets about 200 and the
    // right 500, and of 500 in height the top gets about 200 and the bottom 300.
    w.leftStretch = 2;
    w.rightStretch = 5;
    w.topStretch = 2;
    w.bottomStretch = 3;
    return w;
}

YVPsnInfoWin::YVPsnInfoWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}
