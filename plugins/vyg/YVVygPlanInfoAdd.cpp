/*
 * Describes and runs the form that adds or edits a voyage plan of one ship. family() sets out the
 * inputs, checks and requests; the constructor wires the form so that the planned times drive the
 * sailing hours and a newly picked line drives the voyage name. Another voyage can serve as a
 * template: addFromExistVyg() opens a picker, takeTemplate() copies the chosen voyage into the
 * form, and saveParams() adds its number when a new plan is saved. A flag holds back the automatic
 * naming while the template is being copied.
 */
#include "YVVygPlanInfoAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVVygAllInfoList.h"
#include "YVVygHours.h"
#include "YVVygLineSelectList.h"

#include "YVQAppWinBase.h"
#include "YVQClock.h"
#include "YVQFieldBinding.h"

#include "YVQAction.h"
#include "YVQEditToolBar.h"

#include "VygVoyageInfo.h"

#include <YVQDtoObject.h>

#include <QDateTimeEdit>
#include <QLineEdit>

namespace {
// Inputs, checks and signal connections all find their fields by these names. They are initialised
// before the join at the end of the file, which takes family() and could need them.
const QString kPlanLeave = QStringLiteral("planLeaveTime");
const QString kPlanArrive = QStringLiteral("planArriveTime");
const QString kLine = QStringLiteral("comPassgaeName");

QDateTime planTimeOf(const YVQRecordDialog *dialog, const QString &property)
{
    // An input that is missing or is no date-time edit gives an invalid QDateTime, so callers need
    // no null check of their own.
    const auto *edit = qobject_cast<const QDateTimeEdit *>(dialog->input(property));
    return edit ? edit->dateTime() : QDateTime();
}

// What a picked line or voyage hands into the form: the line's number and ports go with the saved
// record, their names into the inputs that show them.
YVQFieldPicker linePicker()
{
    // The picker window is made on demand, with the form as its second argument. In each handing()
    // pair the first name belongs to the picked line and the second to this form, so startPort of
    // the line becomes planStartPort of the plan.
    return YVQFieldPicker::window([](YVQRecordDialog *dialog) -> YVQPickerWin * {
               return new YVVygLineSelectList(dialog->owningWindow(), dialog);
           })
        .showing(QStringLiteral("comPassgaeName"))
        .handing(QStringLiteral("comPassgaeNo"), QStringLiteral("comPassgaeNo"))
        .handing(QStringLiteral("startPort"), QStringLiteral("planStartPort"))
        .handing(QStringLiteral("startPortName"), QStringLiteral("planStartPortName"))
        .handing(QStringLiteral("arrivePort"), QStringLiteral("planArrivePort"))
        .handing(QStringLiteral("arrivePortName"), QStringLiteral("planArrivePortName"))
        .button(QStringLiteral("selectLine"))
        .keptByOwnerWindow();
}

YVQFieldPicker templatePick()
{
    // There is no window function here because the voyage has already been picked elsewhere; this
    // only says which values move. Source and target are both voyages, so each property goes over
    // under its own name. Code, planned times and range are left out, as takeTemplate() sets or
    // clears them itself.
    YVQFieldPicker pick = YVQFieldPicker::window(nullptr).showing(QStringLiteral("comPassgaeName"));
    for (const char *property : {"comPassgaeNo", "planStartPort", "planStartPortName", "planArrivePort",
                                 "planArrivePortName", "voyageName", "voyageNameEn", "memo"})
        pick.handing(QLatin1String(property), QLatin1String(property));
    return pick;
}
} // namespace

YVQRecordFamily YVVygPlanInfoAdd::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("vyg");
    f.record = [] {
        return new VygVoyageInfo;
    };
    f.keyProperty = QStringLiteral("voyageNo");
    f.dialogGet = {QStringLiteral("YVVygPlanInfoAdd_GetPlanInfo"), QStringLiteral("vygVoyageInfoList")};
    f.dialogAdd = {QStringLiteral("YVVygPlanInfoAdd_AddPlanInfo"), QStringLiteral("vygVoyage")};
    f.dialogEdit = {QStringLiteral("YVVygPlanInfoAdd_EditPlanInfo")};
    // The ship is sent along for a new plan from the context, as no input on the form holds it.
    f.addParams = {{QStringLiteral("shipNo"), YVQValueSpec::context(QStringLiteral("shipNo"))}};
    f.addTitle = QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "Add Plan Info.");
    f.editTitle = QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "Edit Plan Info.");
    f.added =
        QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "A piece of vyg information has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVVygPlanInfoAdd",
                                 "A piece of vyg budget information has been edited successfully.");
    f.formHint =
        QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "If you select from exist voyage,the system will acquiescently "
                                              "\n add sail prepare information which you selected.");
    // This counts characters, while the bytes(100) beside it counts bytes. A name of 40 characters
    // at three bytes each in UTF-8 fits the pattern with 40 but takes 120 bytes.
    const QString names = QStringLiteral("^.{0,100}$");
    // The port names are read-only and only shown; they change with the line. The range pattern
    // wants one to ten digits, then optionally a point with one to five more: 1200 and 1200.5
    // match, while .5, 1200. and -3 do not.
    f.inputs = {
        YVQFieldSpec::line("voyageCd", QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "Plan Code"))
            .at(0, 0)
            .span(2)
            .bytes(100)
            .tip(QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "Please input Plan Code of the ship 100."))
            .defaultsTo(YVQValueSpec::documentNumber(QStringLiteral("VYG-"), {QStringLiteral("codeShip")})),
        YVQFieldSpec::picker(kLine, QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "Line Name"), linePicker())
            .at(0, 3)
            .span(2)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "Please select line of the company.")),
        YVQFieldSpec::line("planStartPortName", QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "Plan Start Port"))
            .at(1, 0)
            .span(2)
            .readOnly()
            .shownOnly()
            .tip(QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "Please input Start Port of the ship.")),
        YVQFieldSpec::line("planArrivePortName", QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "Plan End Port"))
            .at(1, 3)
            .span(2)
            .readOnly()
            .shownOnly()
            .tip(QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "Please input End Port of the ship.")),
        YVQFieldSpec::line("voyageName", QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "Plan Chinese Name "))
            .at(2, 0)
            .span(5)
            .required()
            .bytes(100)
            .matching(names)
            .tip(QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "Please input Chinese Name of the voyage.")),
        YVQFieldSpec::line("voyageNameEn", QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "Plan English Name "))
            .at(3, 0)
            .span(5)
            .bytes(100)
            .matching(names)
            .tip(QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "Please input English Name of the voyage.")),
        YVQFieldSpec::dateTime(kPlanLeave, QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "Plan Start Time"))
            .shownAs(QStringLiteral("yyyy-M-d H:mm:ss"))
            .at(4, 0)
            .span(2)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "Please Select The Plan Start Time.")),
        YVQFieldSpec::dateTime(kPlanArrive, QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "Plan Arrive Time"))
            .shownAs(QStringLiteral("yyyy-M-d H:mm:ss"))
            .at(4, 3)
            .span(2)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "Please Select The Plan Arrive Time.")),
        YVQFieldSpec::line("sailingTime", QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "Sail Time"))
            .at(5, 0)
            .span(2)
            .readOnly()
            .unit(QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "Hour"))
            .tip(QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "SailTime base on start time and end time.")),
        YVQFieldSpec::line("range", QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "Range"))
            .at(5, 3)
            .span(2)
            .unit(QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "nautical mile "))
            .matching(QStringLiteral("^([0-9]{1,10})(\\.[0-9]{1,5})?$"))
            .tip(QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "Please input Range.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "Memo"))
            .at(6, 0)
            .span(5)
            .bytes(1024)
            .tip(QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "Please Input Memo."))};
    // The ports are checked apart from the line because they are filled by the pick: a line that
    // hands over no port name is caught here.
    f.checks = {
        YVQCheckSpec::notEmpty(kLine,
                               QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "Plan line name can not be null.")),
        YVQCheckSpec::notEmpty("planStartPortName",
                               QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "Start port can not be null.")),
        YVQCheckSpec::notEmpty("planArrivePortName",
                               QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "End port can not be null.")),
        YVQCheckSpec::custom(kPlanLeave,
                             QT_TRANSLATE_NOOP("YVVygPlanInfoAdd", "Start Time can not beyoned Arrive Time."),
                             [](QWidget *dialog) {
                                 auto *form = qobject_cast<YVQRecordDialog *>(dialog);
                                 // Leaving must be strictly before arriving, so equal times fail,
                                 // and so does a widget that is not a record dialog.
                                 return form && planTimeOf(form, kPlanLeave) < planTimeOf(form, kPlanArrive);
                             })};
    f.resetFocus = QStringLiteral("voyageCd");
    f.dialogSize = QSize(660, 320);
    return f;
}

// The context carries the ship twice: plain for saving and for the template picker, and with a
// dash for the proposed code, so ship "S07" gives codeShip "S07-".
YVVygPlanInfoAdd::YVVygPlanInfoAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                   const QString &shipNo)
    : YVQRecordDialog(
          staticMetaObject, owner, parent, mode, key, family(),
          {{QStringLiteral("shipNo"), shipNo}, {QStringLiteral("codeShip"), shipNo + QLatin1Char('-')}})
{
    setObjectName(QStringLiteral("YVVygPlanInfoAdd"));
    relaySaves(&YVVygPlanInfoAdd::vygPlanInfoUpdatedSignal);
    editToolBar()->addActionByName(QStringLiteral("selectFromVoyage"), tr("selectFromVoyage"),
                                   QStringLiteral("config.png"));
    // The action is looked up again by name to get its pointer; if it is not found, the form works
    // without the template command.
    if (YVQAction *select = editToolBar()->findActionByName(QStringLiteral("selectFromVoyage"))) {
        connect(select, &QAction::triggered, this, &YVVygPlanInfoAdd::addFromExistVyg);
        // Save, Reset, the template pick, Close.
        if (YVQAction *close = editToolBar()->findActionByName(QStringLiteral("YVQSYSACTION_CLOSE"))) {
            // Taking the action out and inserting it before Close puts it in its place. Without a
            // Close action it stays where it was added.
            editToolBar()->removeAction(select);
            editToolBar()->insertAction(close, select);
        }
    }
    for (const QString &property : {kPlanLeave, kPlanArrive}) {
        if (auto *edit = qobject_cast<QDateTimeEdit *>(input(property)))
            connect(edit, &QDateTimeEdit::dateTimeChanged, this, [this] { changeDateTime(); });
    }
    if (auto *line = qobject_cast<QLineEdit *>(input(kLine)))
        connect(line, &QLineEdit::textChanged, this, &YVVygPlanInfoAdd::lineNameChanged);
    // The times the edits already hold were set before the connections above and gave no signal,
    // so the hours are filled in once here.
    changeDateTime();
}

// Stays empty until a voyage with a number has been taken over, and a later template replaces the
// earlier one. saveParams() relies on the empty value to mean that there is nothing to copy.
QString YVVygPlanInfoAdd::templateVoyage() const
{
    return m_template;
}

YVVygAllInfoList *YVVygPlanInfoAdd::templatePicker() const
{
    return m_templatePicker;
}

void YVVygPlanInfoAdd::addFromExistVyg()
{
    // The picker is added to the owning window as a child window, so it cannot be opened without
    // one.
    if (!owningWindow())
        return;
    // The list is given the ship of this form. Each call makes a new picker; m_templatePicker
    // follows the latest and turns null by itself when that one is deleted.
    auto *picker = new YVVygAllInfoList(owningWindow(), this, contextValue(QStringLiteral("shipNo")));
    m_templatePicker = picker;
    owningWindow()->addChildWin(picker);
    // Connected before the picker is shown, so no pick can come too early to be noticed.
    connect(picker, &YVQPickerWin::picked, this, &YVVygPlanInfoAdd::takeTemplate);
    picker->show();
}

void YVVygPlanInfoAdd::takeTemplate(const QVariantMap &voyage)
{
    // A pick without a voyage number leaves the form and any earlier template untouched.
    const QString number = voyage.value(QStringLiteral("voyageNo")).toString();
    if (number.isEmpty())
        return;
    m_template = number;
    // Has to be set before takePick(): filling in the line name triggers lineNameChanged(), which
    // would otherwise put a generated name over the one taken from the template.
    m_takingTemplate = true;
    takePick(kLine, templatePick(), voyage);
    // The copy is a new voyage: a code of its own, planned from today at the times of day the
    // form holds.
    YVQFieldBinding::setValue(
        input(QStringLiteral("voyageCd")),
        resolve(YVQValueSpec::documentNumber(QStringLiteral("VYG-"), {QStringLiteral("codeShip")})));
    // Only the day changes. If the form holds 08:00 on the 5th and 17:00 on the 9th, both move to
    // today and lie nine hours apart. If the leaving hour is not before the arriving hour, the
    // check on the planned times fails until the user moves one of them.
    for (const QString &property : {kPlanLeave, kPlanArrive}) {
        if (auto *edit = qobject_cast<QDateTimeEdit *>(input(property)))
            edit->setDateTime(QDateTime(YVQClock::today(), edit->time()));
    }
    // The range is not taken over, so what was entered before is removed too.
    YVQFieldBinding::clear(input(QStringLiteral("range")));
    m_takingTemplate = false;
    // setDateTime() signals only when the value really changes, so the hours are worked out once
    // more with both times in place.
    changeDateTime();
}

// Extends the base parameters and keeps them all. copyFrom is added only for a new plan with a
// template, so saving an edit does not ask for a copy.
QMap<QString, QString> YVVygPlanInfoAdd::saveParams() const
{
    QMap<QString, QString> params = YVQRecordDialog::saveParams();
    // The server copies the template's preparation items with the new voyage.
    if (mode() == AddMode && !m_template.isEmpty())
        params.insert(QStringLiteral("copyFrom"), m_template);
    return params;
}

// The result goes into a read-only input, so the hours always follow from the two times and cannot
// be typed in.
void YVVygPlanInfoAdd::changeDateTime()
{
    YVQFieldBinding::setValue(
        input(QStringLiteral("sailingTime")),
        YVVygHours::between(planTimeOf(this, kPlanLeave), planTimeOf(this, kPlanArrive)));
}

// Runs on every change of the line text, whoever caused it, so it must tell a user's pick from
// other changes. The record is tested for null before its stored line is read, and a text equal to
// that stored line counts as loaded, not picked.
void YVVygPlanInfoAdd::lineNameChanged(const QString &name)
{
    // A line picked by the user names the voyage after it and the day; a loaded or taken-over
    // plan keeps its own names.
    if (name.isEmpty() || m_takingTemplate || !record() ||
        name == record()->getPropertyValue(kLine).toString())
        return;
    // Picking "North Loop" on 2024-06-01 gives "North Loop_2024-06-01". A name typed before the
    // pick is replaced; one typed after it stays until the line changes again.
    YVQFieldBinding::setValue(input(QStringLiteral("voyageName")),
                              name + QLatin1Char('_') + YVQClock::today().toString(Qt::ISODate));
}

namespace {

// The plan form has a single variant, so its family is joined without a label.
const YVQFamilyJoin<YVVygPlanInfoAdd> joinPlanAdd(&YVVygPlanInfoAdd::family);

} // namespace
