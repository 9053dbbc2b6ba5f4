#ifndef YVQFIELDBINDING_H
#define YVQFIELDBINDING_H

#include "yvqtcore_global.h"

#include <QString>

class QDateEdit;
class QHBoxLayout;
class QVariant;
class QWidget;
class YVQLabel;

// One rule for every input kind a record form holds: a value is text, read and written as
// YVQWidgetValue says for each kind of widget (a line edit, a memo, a combo box, a pick field, a
// department field, a check box, a date or date-time edit), so that a window's snapshot of its
// inputs reads them alike.
namespace YVQFieldBinding {

YVQTCORE_EXPORT QString value(const QWidget *input);
YVQTCORE_EXPORT void setValue(QWidget *input, const QString &value);
YVQTCORE_EXPORT void clear(QWidget *input);
// The text a form or detail shows for a record's value: a number with so many decimals (when
// decimals >= 0), else as YVQDtoObject::shownText() gives it (never in exponent form).
YVQTCORE_EXPORT QString shownValue(const QVariant &value, int decimals = -1);
// A date edit holding no date (its minimum) opens its calendar at today's month (YVQClock), not at
// the minimum's; choosing still sets the date, looking does not.
YVQTCORE_EXPORT void openCalendarAtToday(QDateEdit *edit);
// Read-only inputs keep their value on show and take no typing or choice.
YVQTCORE_EXPORT void setReadOnly(QWidget *input, bool readOnly);
YVQTCORE_EXPORT bool isReadOnly(const QWidget *input);
// A caption left of its input, with the red star of a required input when asked.
YVQTCORE_EXPORT YVQLabel *caption(const QString &text, bool required, QWidget *parent);
// Turns the grid cell that holds the input (or the row it already stands in) into a row of its own
// holding it, for what goes beside it in the same cell; null when no grid holds it.
YVQTCORE_EXPORT QHBoxLayout *rowInCell(QWidget *input);

} // namespace YVQFieldBinding

#endif
