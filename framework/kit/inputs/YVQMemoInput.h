#ifndef YVQMEMOINPUT_H
#define YVQMEMOINPUT_H

#include "YVQInput.h"

// Plain text of several lines (YVQTextEdit), at most byteLimit UTF-8 bytes typed (a stored value
// stays whole).
class YVQTCORE_EXPORT YVQMemoInput : public YVQInput
{
public:
    using YVQInput::YVQInput;

    QWidget *makeShown(QWidget *parent, const Texts &text) const override;

protected:
    QWidget *make(YVQInputForm &form) override;
};

#endif
