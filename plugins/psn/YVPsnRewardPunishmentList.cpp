/*
 * Lists an employee's rewards and punishments and opens the dialogs that add, edit or relieve one.
 * Each class describes itself in a static family function (record type, requests, texts, inputs,
 * checks), and the shared list and dialog bases work from that description. The add dialog and the
 * relief dialog load and save the same record type through the same get and edit requests, keyed
 * by psnRpNo, so a change to either request has to be made in both families. The employee number
 * is handed to each dialog by the list that opens it.
 */
#include "YVPsnRewardPunishmentList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPsnTabFamily.h"

#include "YVQClock.h"
#include "YVQFieldBinding.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

#include "PsnRewardsPunishments.h"
#include "PsnRewardsPunishmentsInfo.h"
#include "PsnRpType.h"

#include <YVQDtoObject.h>

namespace {

// Name of the relief button: listFamily() puts it in the toolbar and the constructor finds it
// again by the same string.
const QString kRelief = QStringLiteral("UNDO");

} // namespace

YVQRecordFamily YVPsnRewardPunishmentList::listFamily()
{
    YVQRecordFamily f = YVPsnTabFamily::list(QStringLiteral("PNSREWDLIST"), "YVPsnRewardPunishmentList");
    f.record = [] {
        return new PsnRewardsPunishmentsInfo;
    };
    f.keyProperty = QStringLiteral("psnRpNo");
    // reliefWin() reads both relief values from the current row to tell whether the record is
    // already relieved, so they have to stay among the row's data.
    f.bound = {QStringLiteral("empNo"), QStringLiteral("reliefPDate"), QStringLiteral("reliefPCause")};
    f.columns = {
        YVQColumnSpec("rpTypeName", QT_TRANSLATE_NOOP("YVPsnRewardPunishmentList", "rpTypeName")).wide(120),
        YVQColumnSpec("psnRpDate", QT_TRANSLATE_NOOP("YVPsnRewardPunishmentList", "psnRpDate")).wide(100),
        YVQColumnSpec("psnRpCause", QT_TRANSLATE_NOOP("YVPsnRewardPunishmentList", "psnRpCause")).wide(150),
        YVQColumnSpec("psnRpOrg", QT_TRANSLATE_NOOP("YVPsnRewardPunishmentList", "psnRpOrg")).wide(150),
        YVQColumnSpec("reliefPDate", QT_TRANSLATE_NOOP("YVPsnRewardPunishmentList", "reliefPDate")).wide(100),
        YVQColumnSpec("reliefPCause", QT_TRANSLATE_NOOP("YVPsnRewardPunishmentList", "reliefPCause"))
            .wide(150)};
    // Put in front of the buttons the shared tab list brings; assigning the toolbar instead would
    // drop those.
    f.toolbar.prepend(kRelief);
    f.listGet = {QStringLiteral("YVPsnRewardPunishmentList_GetRewardPunishmentList"),
                 QStringLiteral("psnRewardsPunishmentsInfoList")};
    f.listDelete = {QStringLiteral("YVPsnRewardPunishmentList_DelRewardPunishmentInfo")};
    f.selectToEdit = QT_TRANSLATE_NOOP("YVPsnRewardPunishmentList",
                                       "Please select a piece of rewardPunishment  info to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVPsnRewardPunishmentList",
                                         "Please select a piece of rewardPunishment  info to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVPsnRewardPunishmentList",
                                         "Are you sure to delete this pice of rewardPunishment info ?");
    f.deleted = QT_TRANSLATE_NOOP("YVPsnRewardPunishmentList",
                                  "A pice of rewardPunishment info delete successfully.");
    // A new record goes to the employee chosen above the tabs.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key, const QMap<QString, QString> &context) {
        return new YVPsnRewardPunishmentAdd(owner, owner, mode, key, context.value(QStringLiteral("empNo")));
    };
    return f;
}

// The base is built from listFamily() first, so the relief button can be looked up here and given
// its text, icon and slot. If the family no longer names it, it is not found and the block is
// skipped without a message.
YVPsnRewardPunishmentList::YVPsnRewardPunishmentList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("rewardsPunishments"), owner, parent, listFamily())
{
    setObjectName(QStringLiteral("psnRewardPunishmentList"));
    if (YVQAction *relief = getToolbar()->findActionByName(kRelief)) {
        relief->setText(tr("Relief"));
        relief->setIcon(YVQAction::installedIcon(QStringLiteral("undo.png")));
        connect(relief, &QAction::triggered, this, &YVPsnRewardPunishmentList::reliefWin);
    }
    getToolbar()->setEnabled(false);
}

// Works on the current row and stops early in three cases: no current key, a record with both
// relief date and reason filled (each with a warning), and no owning window (silently). Otherwise
// the relief dialog opens on the record's key and the list's empNo parameter.
void YVPsnRewardPunishmentList::reliefWin()
{
    const QMap<QString, QVariant> row = getCurrentRowData();
    const QString key = currentKey();
    if (key.isEmpty()) {
        const QString text = tr("Please select a piece of rewardPunishment  info to relief.");
        warn(text, text);
        return;
    }
    // Relieved once is relieved for good; a record with only one of the two is relieved again.
    if (!row.value(QStringLiteral("reliefPDate")).toString().isEmpty() &&
        !row.value(QStringLiteral("reliefPCause")).toString().isEmpty()) {
        const QString text = tr("This  piece of rewardPunishment  info to has already relief.");
        warn(text, text);
        return;
    }
    if (!owningWindow())
        return;
    showDialog(new YVPsnRewardPunishmentRelief(owningWindow(), owningWindow(), key,
                                               listParam(QStringLiteral("empNo"))));
}

// Describes adding and editing in one family: dialogGet loads an existing record by psnRpNo,
// dialogAdd sends a new one and dialogEdit a changed one, each mode with its own title and success
// text.
YVQRecordFamily YVPsnRewardPunishmentAdd::dialogFamily()
{
    YVQRecordFamily f = YVPsnTabFamily::dialog("YVPsnRewardPunishmentAdd");
    f.record = [] {
        return new PsnRewardsPunishments;
    };
    f.keyProperty = QStringLiteral("psnRpNo");
    f.dialogGet = {QStringLiteral("YVPsnRewardPunishmentAdd_GetRewardPunishmentListInfo"),
                   QStringLiteral("psnRewardsPunishmentsList")};
    f.dialogAdd = {QStringLiteral("YVPsnRewardPunishmentAdd_AddRewardPunishmentList"),
                   QStringLiteral("psnRewardsPunishments")};
    f.dialogEdit = {QStringLiteral("YVPsnRewardPunishmentAdd_EditRewardPunishmentList")};
    f.addTitle = QT_TRANSLATE_NOOP("YVPsnRewardPunishmentAdd", "Add Reward Punishment Info.");
    f.editTitle = QT_TRANSLATE_NOOP("YVPsnRewardPunishmentAdd", "Edit Reward Punishment Info.");
    f.added = QT_TRANSLATE_NOOP("YVPsnRewardPunishmentAdd",
                                "A piece of reward punishment info has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVPsnRewardPunishmentAdd",
                                 "A piece of reward punishment info has been edited successfully.");
    using YVPsnTabFamily::line;
    // The checks and resetFocus below refer to inputs by these property names, so a renamed
    // property has to be changed there too.
    f.inputs = {
        YVQFieldSpec::combo(QStringLiteral("rpTypeCd"),
                            QT_TRANSLATE_NOOP("YVPsnRewardPunishmentAdd", "RewardPunishmentType"))
            .at(0, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVPsnRewardPunishmentAdd", "Please select Reward Punishment Type."))
            .choices(YVQLookupSpec({QStringLiteral("YVPsnRewardPunishmentAdd_GetRewardPunishmentType"),
                                    QStringLiteral("psnRpTypeList")})
                         .of<PsnRpType>(QStringLiteral("rpTypeCd"), QStringLiteral("rpTypeName"))),
        YVQFieldSpec::date(QStringLiteral("psnRpDate"),
                           QT_TRANSLATE_NOOP("YVPsnRewardPunishmentAdd", "RewardPunishmentDate"))
            .at(0, 2)
            .tip(QT_TRANSLATE_NOOP("YVPsnRewardPunishmentAdd", "Please Select Reward Punishment Date."))
            .defaultsTo(YVQValueSpec::today()),
        line("psnRpCause", QT_TRANSLATE_NOOP("YVPsnRewardPunishmentAdd", "RewardPunishmentReason"),
             QT_TRANSLATE_NOOP("YVPsnRewardPunishmentAdd", "Please input Reward Punishment Reason.1024"),
             1024)
            .at(1, 0),
        line("psnRpOrg", QT_TRANSLATE_NOOP("YVPsnRewardPunishmentAdd", "Organization"),
             QT_TRANSLATE_NOOP("YVPsnRewardPunishmentAdd", "Please input Reward Punishment Organization.100"))
            .at(1, 2),
        YVQFieldSpec::memo(QStringLiteral("psnRpDesc"), QT_TRANSLATE_NOOP("YVPsnRewardPunishmentAdd", "Desc"))
            .at(2, 0)
            .span(3)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVPsnRewardPunishmentAdd", "Please Input Reward Punishment Desc.1024")),
        YVQFieldSpec::memo(QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVPsnRewardPunishmentAdd", "Memo"))
            .at(3, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVPsnRewardPunishmentAdd", "Please Input Reward Punishment Memo."))};
    f.checks = {
        YVQCheckSpec::notEmpty(
            QStringLiteral("rpTypeCd"),
            QT_TRANSLATE_NOOP("YVPsnRewardPunishmentAdd", "Please Select RewardPunishmentType ."))
            .detailed(QT_TRANSLATE_NOOP("YVPsnRewardPunishmentAdd", "RewardPunishmentType can not be null.")),
        YVQCheckSpec::custom(
            QStringLiteral("psnRpDate"),
            QT_TRANSLATE_NOOP("YVPsnRewardPunishmentAdd", "Reward Punishment  date can late today."),
            [](QWidget *dialog) {
                // A date that is not valid passes, so this check does not make the date
                // compulsory; only a valid date after today is refused. If today is the 10th, the
                // 10th passes and the 11th does not.
                const QDate date = YVPsnTabFamily::dateOf(dialog, "psnRpDate");
                return !date.isValid() || date <= YVQClock::today();
            })};
    f.resetFocus = QStringLiteral("rpTypeCd");
    f.dialogSize = QSize(450, 250);
    return f;
}

YVPsnRewardPunishmentAdd::YVPsnRewardPunishmentAdd(YVQAppWinBase *owner, QWidget *parent, int mode,
                                                   const QString &key, const QString &empNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, dialogFamily(),
                      YVPsnTabFamily::employeeContext(empNo))
{
    setObjectName(QStringLiteral("psnRewardPunishmentAdd"));
    relaySaves(&YVPsnRewardPunishmentAdd::rewardPunishmentUpdateSignal);
}

// Describes the relief as an edit of an existing record: there is no dialogAdd and no text for an
// added record, since the constructor fixes edit mode. Fields outside the three inputs, such as
// psnRpDate, come in with the loaded record.
YVQRecordFamily YVPsnRewardPunishmentRelief::dialogFamily()
{
    YVQRecordFamily f = YVPsnTabFamily::dialog("YVPsnRewardPunishmentRelief");
    f.record = [] {
        return new PsnRewardsPunishments;
    };
    f.keyProperty = QStringLiteral("psnRpNo");
    f.dialogGet = {QStringLiteral("YVPsnRewardPunishmentAdd_GetRewardPunishmentListInfo"),
                   QStringLiteral("psnRewardsPunishmentsList")};
    f.dialogEdit = {QStringLiteral("YVPsnRewardPunishmentAdd_EditRewardPunishmentList")};
    f.addTitle = QT_TRANSLATE_NOOP("YVPsnRewardPunishmentRelief", "Relief Reward Punishment Info.");
    f.editTitle = f.addTitle;
    f.edited = QT_TRANSLATE_NOOP("YVPsnRewardPunishmentRelief",
                                 "A piece of reward punishment info has been edited successfully.");
    f.inputs = {
        YVQFieldSpec::date(QStringLiteral("reliefPDate"),
                           QT_TRANSLATE_NOOP("YVPsnRewardPunishmentRelief", "BackDate"))
            .at(0, 0)
            .tip(QT_TRANSLATE_NOOP("YVPsnRewardPunishmentRelief",
                                   "Please Select Reward Punishment Back Date.")),
        YVPsnTabFamily::line("reliefPCause", QT_TRANSLATE_NOOP("YVPsnRewardPunishmentRelief", "BackReason"),
                             QT_TRANSLATE_NOOP("YVPsnRewardPunishmentRelief",
                                               "Please input Reward Punishment Back Reason.1024"),
                             1024)
            .at(0, 2)
            .required(),
        YVQFieldSpec::memo(QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVPsnRewardPunishmentRelief", "Memo"))
            .at(1, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVPsnRewardPunishmentRelief", "Please Input Reward Punishment Memo."))};
    // Date and reason are both demanded because reliefWin() treats a record as relieved only when
    // both are filled; a relief saved with one missing could be opened again.
    f.checks = {YVQCheckSpec::notEmpty(QStringLiteral("reliefPDate"),
                                       QT_TRANSLATE_NOOP("YVPsnRewardPunishmentRelief",
                                                         "Reward Punishment  date can not be null.")),
                // Not before the reward or punishment itself; the same day is fine.
                YVQCheckSpec::custom(
                    QStringLiteral("reliefPDate"),
                    QT_TRANSLATE_NOOP("YVPsnRewardPunishmentRelief",
                                      "Relief Punishment  date can early than Reward Punishment Date."),
                    [](QWidget *dialog) {
                        // The date of the reward or punishment is not an input of this dialog, so
                        // it is read from the loaded record. A widget that is no YVQRecordDialog,
                        // or a dialog without a record, leaves it invalid.
                        auto *form = qobject_cast<YVQRecordDialog *>(dialog);
                        const QDate relief = YVPsnTabFamily::dateOf(dialog, "reliefPDate");
                        // The first ten characters are the date part: a value of the form
                        // yyyy-MM-dd hh:mm:ss is cut to yyyy-MM-dd. Without the cut, the trailing
                        // time would not match the format and the date would come out invalid.
                        const QDate given =
                            form && form->record()
                                ? QDate::fromString(form->record()
                                                        ->getPropertyValue(QStringLiteral("psnRpDate"))
                                                        .toString()
                                                        .left(10),
                                                    QStringLiteral("yyyy-MM-dd"))
                                : QDate();
                        // Passes when either date is missing; an empty relief date is left to the
                        // notEmpty check above. For a record of the 5th, a relief on the 5th
                        // passes and one on the 4th is refused.
                        return !relief.isValid() || !given.isValid() || relief >= given;
                    }),
                YVQCheckSpec::notEmpty(QStringLiteral("reliefPCause"),
                                       QT_TRANSLATE_NOOP("YVPsnRewardPunishmentRelief",
                                                         "Reward Punishment  reason can not be null."))};
    f.resetFocus = QStringLiteral("reliefPDate");
    f.dialogSize = QSize(450, 200);
    return f;
}

// No mode is taken: a relief changes the existing record named by key, so EditMode is fixed here.
YVPsnRewardPunishmentRelief::YVPsnRewardPunishmentRelief(YVQAppWinBase *owner, QWidget *parent,
                                                         const QString &key, const QString &empNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, YVQRecordDialog::EditMode, key, dialogFamily(),
                      YVPsnTabFamily::employeeContext(empNo))
{
    setObjectName(QStringLiteral("psnRewardPunishmentRelief"));
    relaySaves(&YVPsnRewardPunishmentRelief::rewardRelief);
}

// Replaces the base reset without calling it: the date goes back to today rather than to an empty
// field, reason and memo are emptied, and the focus returns to the date.
void YVPsnRewardPunishmentRelief::resetInput()
{
    YVQFieldBinding::setValue(input(QStringLiteral("reliefPDate")), YVQClock::today().toString(Qt::ISODate));
    YVQFieldBinding::clear(input(QStringLiteral("reliefPCause")));
    YVQFieldBinding::clear(input(QStringLiteral("memo")));
    if (QWidget *date = input(QStringLiteral("reliefPDate")))
        date->setFocus();
}

// The base call has to come first: on the way to the inputs it fills in the record's stored relief
// date, which today's date then replaces; in the other order the old date would win. A record with
// a relief date of the 3rd but no reason, opened on the 10th, therefore shows the 10th. On the way
// to the record the date is left alone, so the user's choice stands.
void YVPsnRewardPunishmentRelief::exchangeData(bool toRecord)
{
    YVQRecordDialog::exchangeData(toRecord);
    // A relief is dated today unless the user says otherwise, whatever an earlier one said.
    if (!toRecord)
        YVQFieldBinding::setValue(input(QStringLiteral("reliefPDate")),
                                  YVQClock::today().toString(Qt::ISODate));
}

namespace {

// Constructed when the program or library is loaded, without any call. Objects of one source file
// are constructed in order of definition, so kRelief, which listFamily() uses, exists before these
// do; moved above it, a join that calls the function at once would read an unconstructed string.
const YVQFamilyJoin<YVPsnRewardPunishmentList> joinRewardList(&YVPsnRewardPunishmentList::listFamily);
const YVQFamilyJoin<YVPsnRewardPunishmentAdd> joinRewardAdd(&YVPsnRewardPunishmentAdd::dialogFamily);
const YVQFamilyJoin<YVPsnRewardPunishmentRelief> joinRelief(&YVPsnRewardPunishmentRelief::dialogFamily);

} // namespace
