#ifndef YVQMONEYINPUT_H
#define YVQMONEYINPUT_H

#include "YVQInput.h"

// An amount of money (YVQLineEdit, digits as the server keeps them) with "Count" beside it once the
// form is whole: the amount in ten thousands of the currency, which the currency combo shows or
// the field names (YVQMoneyEdit::countBeside). The count is never sent. On a detail pane the amount
// is shown as every amount is, unless the field fixes its decimals.
class YVQTCORE_EXPORT YVQMoneyInput : public YVQInput
{
public:
    using YVQInput::YVQInput;

    void formBuilt(YVQInputForm &form) override;
    QString shownText(const QVariant &value) const override;

protected:
    QWidget *make(YVQInputForm &form) override;
};

#endif
