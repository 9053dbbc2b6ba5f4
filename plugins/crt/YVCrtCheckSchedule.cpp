/*
 * Lists the check schedules of one certificate and lets the user add, edit and cancel them. The
 * table in family() names the requests, texts and dialog, and the base class acts on it. Two
 * things are done in code: the constructor connects the CANCEL button to the base's delete, and
 * openAddWin() stops an addition to an invalid certificate before the base opens the dialog.
 */
#include "YVCrtCheckSchedule.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVCrtCheckAdd.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

#include "CrtCompleteChkInfo.h"

YVQRecordFamily YVCrtCheckSchedule::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("crt");
    f.rightsWindow = QStringLiteral("CRT_INFO");
    f.rightsPane = QStringLiteral("CHECKSCHEDULE");
    f.record = [] {
        return new CrtCompleteChkInfo;
    };
    f.keyProperty = QStringLiteral("crtChkInfoNo");
    f.bound = {QStringLiteral("crtChkTypeNo")};
    f.columns = {
        YVQColumnSpec("crtName", QT_TRANSLATE_NOOP("YVCrtCheckSchedule", "Crt Chinese Name")).wide(80),
        YVQColumnSpec("crtChkNextDate", QT_TRANSLATE_NOOP("YVCrtCheckSchedule", "The Next Check Date"))
            .wide(120),
        YVQColumnSpec("crtChkFrequency", QT_TRANSLATE_NOOP("YVCrtCheckSchedule", "The Cycle Of The Check"))
            .wide(90),
        YVQColumnSpec("frequencyUnitName", QT_TRANSLATE_NOOP("YVCrtCheckSchedule", "Cycle Unit")).wide(90),
        YVQColumnSpec("crtOrgName", QT_TRANSLATE_NOOP("YVCrtCheckSchedule", "Crt Check Org.")).wide(80),
        YVQColumnSpec("crtChkAddr", QT_TRANSLATE_NOOP("YVCrtCheckSchedule", "Crt Check Addr")).wide(100),
        YVQColumnSpec("crtChkTypeName", QT_TRANSLATE_NOOP("YVCrtCheckSchedule", "Crt Check Type")).wide(100),
        YVQColumnSpec("crtChkPeople", QT_TRANSLATE_NOOP("YVCrtCheckSchedule", "Crt Check Person")).wide(100)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"),
                 QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("CANCEL"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // CANCEL stands where other lists have YVQSYSACTION_DEL. It ends in the same deletion, so the
    // delete request and the delete messages below serve it.
    f.actionIcons.insert(QStringLiteral("CANCEL"), QStringLiteral("cancel.png"));
    f.upstreamParams = {QStringLiteral("crtNo")};
    f.listGet = {QStringLiteral("YVCrtCheckSchedule_GetCrtChkScheuleList"),
                 QStringLiteral("crtCompleteChkInfoList")};
    f.listDelete = {QStringLiteral("YVCrtCheckSchedule_DelCrtChk")};
    f.selectToEdit = QT_TRANSLATE_NOOP("YVCrtCheckSchedule", "Please select a check schedule to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVCrtCheckSchedule", "Please select a check schedule to cancle.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVCrtCheckSchedule", "Are you sure to cancle?");
    f.deleted = QT_TRANSLATE_NOOP("YVCrtCheckSchedule", "Delete a check schedule successfully.");
    // No certificate chosen empties the list; a refresh shows the last certificate's schedules again.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::KeepsLastFollowed;
    // The schedule of the certificate on show, titled as a check.
    f.dialogContext = {{QStringLiteral("crtNo"), YVQValueSpec::listValue(QStringLiteral("crtNo"))}};
    // One dialog class serves both adding and editing, told apart by mode. The certificate number
    // is taken from the list's own parameter and not from a row, so adding also works while the
    // list is empty.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key, const QMap<QString, QString> &context) {
        return new YVCrtCheckAdd(owner, owner, mode, context.value(QStringLiteral("crtNo")), key, true);
    };
    return f;
}

YVCrtCheckSchedule::YVCrtCheckSchedule(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("checkSchedule"), owner, parent, family())
{
    setObjectName(QStringLiteral("crtCheckSchedule"));
    getToolbar()->setEnabled(false);
    // Cancel takes the schedule away.
    if (YVQAction *cancel = getToolbar()->findActionByName(QStringLiteral("CANCEL"))) {
        cancel->setText(tr("Cancel"));
        // The slot is the base's deletion, so a cancelled schedule goes through listDelete and is
        // not merely marked in this pane.
        connect(cancel, &QAction::triggered, this, &YVQRecordListPane::deleteBaseList);
    }
}

// Refuses to add when the followed certificate has status "100002", and otherwise leaves the work
// to the base.
void YVCrtCheckSchedule::openAddWin()
{
    // The status must reach the list's parameters together with crtNo, although upstreamParams
    // names crtNo alone. Any other value, an empty one included, lets the addition go on: "100001"
    // opens the dialog, "100002" gives the warning and returns.
    if (listParam(QStringLiteral("crtStatusNo")) == QLatin1String("100002")) {
        const QString text = tr("This Crt is Invalid and can not add");
        warn(text, text);
        return;
    }
    YVQRecordListPane::openAddWin();
}

namespace {

const YVQFamilyJoin<YVCrtCheckSchedule> joinCheckSchedule(&YVCrtCheckSchedule::family);

} // namespace
