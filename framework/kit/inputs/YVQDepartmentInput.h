#ifndef YVQDEPARTMENTINPUT_H
#define YVQDEPARTMENTINPUT_H

#include "YVQInput.h"

// A department of the organisation tree (YVQDeptSelect), chosen and looked up through the owner
// window; its value is the department's number.
class YVQTCORE_EXPORT YVQDepartmentInput : public YVQInput
{
public:
    using YVQInput::YVQInput;

    // A default number shows the declared name with it, so none is looked up.
    void applyDefault(YVQInputForm &form) override;

protected:
    QWidget *make(YVQInputForm &form) override;
};

#endif
