/*
 * Gives the kit's inputs one way to be read, written, emptied, locked and laid out, whatever their
 * widget class. Values pass through YVQWidgetValue, and emptying is writing a null string. The
 * rest formats values for display, points an empty date edit's calendar at today, and makes room
 * beside an input already placed in a grid.
 */
#include "YVQFieldBinding.h"

#include "YVQWidgetValue.h"

#include "YVQClock.h"
#include "YVQDateEdit.h"
#include "YVQDateTimeEdit.h"
#include "YVQLabel.h"
#include "YVQLineEdit.h"
#include "YVQTextEdit.h"

#include <YVQDtoObject.h>

#include <QCalendarWidget>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>

namespace {
// Frames today in the calendar of an empty date edit each time it is shown. Only the calendar's
// selection moves: the edit stays empty until a day is clicked.
class CalendarAtToday : public QObject
{
public:
    CalendarAtToday(QDateEdit *edit)
        : QObject(edit)
        , m_edit(edit)
    {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The minimum date stands for no date, so a calendar opened on a chosen day keeps that
        // day.
        if (event->type() == QEvent::Show && m_edit->date() == m_edit->minimumDate()) {
            const QDate today = YVQClock::today();
            if (auto *calendar = qobject_cast<QCalendarWidget *>(watched)) {
                // Unblocked, the selection signal would reach the edit as a picked day and fill in
                // today.
                const QSignalBlocker quiet(calendar);
                calendar->setSelectedDate(today);
                calendar->setCurrentPage(today.year(), today.month());
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QDateEdit *m_edit;
};
} // namespace

QString YVQFieldBinding::shownValue(const QVariant &value, int decimals)
{
    // With 2 decimals "180000" becomes "180000.00"; negative decimals, empty values and text that
    // is no number go to shownText() instead.
    if (decimals >= 0 && !value.toString().isEmpty()) {
        bool number = false;
        const double amount = value.toDouble(&number);
        if (number)
            return QString::number(amount, 'f', decimals);
    }
    return YVQDtoObject::shownText(value);
}

void YVQFieldBinding::openCalendarAtToday(QDateEdit *edit)
{
    // The popup must be switched on before this call, as the edit has no calendar widget without
    // it.
    if (!edit || !edit->calendarPopup())
        return;
    edit->calendarWidget()->installEventFilter(new CalendarAtToday(edit));
}

QString YVQFieldBinding::value(const QWidget *input)
{
    return YVQWidgetValue::value(input);
}

void YVQFieldBinding::setValue(QWidget *input, const QString &value)
{
    YVQWidgetValue::setValue(input, value);
}

void YVQFieldBinding::clear(QWidget *input)
{
    setValue(input, QString());
}

void YVQFieldBinding::setReadOnly(QWidget *input, bool readOnly)
{
    if (auto *w = qobject_cast<QLineEdit *>(input))
        w->setReadOnly(readOnly);
    else if (auto *w = qobject_cast<QTextEdit *>(input))
        w->setReadOnly(readOnly);
    else if (auto *w = qobject_cast<QAbstractSpinBox *>(input))
        w->setReadOnly(readOnly);
    else if (input)
        input->setEnabled(!readOnly);
}

// Tests the classes in the order setReadOnly() does, so each answers by the property set there.
// Other widgets also count as read-only while a parent is disabled, and null does not.
bool YVQFieldBinding::isReadOnly(const QWidget *input)
{
    if (const auto *w = qobject_cast<const QLineEdit *>(input))
        return w->isReadOnly();
    if (const auto *w = qobject_cast<const QTextEdit *>(input))
        return w->isReadOnly();
    if (const auto *w = qobject_cast<const QAbstractSpinBox *>(input))
        return w->isReadOnly();
    return input && !input->isEnabled();
}

YVQLabel *YVQFieldBinding::caption(const QString &text, bool required, QWidget *parent)
{
    YVQLabel *label = new YVQLabel(required, text, parent);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QHBoxLayout *YVQFieldBinding::rowInCell(QWidget *input)
{
    // The grid cell holds the input itself or a row of its own (the input and its unit, say).
    QWidget *placed = input;
    QWidget *form = nullptr;
    QGridLayout *grid = nullptr;
    int index = -1;
    // Climbs from the input until some grid under the parent holds the widget directly: an input
    // in a row with its unit is not found, but the row is. Running out of parents ends the search
    // with no grid.
    while (placed && !grid) {
        form = placed->parentWidget();
        const auto grids = form ? form->findChildren<QGridLayout *>() : QList<QGridLayout *>();
        for (QGridLayout *candidate : grids) {
            index = candidate->indexOf(placed);
            if (index >= 0) {
                grid = candidate;
                break;
            }
        }
        if (!grid)
            placed = form;
    }
    if (!grid)
        return nullptr;
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    // The position has to be read while the index is still valid, before the item is taken out.
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    // This deletes only the layout item; the widget lives on and moves into the new cell.
    delete grid->takeAt(index);
    auto *cell = new QWidget(form);
    auto *line = new QHBoxLayout(cell);
    line->setContentsMargins(0, 0, 0, 0);
    // The stretch gives the input the spare width, leaving widgets added to the returned row at
    // its right.
    line->addWidget(placed, 1);
    grid->addWidget(cell, row, column, rowSpan, columnSpan);
    return line;
}
