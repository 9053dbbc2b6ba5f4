#include "YVPsnContractAlarmWin.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPsnContractDetail.h"
#include "YVPsnDeptTree.h"

#include "PsnContractInfo.h"

YVQRecordFamily YVPsnContractAlarmList::listFamily()
{
    YVQRecordFamily f = alarmFamily(QStringLiteral("PSN_CONTRACTALARM"), "YVPsnContractAlarmList");
    f.record = [] {
        return new PsnContractInfo;
    };
    f.keyProperty = QStringLiteral("contractNo");
    f.columns = {YVQColumnSpec("empName", QT_TRANSLATE_NOOP("YVPsnContractAlarmList", "Employee")).wide(80),
                 YVQColumnSpec("contractDate", QT_TRANSLATE_NOOP("YVPsnContractAlarmList", "Sign Date")).wide(120),
                 YVQColumnSpec("contractStDate", QT_TRANSLATE_NOOP("YVPsnContractAlarmList", "Start Date")).wide(100),
                 YVQColumnSpec("contractEdDate", QT_TRANSLATE_NOOP("YVPsnContractAlarmList", "End Date")).wide(120)};
    f.listGet = {QStringLiteral("YVPsnContractAlarmList_GetCtcAlarmList"), QStringLiteral("psnContractInfoList")};
    return f;
}

YVPsnContractAlarmList::YVPsnContractAlarmList(YVQAppWinBase *owner, QWidget *parent)
    : YVPsnAlarmList(QStringLiteral("contract alarms"), owner, parent, listFamily())
{
    setObjectName(QStringLiteral("psnContractAlarmList"));
}

YVQWindowSpec YVPsnContractAlarmWin::description()
{
    using P = YVQWindowPane;
    using L = YVQPaneLink;
    YVQWindowSpec w;
    w.rightsCode = QStringLiteral("PSN_CONTRACTALARM");
    w.panes = {P::own(QStringLiteral("tree"), QT_TR_NOOP("Dept Tree"), YVQAppMainWinLeft,
                      [](YVQAppMainWin *win, QWidget *parent) {
                          auto *tree = new YVPsnDeptTree(win, parent);
                          tree->setCheckBoxText(tr("Include Child Department contract Alarm"));
                          return tree;
                      }),
               P::own(QStringLiteral("list"), QT_TR_NOOP("Contract Alarm List"), YVQAppMainWinRightTop,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVPsnContractAlarmList(win, parent); }),
               P::own(QStringLiteral("detail"), QT_TR_NOOP("Contract Detail"), YVQAppMainWinRightBottom,
                      [](YVQAppMainWin *win, QWidget *parent) { return new YVPsnContractDetail(win, parent); })};
    w.links = {L::signalTo(QStringLiteral("tree"), &YVPsnDeptTree::showChildDeptSignal, QStringLiteral("list"),
                           {QStringLiteral("stdNo"), QStringLiteral("queryType")}),
               L::between(QStringLiteral("list"), &YVQRecordListPane::selectedItemChangedSignal,
                          QStringLiteral("detail"), &YVQRecordDetailPane::changeByKey)};
    w.leftStretch = 2;
    w.rightStretch = 5;
    w.topStretch = 3;
    w.bottomStretch = 2;
    return w;
}

YVPsnContractAlarmWin::YVPsnContractAlarmWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

namespace {

const YVQFamilyJoin<YVPsnContractAlarmList> joinContractAlarms(&YVPsnContractAlarmList::listFamily);

} // namespace
