#ifndef YVQCHECKINPUT_H
#define YVQCHECKINPUT_H

#include "YVQInput.h"

// A check box (YVQCheckBox), "1" or "0", with its own text beside the caption.
class YVQTCORE_EXPORT YVQCheckInput : public YVQInput
{
public:
    using YVQInput::YVQInput;

    QWidget *makeShown(QWidget *parent, const Texts &text) const override;

protected:
    QWidget *make(YVQInputForm &form) override;
};

#endif
