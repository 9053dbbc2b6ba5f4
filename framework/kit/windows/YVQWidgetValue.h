#ifndef YVQWIDGETVALUE_H
#define YVQWIDGETVALUE_H

#include "yvqtcore_global.h"

#include <QString>

class QWidget;

// The value of an input widget as text, read and written the same way for a line edit, a
// plain-text memo, a combo box filled from a record model (the chosen record's key), a pick field
// (the picked item's number), a department field (its number; a number written shows its name
// once looked up), a check box ("1"/"0"), a date edit ("yyyy-MM-dd") and a date-time edit
// ("yyyy-MM-dd HH:mm:ss", whatever it shows; it reads that form, a date alone or what it shows).
// Other widgets go through their user property. Writing a value a widget already shows leaves it
// untouched, so no change is reported for it. A window's snapshot of its inputs reads them so, and
// a record form's inputs (YVQFieldBinding) are bound so.
namespace YVQWidgetValue {

YVQTCORE_EXPORT QString value(const QWidget *input);
YVQTCORE_EXPORT void setValue(QWidget *input, const QString &value);

} // namespace YVQWidgetValue

#endif
