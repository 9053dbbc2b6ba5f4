/*
 * Makes the department picker and gives it its default value.
 */
#include "YVQDepartmentInput.h"

#include "YVQDeptSelect.h"
#include "YVQInputForm.h"

QWidget *YVQDepartmentInput::make(YVQInputForm &form)
{
    // Its lookups go through the owner window.
    return new YVQDeptSelect(form.ownerWindow());
}

void YVQDepartmentInput::applyDefault(YVQInputForm &form)
{
    auto *dept = qobject_cast<YVQDeptSelect *>(widget());
    // Number and name are set together; a null declared name leaves the default to the base class.
    if (dept && !field().defaultName.isNull())
        dept->setDept(form.resolve(field().defaultValue), form.resolve(field().defaultName));
    else
        YVQInput::applyDefault(form);
}
