#ifndef YVQCUSTOMINPUT_H
#define YVQCUSTOMINPUT_H

#include "YVQInput.h"

// An input the dialog's own class makes (its createInput() hook); without one it is left out.
class YVQTCORE_EXPORT YVQCustomInput : public YVQInput
{
public:
    using YVQInput::YVQInput;

protected:
    QWidget *make(YVQInputForm &form) override;
};

#endif
