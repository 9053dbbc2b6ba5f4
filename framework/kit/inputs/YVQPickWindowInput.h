#ifndef YVQPICKWINDOWINPUT_H
#define YVQPICKWINDOWINPUT_H

#include "YVQInput.h"

// The input of a window or lent picker: a read-only box showing the picked name, with "..." beside
// it that opens the pick window (in an edit too, unless the picker is for new records only). The
// name shown is not the record's: a save sends what the pick hands back.
class YVQTCORE_EXPORT YVQPickWindowInput : public YVQInput
{
public:
    using YVQInput::YVQInput;

    QStringList savedProperties() const override;
    const YVQFieldPicker *picker() const override;

protected:
    QWidget *make(YVQInputForm &form) override;
};

#endif
