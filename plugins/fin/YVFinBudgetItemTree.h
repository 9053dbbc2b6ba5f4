#ifndef YVFINBUDGETITEMTREE_H
#define YVFINBUDGETITEMTREE_H

#include "YVQFieldSpec.h"
#include "YVQPickerWin.h"
#include "fin_names.h"

#include <QVariant>

// The budget item picker of the bill and expense dialogs: the tree of the budget items a ship is
// given, with the groups above them ("orgNo"; without a ship, nothing is asked); only a concrete
// item (its number equal to its code) can be picked, and a pick hands back its number and name
// ("stdNo", "stdName"), the picker closing.
class YVFinBudgetItemTree : public YVQPickerWin
{
    Q_OBJECT
    YV_NAMES(YVFinBudgetItemTree)
public:
    YVFinBudgetItemTree(YVQAppWinBase *owner, QWidget *parent, const QVariant &orgNo);

    static YVQPickerSpec spec();
    // The field picker of a dialog input showing "stdName"; the number goes to the record's "stdNo".
    // The picker shows the items of the dialog's ship (the ship of its window).
    static YVQFieldPicker field();

signals:
    // The item picked: its number and name.
    void selectedItemChangedSignal(QString stdNo, QString stdName);
};

#endif
