#ifndef YVFINBUDGETITEMPICKER_H
#define YVFINBUDGETITEMPICKER_H

#include "YVQPickerWin.h"
#include "YVQRecordFamily.h"

// The budget item picker of the bill and expense dialogs: the tree of the budget items a ship is
// given, with the groups above them ("orgNo"; without a ship, nothing is asked); only a concrete
// item (its number equal to its code) can be picked, and a pick hands back its number and name
// ("stdNo", "stdName").
namespace YVFinBudgetItemPicker {
YVQPickerSpec spec();
// The field picker of a dialog input showing "stdName"; the number goes to the record's "stdNo".
// The picker shows the items of the dialog's ship (the ship of its window).
YVQFieldPicker field();
} // namespace YVFinBudgetItemPicker

#endif
