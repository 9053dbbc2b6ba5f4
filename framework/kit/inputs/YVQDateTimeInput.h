#ifndef YVQDATETIMEINPUT_H
#define YVQDATETIMEINPUT_H

#include "YVQInput.h"

// A date and time (YVQDateTimeEdit) shown in its display format, read and written as the record's
// "yyyy-MM-dd HH:mm:ss".
class YVQTCORE_EXPORT YVQDateTimeInput : public YVQInput
{
public:
    using YVQInput::YVQInput;

protected:
    QWidget *make(YVQInputForm &form) override;
};

#endif
