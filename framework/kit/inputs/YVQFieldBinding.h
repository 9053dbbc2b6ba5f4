#ifndef YVQFIELDBINDING_H
#define YVQFIELDBINDING_H

#include "yvqtcore_global.h"

#include <QString>

#include <functional>

class QAbstractButton;
class QDateEdit;
class QVariant;
class QWidget;
class YVQLabel;

// One rule for every input kind a record form holds: a value is text, read and written the same
// way for a line edit, a plain-text memo, a combo box filled from a record model (the chosen
// record's key), a pick field (the picked item's number), a department field (its number; a
// number written shows its name once looked up), a check box ("1"/"0"), a date edit
// ("yyyy-MM-dd") and a date-time edit ("yyyy-MM-dd HH:mm:ss", whatever it shows; it reads that form,
// a date alone or what it shows). Other widgets go through their user property. Writing a value a widget already
// shows leaves it untouched, so no change is reported for it.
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
// A caption left of its input, with the red star of a required input when asked. The caption
// keeps its untranslated source (when given) for retranslateCaptions().
YVQTCORE_EXPORT YVQLabel *caption(const QString &text, bool required, QWidget *parent,
                                  const QString &source = QString());
// Sets every caption of the form anew from its source through `translate`. A form built in a
// base-class constructor translated its captions in the base class's context; once the form is
// whole (first polish) its own class's context is the right one.
// A check box's own text ("Valid" beside its caption), kept with its source like a caption.
YVQTCORE_EXPORT void setBoxText(QAbstractButton *box, const QString &text, const QString &source);
YVQTCORE_EXPORT void retranslateCaptions(QWidget *form, const std::function<QString(const QString &)> &translate);

} // namespace YVQFieldBinding

#endif
