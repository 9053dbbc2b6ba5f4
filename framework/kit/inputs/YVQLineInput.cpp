#include "YVQLineInput.h"

#include "YVQInputForm.h"

#include "YVQLineEdit.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionFrame>

QWidget *YVQLineInput::make(YVQInputForm &form)
{
    const YVQFieldSpec &spec = field();
    QWidget *parent = form.formWidget();
    YVQLineEdit *edit =
        spec.byteLimit > 0 ? new YVQLineEdit(parent, spec.byteLimit) : new YVQLineEdit(parent);
    if (!spec.pattern.isEmpty())
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(spec.pattern), edit));
    if (spec.unseen)
        edit->setEchoMode(QLineEdit::Password);
    return edit;
}

void YVQLineInput::applyDefault(YVQInputForm &form)
{
    YVQInput::applyDefault(form);
    auto *edit = qobject_cast<QLineEdit *>(widget());
    if (!edit || field().defaultValue.source != YVQValueSpec::DocumentNumber)
        return;
    // As QLineEdit sizes itself, for this text rather than its usual count of characters: the
    // text, the line's own margin of 2 on each side and the text margins, within its frame.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QMargins margins = edit->textMargins();
    const QSize text(edit->fontMetrics().horizontalAdvance(edit->text()) + 4 + margins.left() +
                         margins.right() + 1,
                     edit->sizeHint().height());
    edit->setMinimumWidth(edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, edit).width());
}
