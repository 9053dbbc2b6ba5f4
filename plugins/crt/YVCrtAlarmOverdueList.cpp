/*
 * Shows valid certificates that are out of date and opens the dialog that exchanges one for a new
 * one. The constructor fixes the status filter, applies the shared colouring and connects the
 * change action described by the family. The action checks the current row before it opens the
 * dialog with the certificate's number.
 */
#include "YVCrtAlarmOverdueList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVCrtInfoAdd.h"
#include "YVCrtInfoOutOfDateList.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

#include "CrtCompleteInfo.h"

YVQRecordFamily YVCrtAlarmOverdueList::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("crt");
    f.rightsWindow = QStringLiteral("CRT_ALARMOVERDUE");
    f.rightsPane = QStringLiteral("LIST");
    f.record = [] {
        return new CrtCompleteInfo;
    };
    f.keyProperty = QStringLiteral("crtNo");
    // The status number has no column of its own, only its name has, but openChangeWin() needs the
    // number to refuse an invalid certificate.
    f.bound = {QStringLiteral("crtStatusNo")};
    f.columns = {
        YVQColumnSpec("crtCd", QT_TRANSLATE_NOOP("YVCrtAlarmOverdueList", "Crt.Code")).wide(80),
        YVQColumnSpec("crtName", QT_TRANSLATE_NOOP("YVCrtAlarmOverdueList", "Crt.Name")).wide(120),
        YVQColumnSpec("crtCharge", QT_TRANSLATE_NOOP("YVCrtAlarmOverdueList", "Crt.Charge")).wide(100),
        YVQColumnSpec("crtProvideOrgName", QT_TRANSLATE_NOOP("YVCrtAlarmOverdueList", "Provide Organization"))
            .wide(100),
        YVQColumnSpec("crtInvalidateDate", QT_TRANSLATE_NOOP("YVCrtAlarmOverdueList", "Crt Invalidate Date"))
            .wide(120),
        YVQColumnSpec("crtStatusName", QT_TRANSLATE_NOOP("YVCrtAlarmOverdueList", "Crt.Status")).wide(100)};
    f.toolbar = {QStringLiteral("CHANGECERTIFICATE"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // Toolbar, icon and the lookup in the constructor all use the name "CHANGECERTIFICATE"; change
    // them together.
    f.actionIcons.insert(QStringLiteral("CHANGECERTIFICATE"), QStringLiteral("crtChange.png"));
    f.listGet = {QStringLiteral("YVCrtAlarmOverdueList_GetCrtOutOfDateAlarm"),
                 QStringLiteral("crtCompleteInfoList")};
    f.selectToEdit = QT_TRANSLATE_NOOP("YVCrtAlarmOverdueList", "Please select a certificate to edit.");
    f.options = YVQRecordFamily::Paged;
    return f;
}

YVCrtAlarmOverdueList::YVCrtAlarmOverdueList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("overdue"), owner, parent, family())
{
    setObjectName(QStringLiteral("crtAlarmOverdueList"));
    // Only a valid certificate is due for renewal.
    setListParam(QStringLiteral("crtStatusNo"), QStringLiteral("100001"));
    YVCrtInfoOutOfDateList::paintOutOfDate(this);
    // The caption and the connection are set only if the toolbar has the action, so its absence
    // does no harm.
    if (YVQAction *change = getToolbar()->findActionByName(QStringLiteral("CHANGECERTIFICATE"))) {
        change->setText(tr("Change Crt"));
        connect(change, &QAction::triggered, this, &YVCrtAlarmOverdueList::openChangeWin);
    }
}

void YVCrtAlarmOverdueList::openChangeWin()
{
    const QMap<QString, QVariant> row = getCurrentRowData();
    // A value missing from the row reads as an empty string, so one test covers both no selection
    // and a row without a number.
    const QString crtNo = row.value(QStringLiteral("crtNo")).toString();
    if (crtNo.isEmpty()) {
        const QString text = tr("Please select a certificate to edit.");
        warn(text, text);
        return;
    }
    // The row's own status decides here, apart from the filter set in the constructor: "100001"
    // goes on to the dialog, "100002" ends with a warning.
    if (row.value(QStringLiteral("crtStatusNo")).toString() == QLatin1String("100002")) {
        const QString text = tr("This certificate is invalid,can not exchanged.");
        warn(text, text);
        return;
    }
    // The Exchange mode and the old certificate's number tell the shared add dialog which
    // certificate is being replaced.
    if (owningWindow())
        showDialog(new YVCrtInfoAdd(owningWindow(), owningWindow(), YVCrtInfoAdd::Exchange, crtNo));
}

namespace {

// Its constructor runs at library load, so the family is joined before the window is opened.
const YVQFamilyJoin<YVCrtAlarmOverdueList> joinAlarmOverdueList(&YVCrtAlarmOverdueList::family);

} // namespace
