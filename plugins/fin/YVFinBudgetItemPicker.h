#ifndef YVFINBUDGETITEMPICKER_H
#define YVFINBUDGETITEMPICKER_H

#include "YVQPickerWin.h"
#include "YVQRecordFamily.h"

// The budget item picker of the bill and expense dialogs: the tree of the company's budget items
// (groups and items); only a concrete item (its number equal to its code) can be picked, and a pick hands back
// its number and name ("stdNo", "stdName").
namespace YVFinBudgetItemPicker {
YVQPickerSpec spec();
// The field picker of a dialog input showing "stdName"; the number goes to the record's "stdNo".
YVQFieldPicker field();
} // namespace YVFinBudgetItemPicker

#endif
