/*
 * Lists the hour intervals booked on a counter and adds new ones through a dialog that works out
 * the hours and the total while the user types. The pane loads the rows, the window around it
 * passes each successful load on as timeSumUpdatedSignal, and the dialog is given the newest row
 * to compare with. In the dialog a changed time sets the hours, and changed hours set the total.
 * Times are kept and sent as the server's wall clock; served() turns them into instants for
 * counting hours and for the checks against other sums and today. saveParams() reads what
 * exchangeData() wrote into the record, so it has to run after it.
 */
#include "YVEquCounterTimeSumList.h"
#include "YVQClock.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVQFieldBinding.h"
#include "YVQReply.h"
#include "YVQTimeSums.h"

#include "YVQAction.h"
#include "YVQLineEdit.h"
#include "YVQListToolBar.h"
#include "YVQMessageBox.h"
#include "YVQTableView.h"

#include "EquCompCtg.h"

#include <YVQDtoModel.h>

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

// Used for the times sent and for those shown in the overlap message. setLastSum() does not use it
// but cuts the same layout by position, so the two must change together.
const char *const YVEquCounterTimeSumAdd::WireFormat = "yyyy-MM-dd HH:mm:ss";

namespace {
// A time of the form (the server's wall clock) as the instant it is there, so that the hours of a
// sum are those the server counts: the interval's real hours, over a daylight-saving night too.
QDateTime served(const QDateTime &wall)
{
    // Only the date and the time of day are taken from the argument and its own time zone is
    // ignored, so values from the input fields and the UTC-marked ones from setLastSum() can both
    // be passed.
    return YVQTimeSums::at(wall.date(), wall.time(), YVQClock::zone());
}

// Checks receive the dialog as a plain QWidget, hence the cast. The widget must be a
// YVQRecordDialog and the property must name one of its date-time inputs, as neither cast is
// tested.
QDateTime inputTime(QWidget *dialog, const char *property)
{
    auto *edit = qobject_cast<QDateTimeEdit *>(static_cast<YVQRecordDialog *>(dialog)->input(QLatin1String(property)));
    return served(edit->dateTime());
}
} // namespace

YVQRecordFamily YVEquTimeSumPane::timeSumFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("equ");
    f.record = [] {
        return new EquCompCtg;
    };
    // Each row is one time sum, so the key is wclNo here, although the record type is the same one
    // the counter list uses with ctgNo.
    f.keyProperty = QStringLiteral("wclNo");
    f.bound = {QStringLiteral("wclStartDate"), QStringLiteral("wclEndDate")};
    f.columns = {YVQColumnSpec("ctgNo", QT_TRANSLATE_NOOP("YVEquTimeSumPane", "Counter No")).wide(120),
                 YVQColumnSpec("wclStartDate", QT_TRANSLATE_NOOP("YVEquTimeSumPane", "Start Date")).wide(150),
                 YVQColumnSpec("wclEndDate", QT_TRANSLATE_NOOP("YVEquTimeSumPane", "End Date")).wide(150),
                 YVQColumnSpec("wclValue", QT_TRANSLATE_NOOP("YVEquTimeSumPane", "Value")).wide(100),
                 YVQColumnSpec("wclSumValue", QT_TRANSLATE_NOOP("YVEquTimeSumPane", "Totel")).wide(100),
                 YVQColumnSpec("wclAvgValue", QT_TRANSLATE_NOOP("YVEquTimeSumPane", "Average")).wide(100)};
    // The close button belongs to the surrounding window, which looks the action up by this name
    // and connects it to its own close().
    f.toolbar = {QStringLiteral("YVQSYSACTION_ADD"), QStringLiteral("YVQSYSACTION_DEL"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("YVQSYSACTION_CLOSE")};
    f.listGet = {QStringLiteral("YVEquCounterTimeSumList_GetTimeSumList"),
                 QStringLiteral("equWorkCounterLogList")};
    f.listDelete = {QStringLiteral("YVEquCounterTimeSumList_DeleteTimeSum")};
    f.selectToDelete = QT_TRANSLATE_NOOP("YVEquTimeSumPane", "Please select a time sum to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVEquTimeSumPane", "Are you sure to delete a time sum?");
    f.deleted = QT_TRANSLATE_NOOP("YVEquTimeSumPane", "A counter has been deleted successfully.");
    // A new time sum starts after the newest one's end: the list comes newest first.
    f.dialogContext = {
        {QStringLiteral("ctgNo"), YVQValueSpec::listValue(QStringLiteral("ctgNo"))},
        {QStringLiteral("compNo"), YVQValueSpec::listValue(QStringLiteral("compNo"))},
        {QStringLiteral("wclStartDate"), YVQValueSpec::firstRow(QStringLiteral("wclStartDate"))},
        {QStringLiteral("wclEndDate"), YVQValueSpec::firstRow(QStringLiteral("wclEndDate"))}};
    f.dialog = [](YVQAppWinBase *owner, int, const QString &, const QMap<QString, QString> &c) {
        // Only the day is needed here, the first ten characters of the text. With no rows yet the
        // text is empty and the date invalid, which checkMore() takes to mean that there is no
        // earlier sum.
        const QDate last = QDate::fromString(c.value(QStringLiteral("wclEndDate")).left(10), Qt::ISODate);
        auto *dialog = new YVEquCounterTimeSumAdd(owner, owner, c.value(QStringLiteral("ctgNo")),
                                                  c.value(QStringLiteral("compNo")), last);
        // The constructor gets just the last day, for the question asked before saving; the full
        // times go in here, for the overlap test.
        dialog->setLastSum(c.value(QStringLiteral("wclStartDate")), c.value(QStringLiteral("wclEndDate")));
        return dialog;
    };
    return f;
}

YVEquTimeSumPane::YVEquTimeSumPane(YVQAppWinBase *owner, QWidget *parent, const QString &ctgNo,
                                   const QString &equipmentId)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("timeSums"), owner, parent, timeSumFamily())
{
    setObjectName(QStringLiteral("timeSumList"));
    // Kept for the dialog, whose dialogContext asks for compNo in order to read the counter's
    // total. The rows themselves are filtered by ctgNo below.
    setContextValue(QStringLiteral("compNo"), equipmentId);
    if (!ctgNo.isEmpty()) {
        setListParam(QStringLiteral("ctgNo"), ctgNo);
        // The order matters beyond display: timeSumFamily() takes the first row as the newest sum,
        // so with another order the dialog would compare a new interval with the wrong one.
        setListParam(QStringLiteral("wclEndDateAod"), QStringLiteral("DESC"));
    }
}

// The base class handles the reply first, so the rows are in place when loaded goes out. A failed
// reply emits nothing, and the counter list is then not refreshed.
void YVEquTimeSumPane::getListReply(YVQReply *reply)
{
    YVQRecordListPane::getListReply(reply);
    if (reply->rtnStatus() == YVQReplySuccess)
        emit loaded();
}

YVEquCounterTimeSumList::YVEquCounterTimeSumList(YVQAppWinBase *owner, QWidget *parent, QVariant ctgNo,
                                                 QString equipmentId)
    : YVQAppSubWin(parent, Qt::Dialog)
    , m_ctgNo(ctgNo.toString())
{
    Q_UNUSED(owner);
    setName(tr("Time Sum"));
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(6, 6, 6, 6);
    // The window passes itself as the pane's owner, which is why the owner argument is not needed.
    m_list = new YVEquTimeSumPane(this, this, m_ctgNo, equipmentId);
    auto *note =
        new QLabel(tr("Add sum time once,the counter group is set for each equipment to bind the group will "
                      "add same value of time."),
                   this);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addWidget(m_list);
    setAppLayout(layout);
    resize(760, 400);
    if (YVQAction *close = m_list->getToolbar()->findActionByName(QStringLiteral("YVQSYSACTION_CLOSE")))
        connect(close, &QAction::triggered, this, &QWidget::close);
    // The pane's signal carries no data, so the counter number is added here.
    connect(m_list, &YVEquTimeSumPane::loaded, this, [this] { emit timeSumUpdatedSignal(m_ctgNo); });
}

void YVEquCounterTimeSumList::printTimeSum() {}

YVQRecordFamily YVEquCounterTimeSumAdd::addFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("equ");
    f.record = [] {
        return new EquCompCtg;
    };
    f.keyProperty = QStringLiteral("wclNo");
    f.dialogAdd = {QStringLiteral("YVEquCounterTimeSumAdd_AddData"), QStringLiteral("equWorkCounterLog")};
    f.addTitle = QT_TRANSLATE_NOOP("YVEquCounterTimeSumAdd", "Add Time Sum");
    // The constructor passes AddMode in every case, so there is no separate wording for editing.
    f.editTitle = f.addTitle;
    f.added = QT_TRANSLATE_NOOP("YVEquCounterTimeSumAdd", "A time sum has been added successfully.");
    // The times are shown to the minute, while WireFormat sends seconds as well. The hours take 1
    // to 10 digits and, after a point, 1 to 5 decimals: 12.5 matches, while "12." and ".5" do not.
    // Five decimals is also what plainNumber() keeps.
    f.inputs = {
        YVQFieldSpec::dateTime("wclStartDate", QT_TRANSLATE_NOOP("YVEquCounterTimeSumAdd", "Start Time"))
            .shownAs(QStringLiteral("yyyy-M-d H:mm"))
            .at(0, 0)
            .tip(QT_TRANSLATE_NOOP("YVEquCounterTimeSumAdd", "Please input the start date.")),
        YVQFieldSpec::dateTime("wclEndDate", QT_TRANSLATE_NOOP("YVEquCounterTimeSumAdd", "End Time"))
            .shownAs(QStringLiteral("yyyy-M-d H:mm"))
            .at(0, 2)
            .tip(QT_TRANSLATE_NOOP("YVEquCounterTimeSumAdd", "Please input the end date.")),
        YVQFieldSpec::line("wclValue", QT_TRANSLATE_NOOP("YVEquCounterTimeSumAdd", "Interregional Sum"))
            .at(1, 0)
            .required()
            .matching("^([0-9]{1,10})(\\.[0-9]{1,5})?$")
            .tip(QT_TRANSLATE_NOOP("YVEquCounterTimeSumAdd", "Please input Interregional Sum.")),
        YVQFieldSpec::line("wclSumValue", QT_TRANSLATE_NOOP("YVEquCounterTimeSumAdd", "Total")).at(1, 2)};
    // Compares the days only. An interval within one day passes here whatever its times are and is
    // left to timeOrder.
    const YVQCheckSpec dateOrder =
        YVQCheckSpec::custom(
            "wclStartDate",
            QT_TRANSLATE_NOOP("YVEquCounterTimeSumAdd", "Begin date must be earlier than end date."),
            [](QWidget *dialog) {
                auto *self = static_cast<YVEquCounterTimeSumAdd *>(dialog);
                auto *start = qobject_cast<QDateTimeEdit *>(self->input(QStringLiteral("wclStartDate")));
                auto *end = qobject_cast<QDateTimeEdit *>(self->input(QStringLiteral("wclEndDate")));
                return start->date() <= end->date();
            })
            .detailed(QT_TRANSLATE_NOOP("YVEquCounterTimeSumAdd", "Begin date must earlier than end date."));
    // Judges only intervals that start and end on the same day, and passes all others. On one day
    // 09:00 to 08:00 fails, and so does 09:00 to 09:00, because the start must be strictly
    // earlier.
    const YVQCheckSpec timeOrder = YVQCheckSpec::custom(
        "wclStartDate",
        QT_TRANSLATE_NOOP("YVEquCounterTimeSumAdd", "Begin time must be earlier than end time."),
        [](QWidget *dialog) {
            auto *self = static_cast<YVEquCounterTimeSumAdd *>(dialog);
            auto *start = qobject_cast<QDateTimeEdit *>(self->input(QStringLiteral("wclStartDate")));
            auto *end = qobject_cast<QDateTimeEdit *>(self->input(QStringLiteral("wclEndDate")));
            return start->date() != end->date() || start->dateTime() < end->dateTime();
        });
    const YVQCheckSpec value =
        YVQCheckSpec::custom(
            "wclValue",
            QT_TRANSLATE_NOOP("YVEquCounterTimeSumAdd",
                              "Please input the accumulated value, accumulated can't be zero."),
            [](QWidget *dialog) {
                const QString text = YVQFieldBinding::value(
                    static_cast<YVQRecordDialog *>(dialog)->input(QStringLiteral("wclValue")));
                return !text.isEmpty() && text != QLatin1String("0");
            })
            .detailed(
                QT_TRANSLATE_NOOP("YVEquCounterTimeSumAdd", "Accumulated value can't be null or zero."));
    // The rule the server keeps too: no more hours than the interval holds.
    const YVQCheckSpec notMore =
        YVQCheckSpec::custom("wclValue", YVQTimeSums::tooManyHours(), [](QWidget *dialog) {
            auto *self = static_cast<YVEquCounterTimeSumAdd *>(dialog);
            const double typed = YVQFieldBinding::value(self->input(QStringLiteral("wclValue"))).toDouble();
            // refusal() gives a null pointer when it has no objection. The empty list leaves other
            // sums out of this check, so just the interval and the typed hours count: 08:00 to
            // 10:00 cannot take 2.5 hours. checkMore() repeats the call with the newest sum.
            return YVQTimeSums::refusal({inputTime(dialog, "wclStartDate"), inputTime(dialog, "wclEndDate"), typed},
                                        {}) == nullptr;
        });
    // The server's rule too: hours are booked once they have run, up to today (the server's day).
    const YVQCheckSpec notAhead =
        YVQCheckSpec::custom("wclEndDate", YVQTimeSums::afterToday(), [](QWidget *dialog) {
            // The hours are passed as 0, so the outcome rests on the two times and the server's
            // day, not on what was typed.
            return YVQTimeSums::endsLate(
                       {inputTime(dialog, "wclStartDate"), inputTime(dialog, "wclEndDate"), 0},
                       YVQClock::today()) == nullptr;
        });
    // The order of the times comes before the amount, because comparing hours with an interval has
    // a meaning only once the interval runs forwards.
    f.checks = {dateOrder, timeOrder, notAhead, value, notMore};
    // The counter's total so far, before the dialog is ready: the sum shown adds the typed value.
    f.reads = {YVQFormRead(YVQRequestSpec(QStringLiteral("YVEquCounterTimeSumAdd_getSumTime"),
                                          QStringLiteral("equCompCtgList"))
                               .mappedTo(QStringLiteral("YVEquCounterList_GetCounterList")))
                   .with(QStringLiteral("compNo"), YVQValueSpec::context(QStringLiteral("compNo")))
                   .giving(QStringLiteral("wclSumValue"), QStringLiteral("previousTotal"))};
    f.resetFocus = QStringLiteral("wclStartDate");
    f.dialogSize = QSize(460, 140);
    return f;
}

// A time sum is new in every case, so the mode is fixed and the record key is empty. The equipment
// number goes in as initial context because the family's form read needs it to fetch the total so
// far.
YVEquCounterTimeSumAdd::YVEquCounterTimeSumAdd(YVQAppWinBase *owner, QWidget *parent, const QString &ctgNo,
                                               const QString &equipmentId, const QDate &lastEndDate)
    : YVQRecordDialog(staticMetaObject, owner, parent, AddMode, QString(), addFamily(),
                      {{QStringLiteral("compNo"), equipmentId}})
    , m_ctgNo(ctgNo)
    , m_lastEndDate(lastEndDate)
{
    // The total is a result of countSum(), not an input, and saveParams() does not send it.
    YVQFieldBinding::setReadOnly(input(QStringLiteral("wclSumValue")), true);
    // textChanged also fires when the program sets the text, which textEdited would not. That is
    // how hours filled in by changeDateTime() reach the total.
    connect(qobject_cast<QLineEdit *>(input(QStringLiteral("wclValue"))), &QLineEdit::textChanged, this,
            &YVEquCounterTimeSumAdd::countSum);
    for (const char *property : {"wclStartDate", "wclEndDate"})
        connect(qobject_cast<QDateTimeEdit *>(input(QLatin1String(property))),
                &QDateTimeEdit::dateTimeChanged, this, &YVEquCounterTimeSumAdd::changeDateTime);
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVEquCounterTimeSumAdd::timeSumUpdatedSignal);
    // The total so far arrives only with this signal, and hours may have been entered before it,
    // so the sum is counted again. If no total came, the user is warned and the sum counts from 0,
    // as an empty text converts to 0.
    connect(this, &YVQRecordDialog::formRead, this, [this] {
        if (contextValue(QStringLiteral("previousTotal")).isEmpty())
            warn(tr("Failed to get counter sum value."), tr("Failed to get counter sum value."));
        countSum(YVQFieldBinding::value(input(QStringLiteral("wclValue"))));
    });
}

// Writes a number with up to five decimals and no trailing zeros: 12.50000 becomes 12.5 and
// 3.00000 becomes 3. The loop stops once the point is gone, so the zeros of 100 stay. The 'f'
// format keeps large values out of exponent notation, which the pattern of wclValue would not
// accept.
QString YVEquCounterTimeSumAdd::plainNumber(double value)
{
    QString text = QString::number(value, 'f', 5);
    while (text.contains(QLatin1Char('.')) &&
           (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    return text;
}

// Counts whole seconds and rounds them to hundredths of an hour in integers. For 40 minutes, 2400
// s, this gives (240000 + 1800) / 3600 = 67 and so "0.67".
QString YVEquCounterTimeSumAdd::hoursBetween(const QDateTime &a, const QDateTime &b)
{
    // The distance has no sign, so the order of the two times does not matter here; dateOrder and
    // timeOrder look after that.
    const qint64 seconds = std::llabs(a.secsTo(b));
    // Whole hundredths, rounded half up, kept exact (no single-precision float).
    const qint64 hundredths = (seconds * 100 + 1800) / 3600;
    return plainNumber(hundredths / 100.0);
}

void YVEquCounterTimeSumAdd::printTimeSum() {}

// The argument is ignored, since the hours depend on both fields and either may have changed.
// Hours typed by hand are replaced by the computed ones, so a correction has to be typed after the
// times are set.
void YVEquCounterTimeSumAdd::changeDateTime(QDateTime)
{
    m_countTime = hoursBetween(inputTime(this, "wclStartDate"), inputTime(this, "wclEndDate"));
    YVQFieldBinding::setValue(input(QStringLiteral("wclValue")), m_countTime);
}

// Adds the typed hours to the total read earlier: 100.5 and 2.25 show 102.75. With no hours typed
// the total so far is shown as it was received.
void YVEquCounterTimeSumAdd::countSum(QString text)
{
    const QString previous = contextValue(QStringLiteral("previousTotal"));
    const QString total = text.isEmpty() ? previous : plainNumber(previous.toDouble() + text.toDouble());
    YVQFieldBinding::setValue(input(QStringLiteral("wclSumValue")), total);
}

void YVEquCounterTimeSumAdd::setLastSum(const QString &start, const QString &end)
{
    // Wall times of the server, kept as such (no zone of this computer's can skip them).
    const auto wall = [](const QString &text) {
        // The first ten characters are the day, the eleventh is the separator and the time follows
        // it. An empty text gives an invalid value, which checkMore() tests for.
        return QDateTime(QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd")),
                         QTime::fromString(text.mid(11), QStringLiteral("HH:mm:ss")), Qt::UTC);
    };
    m_lastStart = wall(start);
    m_lastEnd = wall(end);
}

bool YVEquCounterTimeSumAdd::checkMore()
{
    auto *start = qobject_cast<QDateTimeEdit *>(input(QStringLiteral("wclStartDate")));
    // Hours the newest sum holds already are not booked again (the server finds any other sum they
    // overlap, in the same words).
    const YVQTimeSums::Sum sum{inputTime(this, "wclStartDate"), inputTime(this, "wclEndDate"),
                               YVQFieldBinding::value(input(QStringLiteral("wclValue"))).toDouble()};
    QList<YVQTimeSums::Sum> newest;
    // For the first sum of a counter both times are invalid and the list stays empty, so there is
    // nothing to overlap with. The hours are passed as 0 because only the place of the newest sum
    // in time is of interest.
    if (m_lastStart.isValid() && m_lastEnd.isValid())
        newest << YVQTimeSums::Sum{served(m_lastStart), served(m_lastEnd), 0};
    // The family's notMore check makes the same call with an empty list, so what this one adds is
    // the overlap with the newest sum; hence the wording of the message.
    if (YVQTimeSums::refusal(sum, newest)) {
        const QString text = QCoreApplication::translate("YVEquCounterTimeSumAdd", YVQTimeSums::overlaps())
                                 .arg(m_lastStart.toString(QLatin1String(WireFormat)),
                                      m_lastEnd.toString(QLatin1String(WireFormat)));
        warn(text, text);
        return false;
    }
    // Compares days, not times: if the last sum ended on the 5th, a start on the 5th gets the
    // ordinary question and a start on the 4th the stronger one. Without an earlier sum the date
    // is invalid and the ordinary question is asked.
    const QString question =
        m_lastEndDate.isValid() && start->date() < m_lastEndDate
            ? tr("Now start date is earlier than end date last time,Are you sure to save like this?")
            : tr("Are you sure to save the time sum? it can't be edited after you save.");
    // The user's answer is the method's result: only Yes gives true.
    return YVQMessageBox::question(this, tr("Confirm"), question, QMessageBox::Yes | QMessageBox::No,
                                   QMessageBox::Yes) == QMessageBox::Yes;
}

void YVEquCounterTimeSumAdd::exchangeData(bool toRecord)
{
    if (!toRecord)
        return; // a time sum is never loaded for editing
    YVQDtoObject *sum = record();
    for (const char *property : {"wclStartDate", "wclEndDate"}) {
        auto *edit = qobject_cast<QDateTimeEdit *>(input(QLatin1String(property)));
        // Writes the time as it stands in the field and not the instant from served(), because the
        // server is sent its own wall-clock time.
        sum->setProperty(property, edit->dateTime().toString(QLatin1String(WireFormat)));
    }
    // The text is passed on as typed, without a detour through a double that could alter its
    // digits.
    sum->setProperty("wclValue", YVQFieldBinding::value(input(QStringLiteral("wclValue"))));
    // The dialog has no input for the counter, so its number comes from the constructor's
    // argument.
    sum->setProperty("ctgNo", m_ctgNo);
}

QMap<QString, QString> YVEquCounterTimeSumAdd::saveParams() const
{
    // The hours of the interval only: the counter's total is the server's to compute.
    const YVQDtoObject *sum = record();
    // The times and hours come from the record and not from the inputs, so exchangeData(true) must
    // have filled it before.
    return {
        {QStringLiteral("ctgNo"), m_ctgNo},
        {QStringLiteral("wclStartDate"), sum->getPropertyValue(QStringLiteral("wclStartDate")).toString()},
        {QStringLiteral("wclEndDate"), sum->getPropertyValue(QStringLiteral("wclEndDate")).toString()},
        {QStringLiteral("wclValue"), sum->getPropertyValue(QStringLiteral("wclValue")).toString()}};
}

void YVEquCounterTimeSumAdd::resetInput()
{
    for (const char *property : {"wclStartDate", "wclEndDate"}) {
        auto *edit = qobject_cast<QDateTimeEdit *>(input(QLatin1String(property)));
        // Replaces the day only; the time of day in the field stays.
        edit->setDate(YVQClock::today());
    }
    // Must come after the dates are set: a changed date runs changeDateTime(), which would fill
    // the hours in again.
    YVQFieldBinding::clear(input(QStringLiteral("wclValue")));
    // Clearing the hours runs countSum() only if the text really changes, so the total is set here
    // for the case that the field was empty already.
    YVQFieldBinding::setValue(input(QStringLiteral("wclSumValue")),
                              contextValue(QStringLiteral("previousTotal")));
    input(QStringLiteral("wclStartDate"))->setFocus();
}

namespace {

// Only the pane and the dialog have a family to join; the window between them is a plain frame
// around the pane.
const YVQFamilyJoin<YVEquTimeSumPane> joinTimeSums(&YVEquTimeSumPane::timeSumFamily);
const YVQFamilyJoin<YVEquCounterTimeSumAdd> joinTimeSumDialog(&YVEquCounterTimeSumAdd::addFamily);

} // namespace
