/*
 * Builds the form that records a voyage's real arrival and derives the sailing hours from it. The
 * constructor stores the voyage number, planned port and real departure as context, then proposes
 * a port and an arrival time. Every change of the arrival recomputes the read-only hours from the
 * stored departure, and the save check compares against that same departure. The family at the end
 * of the file adds a maker that builds the form from a list row.
 */
#include "YVVygFinishEdit.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVVygHours.h"

#include "YVQClock.h"
#include "YVQFieldBinding.h"
#include "YVQSelect.h"

#include "YVQDateTimeEdit.h"

#include "CmnPort.h"
#include "VygVoyage.h"

namespace {
// Shared by the input, its check and the code that looks the input up, so the name cannot drift
// apart between them. It must stay above the join object at the end of the file: objects at this
// level are initialised in order, and the family reads it.
const QString kRealArrive = QStringLiteral("realArriveTime");
} // namespace

YVQRecordFamily YVVygFinishEdit::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("vyg");
    f.record = [] {
        return new VygVoyage;
    };
    f.keyProperty = QStringLiteral("voyageNo");
    // The finish is a new set of values for the voyage, sent under plain names with its number.
    f.dialogAdd = {QStringLiteral("YVVygFinishEdit_EditRealInfo"), QStringLiteral("vygVoyageList")};
    f.addPrefix = QString();
    // The voyage number has no input of its own, so it travels from the constructor's context into
    // the request.
    f.addParams = {{QStringLiteral("voyageNo"), YVQValueSpec::context(QStringLiteral("voyageNo"))}};
    f.addTitle = QT_TRANSLATE_NOOP("YVVygFinishEdit", "Voyage Finish Edit");
    f.added = QT_TRANSLATE_NOOP("YVVygFinishEdit",
                                "A piece of vyg real information has been finished successfully.");
    YVQFieldPicker port =
        YVQFieldPicker::byRequest({QStringLiteral("YVPsnShipAdd_GetPort"), QStringLiteral("cmnPortList")})
            .of<CmnPort>(QStringLiteral("portNo"), QStringLiteral("portName"))
            .column(QStringLiteral("portNo"), QT_TRANSLATE_NOOP("YVVygFinishEdit", "Port Code"), 175)
            .column(QStringLiteral("portName"), QT_TRANSLATE_NOOP("YVVygFinishEdit", "Port Name"), 175);
    // Ports are answered by the crew module, so this request leaves the family's own module.
    port.request.inModule(QStringLiteral("psn"));
    // The distance takes up to ten digits and, if wanted, a point with one to five more: "1250.75"
    // matches, "12." and ".5" do not. The sailing time is read only because the form computes it.
    f.inputs = {
        YVQFieldSpec::picker("realArrivePort", QT_TRANSLATE_NOOP("YVVygFinishEdit", "Real Arrive Port"), port)
            .at(0, 0)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVVygFinishEdit", "Please select real arriving port of voyage"))
            .defaultsTo(YVQValueSpec::context(QStringLiteral("planArrivePort"))),
        YVQFieldSpec::dateTime(kRealArrive, QT_TRANSLATE_NOOP("YVVygFinishEdit", "Real Arrive Time"))
            .shownAs(QStringLiteral("yyyy-M-d H:mm:ss"))
            .at(0, 2)
            .required()
            .tip(QT_TRANSLATE_NOOP("YVVygFinishEdit", "Please Select real arriving time of voyage")),
        YVQFieldSpec::line("sailingTime", QT_TRANSLATE_NOOP("YVVygFinishEdit", "Sail Time"))
            .at(1, 0)
            .readOnly()
            .unit(QT_TRANSLATE_NOOP("YVVygFinishEdit", "Hour"))
            .tip(QT_TRANSLATE_NOOP("YVVygFinishEdit", "Please input Sailing Time of the ship.")),
        YVQFieldSpec::line("range", QT_TRANSLATE_NOOP("YVVygFinishEdit", "Range"))
            .at(1, 2)
            .matching(QStringLiteral("^([0-9]{1,10})(\\.[0-9]{1,5})?$"))
            .tip(QT_TRANSLATE_NOOP("YVVygFinishEdit", "Please input Range Time of the ship."))};
    f.checks = {
        YVQCheckSpec::notEmpty("realArrivePort",
                               QT_TRANSLATE_NOOP("YVVygFinishEdit", "Please select real arriving port.")),
        YVQCheckSpec::custom(
            kRealArrive,
            QT_TRANSLATE_NOOP("YVVygFinishEdit", "The real arrival must not be before the real departure."),
            [](QWidget *dialog) {
                const auto *form = qobject_cast<const YVVygFinishEdit *>(dialog);
                // A widget that is not this form has no departure to compare with, so the check
                // lets it pass.
                if (!form)
                    return true;
                const QDateTime left = form->realLeave();
                const auto *edit = qobject_cast<const QDateTimeEdit *>(form->input(kRealArrive));
                // The check can refuse only when a departure is known. Arriving at the very second
                // of departure is accepted: with a departure at 08:00:00, an arrival at 08:00:00
                // passes and one at 07:59:59 does not.
                return !left.isValid() || !edit || edit->dateTime() >= left;
            })};
    f.resetFocus = QStringLiteral("realArrivePort");
    f.dialogSize = QSize(460, 120);
    return f;
}

// The mode is add with an empty key even though the voyage exists, because the finish is sent
// through the family's add request. The context names must match those read in the family, in the
// arrival check and by the helpers below.
YVVygFinishEdit::YVVygFinishEdit(YVQAppWinBase *owner, QWidget *parent, const QVariantMap &voyage)
    : YVQRecordDialog(
          staticMetaObject, owner, parent, AddMode, QString(), family(),
          {{QStringLiteral("voyageNo"), voyage.value(QStringLiteral("voyageNo")).toString()},
           {QStringLiteral("planArrivePort"), voyage.value(QStringLiteral("planArrivePort")).toString()},
           {QStringLiteral("realLeaveTime"), voyage.value(QStringLiteral("realLeaveTime")).toString()}})
{
    setObjectName(QStringLiteral("YVVygFinishEdit"));
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVVygFinishEdit::vygFinishUpdateSignal);
    // The planned arrival port shows its name at once.
    if (auto *port = qobject_cast<YVQSelect *>(input(QStringLiteral("realArrivePort"))))
        port->setItem(voyage.value(QStringLiteral("planArrivePort")).toString(),
                      voyage.value(QStringLiteral("planArrivePortName")).toString());
    // Connected before the first proposal, so the hours follow from the start. The lambda drops
    // the signal's argument, as the handler reads the input itself.
    if (auto *edit = qobject_cast<QDateTimeEdit *>(input(kRealArrive)))
        connect(edit, &QDateTimeEdit::dateTimeChanged, this, [this] { changeDateTime(); });
    proposeArrival();
}

void YVVygFinishEdit::resetInput()
{
    YVQRecordDialog::resetInput();
    proposeArrival();
}

void YVVygFinishEdit::proposeArrival()
{
    // A voyage arrives after it left: now is proposed, or the departure where that lies ahead (a
    // departure recorded in advance), never a time before it that a save would refuse.
    auto *edit = qobject_cast<QDateTimeEdit *>(input(kRealArrive));
    // Without a date-time input there is nothing to propose, and the hours stay untouched.
    if (!edit)
        return;
    // Both are the server's wall clock: the departure as recorded, now as the server's clock shows it
    // (compared as such, whatever this computer's zone).
    const QDateTime server = YVQClock::now();
    // Rebuilding the time from hour, minute and second drops the milliseconds, so 10:15:30.420
    // becomes 10:15:30.
    const QDateTime now(server.date(), QTime(server.time().hour(), server.time().minute(), server.time().second()),
                        Qt::UTC);
    const QDateTime leave = realLeave();
    const QDateTime left(leave.date(), leave.time(), Qt::UTC);
    // With now at 1 May 12:00 and a departure recorded for 2 May 08:00, the departure is proposed
    // and the hours start at 0. With a departure on 1 May 08:00, or none at all, now is proposed.
    const QDateTime proposed = leave.isValid() && left > now ? left : now;
    // Put in as shown, to the second, as the edit keeps it.
    edit->setDate(proposed.date());
    // Date and time are set one after the other, so a handler may run in between with the new date
    // and the old time; the call below settles the hours on the final pair. It is also needed when
    // neither value changes, since the edit then sends no signal.
    edit->setTime(proposed.time());
    changeDateTime();
}

// Taken from the context and not from the server's answer, so it is known whatever the reply
// holds.
QString YVVygFinishEdit::addedKey() const
{
    return contextValue(QStringLiteral("voyageNo"));
}

// Reads the day from the first ten characters and the time from the eight after the separator:
// "2024-03-05 08:30:00" gives that moment, and a bare "2024-03-05" gives midnight. A time without
// seconds, as in "2024-03-05 08:30", does not fit the format and makes the whole result invalid.
// Callers must therefore test for validity.
QDateTime YVVygFinishEdit::realLeave() const
{
    const QString text = contextValue(QStringLiteral("realLeaveTime"));
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time =
        text.size() > 11 ? QTime::fromString(text.mid(11, 8), QStringLiteral("HH:mm:ss")) : QTime(0, 0);
    return date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime();
}

// Leaving at 08:00 and arriving at 13:30 the same day is 19800 seconds and shows "5.5". An emptied
// arrival input is treated like a missing departure: the hours go blank and do not keep an old
// figure.
void YVVygFinishEdit::changeDateTime()
{
    const auto *edit = qobject_cast<const QDateTimeEdit *>(input(kRealArrive));
    // Without a real departure there are no hours to show.
    const QDateTime left = YVQFieldBinding::value(input(kRealArrive)).isEmpty() ? QDateTime() : realLeave();
    YVQFieldBinding::setValue(input(QStringLiteral("sailingTime")),
                              YVVygHours::between(left, edit ? edit->dateTime() : QDateTime()));
}

namespace {

// Made as the voyage list makes it, from the values of the row it finishes.
const YVQFamilyJoin<YVVygFinishEdit> joinFinish([] {
    YVQRecordFamily f = YVVygFinishEdit::family();
    // The mode and key are ignored, since this form knows only one mode and takes its voyage from
    // the row. The owner also serves as the parent widget.
    f.dialog = [](YVQAppWinBase *owner, int, const QString &, const YVQDialogMaker::Context &row) {
        QVariantMap voyage;
        // The row is copied entry by entry under unchanged names, because the constructor looks
        // its values up by these names.
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            voyage.insert(it.key(), it.value());
        return new YVVygFinishEdit(owner, owner, voyage);
    };
    return f;
});

} // namespace
