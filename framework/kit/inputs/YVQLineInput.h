#ifndef YVQLINEINPUT_H
#define YVQLINEINPUT_H

#include "YVQInput.h"

// A line of text (YVQLineEdit): at most byteLimit UTF-8 bytes, typed as the pattern allows, its
// typing hidden when unseen.
class YVQTCORE_EXPORT YVQLineInput : public YVQInput
{
public:
    using YVQInput::YVQInput;

protected:
    QWidget *make(YVQInputForm &form) override;
};

#endif
