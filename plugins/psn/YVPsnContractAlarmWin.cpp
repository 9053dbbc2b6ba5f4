/*
 * Combines a list of due contracts with the window that shows it. The list starts from the family
 * shared by the alarm lists and adds its own record, columns and request; the window places it
 * between the tree that picks the unit and the card of the selected contract. The same family
 * function feeds the list's constructor and the registry, so both see one definition.
 */
#include "YVPsnContractAlarmWin.h"
#include "YVQFamilyRegistry.h"
#include "YVQListWindow.h"
#include "YVQRecordFamily.h"

#include "YVPsnContractDetail.h"
#include "YVPsnDeptTree.h"

#include "PsnContractInfo.h"

YVQRecordFamily YVPsnContractAlarmList::listFamily()
{
    // The shared part has to come first: it fills the whole family, and the assignments below then
    // complete or replace parts of it.
    YVQRecordFamily f = alarmFamily(QStringLiteral("PSN_CONTRACTALARM"), "YVPsnContractAlarmList");
    f.record = [] {
        return new PsnContractInfo;
    };
    // The contract card uses the same key property, so a key selected here identifies the same
    // record there.
    f.keyProperty = QStringLiteral("contractNo");
    f.columns = {YVQColumnSpec("empName", QT_TRANSLATE_NOOP("YVPsnContractAlarmList", "Employee")).wide(80),
                 YVQColumnSpec("contractDate", QT_TRANSLATE_NOOP("YVPsnContractAlarmList", "Sign Date")).wide(120),
                 YVQColumnSpec("contractStDate", QT_TRANSLATE_NOOP("YVPsnContractAlarmList", "Start Date")).wide(100),
                 YVQColumnSpec("contractEdDate", QT_TRANSLATE_NOOP("YVPsnContractAlarmList", "End Date")).wide(120)};
    f.listGet = {QStringLiteral("YVPsnContractAlarmList_GetCtcAlarmList"), QStringLiteral("psnContractInfoList")};
    return f;
}

YVPsnContractAlarmList::YVPsnContractAlarmList(YVQAppWinBase *owner, QWidget *parent)
    : YVPsnAlarmList(staticMetaObject, QStringLiteral("contract alarms"), owner, parent, listFamily())
{
    setObjectName(QStringLiteral("psnContractAlarmList"));
}

YVQWindowSpec YVPsnContractAlarmWin::description()
{
    using P = YVQWindowPane;
    P tree = P::of<YVPsnDeptTree>(QStringLiteral("tree"), QT_TR_NOOP("Dept Tree"));
    // The cast is unchecked and holds because this pane is declared for YVPsnDeptTree just above;
    // change both together.
    tree.prepare = [](QWidget *pane) {
        static_cast<YVPsnDeptTree *>(pane)->setCheckBoxText(tr("Include Child Department contract Alarm"));
    };
    return YVQListWindow(QStringLiteral("PSN_CONTRACTALARM"))
        .chosenIn(tree, YVQPaneLink::signalTo(QStringLiteral("tree"), &YVPsnDeptTree::showChildDeptSignal,
                                              QStringLiteral("list"),
                                              {QStringLiteral("stdNo"), QStringLiteral("queryType")}))
        .list(P::of<YVPsnContractAlarmList>(QStringLiteral("list"), QT_TR_NOOP("Contract Alarm List")))
        .detail(P::of<YVPsnContractDetail>(QStringLiteral("detail"), QT_TR_NOOP("Contract Detail")))
        .shares(2, 5, 3, 2);
}

YVPsnContractAlarmWin::YVPsnContractAlarmWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

namespace {

// The join receives the function itself, not a family already built.
const YVQFamilyJoin<YVPsnContractAlarmList> joinContractAlarms(&YVPsnContractAlarmList::listFamily);

} // namespace
