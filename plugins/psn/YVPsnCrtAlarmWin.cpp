/*
 * Combines a list of certificate alarms with the window around it. The list takes the family
 * shared by the alarm lists and completes it with the certificate record, its columns and its
 * request. In the window, the tree's choice is sent to the list under two names, and the
 * certificate card is added as the detail pane. The list's constructor and the registry use one
 * family function, so a change there reaches both.
 */
#include "YVPsnCrtAlarmWin.h"
#include "YVQFamilyRegistry.h"
#include "YVQListWindow.h"
#include "YVQRecordFamily.h"

#include "YVPsnCrtDetail.h"
#include "YVPsnDeptTree.h"

#include "PsnCertInfo.h"

YVQRecordFamily YVPsnCrtAlarmList::listFamily()
{
    // Start from the shared family; settings made before this call would be overwritten by it.
    YVQRecordFamily f = alarmFamily(QStringLiteral("PSN_CRTALARM"), "YVPsnCrtAlarmList");
    f.record = [] {
        return new PsnCertInfo;
    };
    f.keyProperty = QStringLiteral("psnCertNo");
    // The captions are only marked for translation here, and the context given has to stay the
    // class name passed to alarmFamily above.
    f.columns = {
        YVQColumnSpec("certKeepName", QT_TRANSLATE_NOOP("YVPsnCrtAlarmList", "Keep Place")).wide(80),
        YVQColumnSpec("certTypeName", QT_TRANSLATE_NOOP("YVPsnCrtAlarmList", "Certificate Type")).wide(120),
        YVQColumnSpec("empName", QT_TRANSLATE_NOOP("YVPsnCrtAlarmList", "Employee")).wide(100),
        YVQColumnSpec("certIssuePlace", QT_TRANSLATE_NOOP("YVPsnCrtAlarmList", "Issue Place")).wide(120),
        YVQColumnSpec("certIssueDate", QT_TRANSLATE_NOOP("YVPsnCrtAlarmList", "Issue Date")).wide(100),
        YVQColumnSpec("validityStDate", QT_TRANSLATE_NOOP("YVPsnCrtAlarmList", "Validity Start Date")).wide(100),
        YVQColumnSpec("validityEdDate", QT_TRANSLATE_NOOP("YVPsnCrtAlarmList", "Validity End Date")).wide(100)};
    f.listGet = {QStringLiteral("YVPsnCrtAlarmList_GetCrtAlarmList"), QStringLiteral("psnCertInfoList")};
    return f;
}

YVPsnCrtAlarmList::YVPsnCrtAlarmList(YVQAppWinBase *owner, QWidget *parent)
    : YVPsnAlarmList(staticMetaObject, QStringLiteral("certificate alarms"), owner, parent, listFamily())
{
    setObjectName(QStringLiteral("psnCrtAlarmList"));
}

YVQWindowSpec YVPsnCrtAlarmWin::description()
{
    using P = YVQWindowPane;
    P tree = P::of<YVPsnDeptTree>(QStringLiteral("tree"), QT_TR_NOOP("Dept Tree"));
    // The pane arrives as a plain QWidget. The unchecked cast is valid because the line above
    // declares the pane for YVPsnDeptTree.
    tree.prepare = [](QWidget *pane) {
        static_cast<YVPsnDeptTree *>(pane)->setCheckBoxText(tr("Include Child Department Cert. Alarm"));
    };
    // The tree's signal is linked by the ids "tree" and "list", which must match the ids of the
    // panes declared here.
    return YVQListWindow(QStringLiteral("PSN_CRTALARM"))
        .chosenIn(tree, YVQPaneLink::signalTo(QStringLiteral("tree"), &YVPsnDeptTree::showChildDeptSignal,
                                              QStringLiteral("list"),
                                              {QStringLiteral("stdNo"), QStringLiteral("queryType")}))
        .list(P::of<YVPsnCrtAlarmList>(QStringLiteral("list"), QT_TR_NOOP("Certificate Alarm List")))
        .detail(P::of<YVPsnCrtDetail>(QStringLiteral("detail"), QT_TR_NOOP("Certificate Detail")))
        .shares(2, 5, 3, 2);
}

YVPsnCrtAlarmWin::YVPsnCrtAlarmWin(QWidget *parent)
    : YVQPaneWindow(false, parent)
{
    build(description());
}

namespace {

const YVQFamilyJoin<YVPsnCrtAlarmList> joinCrtAlarms(&YVPsnCrtAlarmList::listFamily);

} // namespace
