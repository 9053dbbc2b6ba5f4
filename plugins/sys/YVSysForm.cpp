/*
 * Builds captions for forms and reads, writes and clears the text of line and memo fields through
 * one plain QWidget pointer, choosing the field type at run time.
 */
#include "YVSysForm.h"

#include "YVQLabel.h"
#include "YVQLineEdit.h"
#include "YVQTextEdit.h"

YVQLabel *YVSysForm::caption(const QString &text, bool required, QWidget *parent)
{
    YVQLabel *label = new YVQLabel(required, text, parent);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QString YVSysForm::text(const QWidget *field)
{
    // qobject_cast gives null for a null pointer or another widget type, so such a field reads as
    // empty text.
    if (const YVQLineEdit *edit = qobject_cast<const YVQLineEdit *>(field))
        return edit->text();
    if (const YVQTextEdit *memo = qobject_cast<const YVQTextEdit *>(field))
        return memo->toPlainText();
    return QString();
}

void YVSysForm::setText(QWidget *field, const QString &text)
{
    if (YVQLineEdit *edit = qobject_cast<YVQLineEdit *>(field)) {
        // Skipping an equal text also spares the cursor and the undo history.
        if (edit->text() != text)
            edit->setText(text);
    } else if (YVQTextEdit *memo = qobject_cast<YVQTextEdit *>(field)) {
        if (memo->toPlainText() != text)
            memo->setPlainText(text);
    }
}

void YVSysForm::clear(QWidget *field)
{
    setText(field, QString());
}
