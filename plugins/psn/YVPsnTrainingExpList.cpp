/*
 * Describes an employee's training tab as data: one family for the list pane and one for its add
 * and edit dialog, each started from YVPsnTabFamily and completed here. The employee number
 * reaches the dialog through the list's dialog function, and the dialog's constructor turns it
 * back into a context. A save is reported through the dialog's own signal, passed on from the base
 * class. The objects at the end join the two family functions to their classes.
 */
#include "YVPsnTrainingExpList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPsnTabFamily.h"

#include "YVQListToolBar.h"

#include "PsnTrainExperience.h"

// Static, because the family is needed before a pane exists: the constructor passes it to the base
// class, and the join at the end takes the function's address.
YVQRecordFamily YVPsnTrainingExpList::listFamily()
{
    YVQRecordFamily f = YVPsnTabFamily::list(QStringLiteral("TRAINLIST"), "YVPsnTrainingExpList");
    // A function and not one object, so that each call yields a separate record.
    f.record = [] {
        return new PsnTrainExperience;
    };
    // The dialog's family names the same key property. Keep the two equal: the key of the chosen
    // row is what the dialog gets to find its record.
    f.keyProperty = QStringLiteral("trainNo");
    f.bound = {QStringLiteral("empNo")};
    f.columns = {
        YVQColumnSpec("trainName", QT_TRANSLATE_NOOP("YVPsnTrainingExpList", "trainName")).wide(120),
        YVQColumnSpec("trainAddr", QT_TRANSLATE_NOOP("YVPsnTrainingExpList", "trainAddr")).wide(180),
        YVQColumnSpec("trainStartTime", QT_TRANSLATE_NOOP("YVPsnTrainingExpList", "trainStartTime")).wide(90),
        YVQColumnSpec("trainEndTime", QT_TRANSLATE_NOOP("YVPsnTrainingExpList", "trainEndTime")).wide(120),
        YVQColumnSpec("conductOrg", QT_TRANSLATE_NOOP("YVPsnTrainingExpList", "conductOrg")),
        YVQColumnSpec("trainEvaluation", QT_TRANSLATE_NOOP("YVPsnTrainingExpList", "trainEvaluation"))};
    f.listGet = {QStringLiteral("YVPsnTrainingExpList_GetTrainingExpList"),
                 QStringLiteral("psnTrainExperienceList")};
    f.listDelete = {QStringLiteral("YVPsnTrainingExpList_DelTrainingExpInfo")};
    f.selectToEdit =
        QT_TRANSLATE_NOOP("YVPsnTrainingExpList", "Please select a piece of training info to edit.");
    f.selectToDelete =
        QT_TRANSLATE_NOOP("YVPsnTrainingExpList", "Please select a piece of training info to delete.");
    f.deleteQuestion =
        QT_TRANSLATE_NOOP("YVPsnTrainingExpList", "Are you sure to delete this pice of training info?");
    f.deleted =
        QT_TRANSLATE_NOOP("YVPsnTrainingExpList", "A pice of training experience info delete successfully.");
    // A new record goes to the employee chosen above the tabs.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key, const QMap<QString, QString> &context) {
        // The window is passed twice, as owner and as parent, so the dialog is a child of the
        // window and not of this pane. A context without "empNo" gives an empty employee number
        // here, not an error.
        return new YVPsnTrainingExpAdd(owner, owner, mode, key, context.value(QStringLiteral("empNo")));
    };
    return f;
}

// The class's own staticMetaObject is handed up because the virtual metaObject() still answers for
// the base class while the base constructor runs.
YVPsnTrainingExpList::YVPsnTrainingExpList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("training"), owner, parent, listFamily())
{
    setObjectName(QStringLiteral("psnTrainingExpList"));
    // No employee is known yet when the pane is built, so an add would have no "empNo" to send.
    // This class does not enable the toolbar again.
    getToolbar()->setEnabled(false);
}

// The shared dialog family already sends the employee number when a record is added or read, so
// just the training's own calls, texts, inputs and checks are set here.
YVQRecordFamily YVPsnTrainingExpAdd::dialogFamily()
{
    YVQRecordFamily f = YVPsnTabFamily::dialog("YVPsnTrainingExpAdd");
    f.record = [] {
        return new PsnTrainExperience;
    };
    f.keyProperty = QStringLiteral("trainNo");
    f.dialogGet = {QStringLiteral("YVPsnTrainingExpAdd_GetTrainListInfo"),
                   QStringLiteral("psnTrainExperienceList")};
    f.dialogAdd = {QStringLiteral("YVPsnTrainingExpAdd_AddTrainList"), QStringLiteral("psnTrainExperience")};
    f.dialogEdit = {QStringLiteral("YVPsnTrainingExpAdd_EditTrainList")};
    f.addTitle = QT_TRANSLATE_NOOP("YVPsnTrainingExpAdd", "Add Train Experience.");
    f.editTitle = QT_TRANSLATE_NOOP("YVPsnTrainingExpAdd", "Edit Train Experience.");
    f.added = QT_TRANSLATE_NOOP("YVPsnTrainingExpAdd",
                                "A piece of employ training information has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVPsnTrainingExpAdd",
                                 "A piece of employ training information has been edited successfully.");
    using YVPsnTabFamily::line;
    // Inputs stand in pairs at columns 0 and 2 of a row; the memo has row 3 to itself. The
    // property names are used again by the checks and by resetFocus below, so a rename must reach
    // those too. The evaluation passes 1024 bytes where the other lines take the default of 100,
    // and the tips end with the same numbers.
    f.inputs = {line("trainName", QT_TRANSLATE_NOOP("YVPsnTrainingExpAdd", "TrainName"),
                     QT_TRANSLATE_NOOP("YVPsnTrainingExpAdd", "Please input Employee Train Name.100"))
                    .at(0, 0)
                    .required(),
                line("trainAddr", QT_TRANSLATE_NOOP("YVPsnTrainingExpAdd", "TrainPlace"),
                     QT_TRANSLATE_NOOP("YVPsnTrainingExpAdd", "Please input Employee Train Place.100"))
                    .at(0, 2),
                YVQFieldSpec::date(QStringLiteral("trainStartTime"),
                                   QT_TRANSLATE_NOOP("YVPsnTrainingExpAdd", "StartDate"))
                    .at(1, 0)
                    .tip(QT_TRANSLATE_NOOP("YVPsnTrainingExpAdd", "Please Select Employee Train Start Date."))
                    .defaultsTo(YVQValueSpec::today()),
                YVQFieldSpec::date(QStringLiteral("trainEndTime"),
                                   QT_TRANSLATE_NOOP("YVPsnTrainingExpAdd", "EndDate"))
                    .at(1, 2)
                    .tip(QT_TRANSLATE_NOOP("YVPsnTrainingExpAdd", "Please Select Employee Train End Date."))
                    .defaultsTo(YVQValueSpec::today()),
                line("conductOrg", QT_TRANSLATE_NOOP("YVPsnTrainingExpAdd", "Organization"),
                     QT_TRANSLATE_NOOP("YVPsnTrainingExpAdd", "Please input Employee Train Organization.100"))
                    .at(2, 0),
                line("trainEvaluation", QT_TRANSLATE_NOOP("YVPsnTrainingExpAdd", "Evaluation"),
                     QT_TRANSLATE_NOOP("YVPsnTrainingExpAdd", "Please input Employee Train Evaluation.1024"),
                     1024)
                    .at(2, 2),
                YVQFieldSpec::memo(QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVPsnTrainingExpAdd", "Memo"))
                    .at(3, 0)
                    .span(3)
                    .tip(QT_TRANSLATE_NOOP("YVPsnTrainingExpAdd", "Please Input Employee Train Memo."))};
    f.checks = {YVQCheckSpec::notEmpty(QStringLiteral("trainName"),
                                       QT_TRANSLATE_NOOP("YVPsnTrainingExpAdd", "Please Input TrainName ."))
                    .detailed(QT_TRANSLATE_NOOP("YVPsnTrainingExpAdd", "TrainName can not be null.")),
                // The same day is fine.
                YVQCheckSpec::custom(
                    QStringLiteral("trainStartTime"),
                    QT_TRANSLATE_NOOP("YVPsnTrainingExpAdd", "End date can not early than start date."),
                    [](QWidget *dialog) {
                        const QDate start = YVPsnTabFamily::dateOf(dialog, "trainStartTime");
                        const QDate end = YVPsnTabFamily::dateOf(dialog, "trainEndTime");
                        // True lets the save go on. An empty date passes too: without the validity
                        // tests an empty end date would compare as earlier than any start. A start
                        // on 2 May with an end on 1 May fails; 1 May for both passes.
                        return !start.isValid() || !end.isValid() || start <= end;
                    })};
    f.resetFocus = QStringLiteral("trainName");
    f.dialogSize = QSize(500, 220);
    return f;
}

// The employee number becomes the context entry "empNo", the name under which the shared family
// looks it up.
YVPsnTrainingExpAdd::YVPsnTrainingExpAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                         const QString &empNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, dialogFamily(),
                      YVPsnTabFamily::employeeContext(empNo))
{
    setObjectName(QStringLiteral("psnTrainingExpAdd"));
    // Signal to signal: the base class's notice goes out unchanged under this dialog's own name.
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVPsnTrainingExpAdd::trainingListUpdateSignal);
}

namespace {

// Constructed during static initialisation. They take the address of each family function, so
// naming it here builds no family yet.
const YVQFamilyJoin<YVPsnTrainingExpList> joinTrainingList(&YVPsnTrainingExpList::listFamily);
const YVQFamilyJoin<YVPsnTrainingExpAdd> joinTrainingAdd(&YVPsnTrainingExpAdd::dialogFamily);

} // namespace
