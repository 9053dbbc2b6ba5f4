#ifndef YVQLINEINPUT_H
#define YVQLINEINPUT_H

#include "YVQInput.h"

// A line of text (YVQLineEdit): at most byteLimit UTF-8 bytes typed (a stored value stays whole),
// typed as the pattern allows, its typing hidden when unseen. A document number it proposes is
// shown whole: the line is at least as wide as that number.
class YVQTCORE_EXPORT YVQLineInput : public YVQInput
{
public:
    using YVQInput::YVQInput;
    void applyDefault(YVQInputForm &form) override;

protected:
    QWidget *make(YVQInputForm &form) override;
};

#endif
