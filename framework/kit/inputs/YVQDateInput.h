#ifndef YVQDATEINPUT_H
#define YVQDATEINPUT_H

#include "YVQInput.h"

// A date (YVQDateEdit), "yyyy-MM-dd", empty until one is chosen or given.
class YVQTCORE_EXPORT YVQDateInput : public YVQInput
{
public:
    using YVQInput::YVQInput;

protected:
    QWidget *make(YVQInputForm &form) override;
};

#endif
