#include "YVQMemoInput.h"

#include "YVQInputForm.h"

#include "YVQTextEdit.h"

namespace {
// Lines of text a memo box asks room for; it grows with the dialog beyond that.
constexpr int kMemoLines = 3;
} // namespace

QWidget *YVQMemoInput::make(YVQInputForm &form)
{
    const YVQFieldSpec &spec = field();
    QWidget *parent = form.formWidget();
    auto *memo = spec.byteLimit > 0 ? new YVQTextEdit(parent, spec.byteLimit) : new YVQTextEdit(parent);
    memo->setHintLines(kMemoLines);
    return memo;
}

QWidget *YVQMemoInput::makeShown(QWidget *parent, const Texts &) const
{
    auto *memo = new YVQTextEdit(parent);
    memo->setReadOnly(!field().editable);
    return memo;
}
