/*
 * Lists the check schedules of the certificates of one type and lets the user record, edit or
 * delete one. The table in family() sets the columns, requests and messages, and a lock that
 * refuses to edit a schedule that has a result. Recording a check is not part of that table: the
 * constructor connects the CHECK button to openCheckWin(), which repeats the result test itself
 * and then opens the check dialog. Both tests read dictId from the row, so the two must be changed
 * together.
 */
#include "YVCrtCheckList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVCrtCheckAdd.h"
#include "YVCrtCheckCrt.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

#include "CrtCompleteChkInfo.h"

YVQRecordFamily YVCrtCheckList::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("crt");
    f.rightsWindow = QStringLiteral("CRT_CHECK");
    f.rightsPane = QStringLiteral("LIST");
    f.record = [] {
        return new CrtCompleteChkInfo;
    };
    f.keyProperty = QStringLiteral("crtChkInfoNo");
    // Row values the code needs, whether or not a column shows them: crtNo goes to the edit
    // dialog, dictId tells whether the check has a result, and crtChkTypeNo goes to the check
    // dialog. A name absent from the row reads as an empty string, so without dictId a finished
    // check would look open in openCheckWin().
    f.bound = {QStringLiteral("crtNo"), QStringLiteral("dictId"), QStringLiteral("crtOrgName"),
               QStringLiteral("crtOrgNo"), QStringLiteral("crtChkTypeNo")};
    f.columns = {
        YVQColumnSpec("crtName", QT_TRANSLATE_NOOP("YVCrtCheckList", "Crt Chinese Name")).wide(80),
        YVQColumnSpec("crtChkTypeName", QT_TRANSLATE_NOOP("YVCrtCheckList", "Crt Check Type")).wide(120),
        YVQColumnSpec("crtChkStatusName", QT_TRANSLATE_NOOP("YVCrtCheckList", "Crt Check Status Name"))
            .wide(90),
        YVQColumnSpec("crtChkLastInspDate", QT_TRANSLATE_NOOP("YVCrtCheckList", "The Last Check Date "))
            .wide(90),
        YVQColumnSpec("crtChkNextDate", QT_TRANSLATE_NOOP("YVCrtCheckList", "The Next Check Date")).wide(120),
        YVQColumnSpec("crtOrgName", QT_TRANSLATE_NOOP("YVCrtCheckList", "Crt Check Org.")).wide(120),
        YVQColumnSpec("crtChkAddr", QT_TRANSLATE_NOOP("YVCrtCheckList", "Crt Check Addr")).wide(100),
        YVQColumnSpec("crtChkPeople", QT_TRANSLATE_NOOP("YVCrtCheckList", "Crt Check Person")).wide(80)};
    f.toolbar = {QStringLiteral("CHECK"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_EDIT"),
                 QStringLiteral("YVQSYSACTION_DEL"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    // CHECK is this pane's own action, so its icon is named here and its text and slot are set in
    // the constructor.
    f.actionIcons.insert(QStringLiteral("CHECK"), QStringLiteral("crtCheckBtn.png"));
    f.upstreamParams = {QStringLiteral("stdNo")};
    f.listGet = {QStringLiteral("YVCrtCheckList_GetCrtChkList"), QStringLiteral("crtCompleteChkInfoList")};
    f.listDelete = {QStringLiteral("YVCrtCheckList_DelCrtChk")};
    f.selectToEdit = QT_TRANSLATE_NOOP("YVCrtCheckList", "Please select a check schedule to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVCrtCheckList", "Please select a check schedule to delete.");
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVCrtCheckList", "Are you sure to delete crt inspection? You'll delete "
                                            "history and arrangement of crt. inspection if you are sure.");
    f.deleted = QT_TRANSLATE_NOOP("YVCrtCheckList", "A check has been deleted successfully.");
    // No type chosen empties the list; a refresh shows the last type's schedules again.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::KeepsLastFollowed;
    // A schedule is edited here, of the certificate its row names; it is added in the schedule.
    f.dialogContext = {{QStringLiteral("crtNo"), YVQValueSpec::row(QStringLiteral("crtNo"))}};
    // The return type is written out because nullptr and a YVCrtCheckAdd pointer would not deduce
    // to one type.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key,
                  const QMap<QString, QString> &context) -> YVQRecordDialog * {
        // Modes other than edit get no dialog: the certificate number comes from the row, and a
        // new schedule has no row to take it from.
        if (mode != YVQRecordDialog::EditMode)
            return nullptr;
        return new YVCrtCheckAdd(owner, owner, mode, context.value(QStringLiteral("crtNo")), key);
    };
    // A schedule whose check is carried out (it has a result) is not edited; the server refuses
    // its save as well.
    f.locks = {YVQLock::on(QStringLiteral("YVQSYSACTION_EDIT"))
                   .refuse({YVQRefusal::Unless,
                            QStringLiteral("dictId"),
                            false,
                            {QString()},
                            QT_TRANSLATE_NOOP("YVCrtCheckList", "This Crt is Check Over and can not edit"),
                            QString()})
                   .guarding({QStringLiteral("YVCrtChkAdd_EditCrtChk")})};
    return f;
}

YVCrtCheckList::YVCrtCheckList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("checks"), owner, parent, family())
{
    setObjectName(QStringLiteral("crtCheckList"));
    getToolbar()->setEnabled(false);
    // The lookup may find no such action; the pane then works without the button.
    if (YVQAction *check = getToolbar()->findActionByName(QStringLiteral("CHECK"))) {
        check->setText(tr("Check"));
        connect(check, &QAction::triggered, this, &YVCrtCheckList::openCheckWin);
    }
}

// Opens the check dialog for the current row once it is known to be open and to have a key.
void YVCrtCheckList::openCheckWin()
{
    const QMap<QString, QVariant> row = getCurrentRowData();
    // A row map without dictId gives an empty string and passes this test, so a missing selection
    // is left to the key test below, which has the fitting message.
    if (!row.value(QStringLiteral("dictId")).toString().isEmpty()) {
        const QString text = tr("This Crt is Check Over and can not check again");
        warn(text, text);
        return;
    }
    const QString key = currentKey();
    if (key.isEmpty()) {
        const QString text = tr("Please select a check schedule to check.");
        warn(text, text);
        return;
    }
    if (!owningWindow())
        return;
    // The type number goes along because the dialog decides by it whether to offer the next check:
    // "100002" gets the offer. The title flag keeps its default, false.
    showDialog(new YVCrtCheckCrt(owningWindow(), owningWindow(), key,
                                 row.value(QStringLiteral("crtChkTypeNo")).toString()));
}

namespace {

const YVQFamilyJoin<YVCrtCheckList> joinCheckList(&YVCrtCheckList::family);

} // namespace
