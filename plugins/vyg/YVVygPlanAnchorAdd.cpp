/*
 * Describes and runs the dialog for one anchorage of a voyage. family() lists the inputs, requests
 * and checks, and the constructor adds the context that goes with them: the voyage, the record
 * type and the real start. A change to either date-time recomputes the read-only hours of the stay
 * through changeDateTime(). The checks read the same two inputs back from the dialog, so the
 * property names tie inputs, checks and recalculation together.
 */
#include "YVVygPlanAnchorAdd.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVVygHours.h"

#include "YVQFieldBinding.h"

#include "YVQDateTimeEdit.h"

#include "Port.h"
#include "VoyageAnchorage.h"

namespace {
// These names are shared by the inputs, the checks and the recalculation. Standing above the joins
// at the end of the file, they are initialised before them, which matters if a join calls family()
// while it is being constructed.
const QString kStayArrive = QStringLiteral("arrivePortTime");
const QString kStayLeave = QStringLiteral("leavePortTime");

QDateTime stayTimeOf(QWidget *dialog, const QString &property)
{
    // The checks receive a plain QWidget, so the form is recovered by a cast. If the form or a
    // date-time input of that name is not there, the result is an invalid QDateTime instead of a
    // crash.
    auto *form = qobject_cast<YVQRecordDialog *>(dialog);
    const auto *edit = form ? qobject_cast<const QDateTimeEdit *>(form->input(property)) : nullptr;
    return edit ? edit->dateTime() : QDateTime();
}
} // namespace

YVQRecordFamily YVVygPlanAnchorAdd::family(bool planned)
{
    YVQRecordFamily f;
    f.module = QStringLiteral("vyg");
    f.textContext = "YVVygPlanAnchorAdd";
    f.record = [] {
        return new VoyageAnchorage;
    };
    f.keyProperty = QStringLiteral("anchorageNo");
    f.dialogGet = {QStringLiteral("YVVygPlanAnchorAdd_GetAnchorInfo"),
                   QStringLiteral("voyageAnchorageInfoList")};
    f.dialogAdd = {QStringLiteral("YVVygPlanAnchorAdd_AddAnchorage"), QStringLiteral("voyageAnchorage")};
    f.dialogEdit = {QStringLiteral("YVVygPlanAnchorAdd_EditAnchorage")};
    // Both values come from the dialog context set in the constructor, so a new anchorage belongs
    // to the voyage and the kind of list it was opened from. realStart is in that context too but
    // is left out here: it only serves a check.
    f.addParams = {{QStringLiteral("voyageNo"), YVQValueSpec::context(QStringLiteral("voyageNo"))},
                   {QStringLiteral("recordType"), YVQValueSpec::context(QStringLiteral("recordType"))}};
    f.addTitle = planned ? QT_TRANSLATE_NOOP("YVVygPlanAnchorAdd", "Add Anchorage Budget")
                         : QT_TRANSLATE_NOOP("YVVygPlanAnchorAdd", "Add practicalAnchorage Budget");
    f.editTitle = QT_TRANSLATE_NOOP("YVVygPlanAnchorAdd", "Edit Anchorage Budget");
    f.added = QT_TRANSLATE_NOOP("YVVygPlanAnchorAdd",
                                "A piece of vyg budget information has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVVygPlanAnchorAdd",
                                 "A piece of vyg budget information has been edited successfully.");
    const YVQFieldPicker port =
        YVQFieldPicker::byRequest(
            {QStringLiteral("YVVygPlanAnchorAdd_GetPort"), QStringLiteral("cmnPortList")})
            .of<Port>(QStringLiteral("portNo"), QStringLiteral("portName"))
            .column(QStringLiteral("portNo"), QT_TRANSLATE_NOOP("YVVygPlanAnchorAdd", "Port No"), 180)
            .column(QStringLiteral("portName"), QT_TRANSLATE_NOOP("YVVygPlanAnchorAdd", "Port Name"), 180);
    // anchorageTime is read-only because it is derived: changeDateTime() writes it from the two
    // date-times. The memo is the one input here that is neither required nor derived.
    f.inputs = {YVQFieldSpec::picker("portNo", QT_TRANSLATE_NOOP("YVVygPlanAnchorAdd", "Port Name"), port)
                    .at(0, 0)
                    .span(3)
                    .required()
                    .tip(QT_TRANSLATE_NOOP("YVVygPlanAnchorAdd", "Please select port.")),
                YVQFieldSpec::dateTime(kStayArrive, QT_TRANSLATE_NOOP("YVVygPlanAnchorAdd", "Arrive Time"))
                    .shownAs(QStringLiteral("yyyy-M-d H:mm:ss"))
                    .at(1, 0)
                    .required()
                    .tip(QT_TRANSLATE_NOOP("YVVygPlanAnchorAdd", "Please select arrive time")),
                YVQFieldSpec::dateTime(kStayLeave, QT_TRANSLATE_NOOP("YVVygPlanAnchorAdd", "Leave Time"))
                    .shownAs(QStringLiteral("yyyy-M-d H:mm:ss"))
                    .at(1, 2)
                    .required()
                    .tip(QT_TRANSLATE_NOOP("YVVygPlanAnchorAdd", "Please select leave time")),
                YVQFieldSpec::line("anchorageTime", QT_TRANSLATE_NOOP("YVVygPlanAnchorAdd", "Anchor Time"))
                    .at(2, 0)
                    .readOnly()
                    .unit(QT_TRANSLATE_NOOP("YVVygPlanAnchorAdd", "Hour"))
                    .tip(QT_TRANSLATE_NOOP("YVVygPlanAnchorAdd", "Please select Stay time")),
                YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVVygPlanAnchorAdd", "Memo"))
                    .at(3, 0)
                    .span(3)
                    .tip(QT_TRANSLATE_NOOP("YVVygPlanAnchorAdd", "Please Input Memo."))};
    // The arrival has three checks, from coarse to fine: the order of the days, the real start,
    // then the exact times. Each has its own message, so their order decides which one a user can
    // meet first.
    f.checks = {
        YVQCheckSpec::notEmpty("portNo",
                               QT_TRANSLATE_NOOP("YVVygPlanAnchorAdd", "Please select a plan anchor port.")),
        YVQCheckSpec::custom(
            kStayArrive,
            QT_TRANSLATE_NOOP("YVVygPlanAnchorAdd", "Arriving date should be earlier than leaving date."),
            [](QWidget *dialog) {
                // Whole days are compared, and equal days pass. An arrival at 10:00 and a leaving
                // at 08:00 on the same day get through here and are refused by the exact
                // comparison further down.
                return stayTimeOf(dialog, kStayArrive).date() <= stayTimeOf(dialog, kStayLeave).date();
            }),
        YVQCheckSpec::custom(
            kStayArrive,
            QT_TRANSLATE_NOOP("YVVygPlanAnchorAdd",
                              "The arriving date can not be earlier than the voyage's real start."),
            [](QWidget *dialog) {
                auto *form = qobject_cast<YVQRecordDialog *>(dialog);
                // Only the first ten characters count, so "2024-03-05 14:30:00" is read as
                // 2024-03-05. An empty text gives an invalid date.
                const QDate start =
                    form ? QDate::fromString(form->contextValue(QStringLiteral("realStart")).left(10),
                                             QStringLiteral("yyyy-MM-dd"))
                         : QDate();
                // Without a valid start there is no limit to keep, so the check passes. With one,
                // the day itself is allowed: for a start on 2024-03-05 at 14:30, an arrival that
                // day at 06:00 passes and one on 2024-03-04 does not.
                return !start.isValid() || start <= stayTimeOf(dialog, kStayArrive).date();
            }),
        YVQCheckSpec::custom(
            kStayArrive,
            QT_TRANSLATE_NOOP("YVVygPlanAnchorAdd", "Arriving time should be earlier than leaving time."),
            [](QWidget *dialog) {
                // The comparison is strict, so a stay of zero length is refused as well.
                return stayTimeOf(dialog, kStayArrive) < stayTimeOf(dialog, kStayLeave);
            })};
    f.resetFocus = QStringLiteral("portNo");
    f.dialogSize = QSize(460, 220);
    return f;
}

YVVygPlanAnchorAdd::YVVygPlanAnchorAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                       const QString &voyageNo, bool planned, const QString &realStart)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, family(planned),
                      {{QStringLiteral("voyageNo"), voyageNo},
                       {QStringLiteral("recordType"), planned ? QStringLiteral("0") : QStringLiteral("1")},
                       {QStringLiteral("realStart"), realStart}})
{
    setObjectName(QStringLiteral("YVVygPlanAnchorAdd"));
    relaySaves(&YVVygPlanAnchorAdd::anchorDetailListUpdatedSignal);
    // Both edits lead to the same recalculation, since the hours depend on the pair. With this as
    // the context object, the connections end with the dialog.
    for (const QString &property : {kStayArrive, kStayLeave}) {
        if (auto *edit = qobject_cast<QDateTimeEdit *>(input(property)))
            connect(edit, &QDateTimeEdit::dateTimeChanged, this, [this] { changeDateTime(); });
    }
}

void YVVygPlanAnchorAdd::changeDateTime()
{
    YVQFieldBinding::setValue(
        input(QStringLiteral("anchorageTime")),
        YVVygHours::between(stayTimeOf(this, kStayArrive), stayTimeOf(this, kStayLeave)));
}

namespace {

// The variants share their inputs and checks; the flag given to family() changes only the title
// for adding.
const YVQFamilyJoin<YVVygPlanAnchorAdd> joinPlannedAnchorAdd([] { return YVVygPlanAnchorAdd::family(true); },
                                                             QStringLiteral("planned"));
const YVQFamilyJoin<YVVygPlanAnchorAdd> joinActualAnchorAdd([] { return YVVygPlanAnchorAdd::family(false); },
                                                            QStringLiteral("actual"));

} // namespace
