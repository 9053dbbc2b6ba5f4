/*
 * Leaves the making of the widget to the form, passing the field's declaration.
 */
#include "YVQCustomInput.h"

#include "YVQInputForm.h"

QWidget *YVQCustomInput::make(YVQInputForm &form)
{
    return form.customInput(field());
}
