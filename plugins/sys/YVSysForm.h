#ifndef YVSYSFORM_H
#define YVSYSFORM_H

#include <QString>

class QWidget;
class YVQLabel;

// The form pieces the settings panes and dialogs share: captions, and the text of a field that is
// a YVQLineEdit or a YVQTextEdit (other widgets have no text here and are left alone).
namespace YVSysForm {

// A caption left of its field, with the red star of a required input when asked.
YVQLabel *caption(const QString &text, bool required, QWidget *parent);
QString text(const QWidget *field);
// Leaves a field that already shows the text untouched, so no change is reported for it.
void setText(QWidget *field, const QString &text);
void clear(QWidget *field);

} // namespace YVSysForm

#endif
