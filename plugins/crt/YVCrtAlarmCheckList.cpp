/*
 * Shows the certificate checks that are due and starts the recording of one of them. The family
 * describes the rows, toolbar and server request; the constructor adds the colouring and connects
 * the Check action. That action reads the current row, turns away a finished or missing schedule
 * with a warning, and otherwise opens the check dialog.
 */
#include "YVCrtAlarmCheckList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVCrtCheckCrt.h"
#include "YVCrtInfoOutOfDateList.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

#include "CrtCompleteChkInfo.h"

YVQRecordFamily YVCrtAlarmCheckList::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("crt");
    f.rightsWindow = QStringLiteral("CRT_ALARMCHECK");
    f.rightsPane = QStringLiteral("LIST");
    f.record = [] {
        return new CrtCompleteChkInfo;
    };
    // Keyed by the schedule, so the row is found again after a recording.
    f.keyProperty = QStringLiteral("crtChkInfoNo");
    // None of these three has a column, yet they are needed from the row: openCheckWin() reads the
    // status and the type, and the window's link passes crtNo to the card.
    f.bound = {QStringLiteral("crtNo"), QStringLiteral("crtChkStatusNo"), QStringLiteral("crtChkTypeNo")};
    f.columns = {
        YVQColumnSpec("crtName", QT_TRANSLATE_NOOP("YVCrtAlarmCheckList", "Crt Chinese Name")).wide(80),
        YVQColumnSpec("crtChkLastInspDate", QT_TRANSLATE_NOOP("YVCrtAlarmCheckList", "The Last Check Date "))
            .wide(120),
        YVQColumnSpec("crtChkNextDate", QT_TRANSLATE_NOOP("YVCrtAlarmCheckList", "The Next Check Date"))
            .wide(100),
        YVQColumnSpec("crtOrgName", QT_TRANSLATE_NOOP("YVCrtAlarmCheckList", "Crt Check Org.")).wide(100),
        YVQColumnSpec("crtChkAddr", QT_TRANSLATE_NOOP("YVCrtAlarmCheckList", "Crt Check Addr")).wide(120),
        YVQColumnSpec("crtChkTypeName", QT_TRANSLATE_NOOP("YVCrtAlarmCheckList", "Crt Check Type")).wide(100),
        YVQColumnSpec("crtChkPeople", QT_TRANSLATE_NOOP("YVCrtAlarmCheckList", "Crt Check Person"))
            .wide(100)};
    f.toolbar = {QStringLiteral("CHECK"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"), QStringLiteral("YVQSYSACTION_PRINT")};
    // The icon is found by action name, so the key has to be the same "CHECK" as in the toolbar.
    f.actionIcons.insert(QStringLiteral("CHECK"), QStringLiteral("crtCheckBtn.png"));
    f.listGet = {QStringLiteral("YVCrtAlarmCheckList_GetCrtCheckAlarm"),
                 QStringLiteral("crtFilteredChkInfoList")};
    f.options = YVQRecordFamily::Paged;
    return f;
}

YVCrtAlarmCheckList::YVCrtAlarmCheckList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("dueChecks"), owner, parent, family())
{
    // Lookups by object name, such as findChild, go by this string and not by the pane key
    // "dueChecks" given to the base.
    setObjectName(QStringLiteral("crtAlarmCheckList"));
    // The colouring is shared with the overdue list through this static helper.
    YVCrtInfoOutOfDateList::paintOutOfDate(this);
    if (YVQAction *check = getToolbar()->findActionByName(QStringLiteral("CHECK"))) {
        check->setText(tr("Check"));
        connect(check, &QAction::triggered, this, &YVCrtAlarmCheckList::openCheckWin);
    }
}

void YVCrtAlarmCheckList::openCheckWin()
{
    const QMap<QString, QVariant> row = getCurrentRowData();
    QString refusal;
    // The status comes first because a finished check still has a schedule number and would pass
    // the second test. With no row, both values are empty: "" differs from "100002", so the second
    // test gives the request to select a schedule.
    if (row.value(QStringLiteral("crtChkStatusNo")).toString() == QLatin1String("100002"))
        refusal = tr("This Crt is Check Over and can not check again");
    else if (row.value(QStringLiteral("crtChkInfoNo")).toString().isEmpty())
        refusal = tr("Please select a check schedule to edit.");
    if (!refusal.isEmpty()) {
        warn(refusal, refusal);
        return;
    }
    // Without an owning window there is nothing to serve as the dialog's owner and parent, so the
    // call ends silently.
    if (owningWindow())
        showDialog(new YVCrtCheckCrt(owningWindow(), owningWindow(),
                                     row.value(QStringLiteral("crtChkInfoNo")).toString(),
                                     row.value(QStringLiteral("crtChkTypeNo")).toString(), true));
}

namespace {

// Registers the family function as the plug-in is loaded, without needing a list.
const YVQFamilyJoin<YVCrtAlarmCheckList> joinAlarmCheckList(&YVCrtAlarmCheckList::family);

} // namespace
