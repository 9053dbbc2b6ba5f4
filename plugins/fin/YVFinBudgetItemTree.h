#ifndef YVFINBUDGETITEMTREE_H
#define YVFINBUDGETITEMTREE_H

#include "YVQPickerWin.h"
#include "YVQFieldSpec.h"

#include <QVariant>

class QModelIndex;

// The budget item picker of the bill and expense dialogs: the tree of the budget items a ship is
// given, with the groups above them ("orgNo"; without a ship, nothing is asked); only a concrete
// item (its number equal to its code) can be picked, and a pick hands back its number and name
// ("stdNo", "stdName"), the picker closing.
class YVFinBudgetItemTree : public YVQPickerWin
{
    Q_OBJECT
public:
    YVFinBudgetItemTree(YVQAppWinBase *owner, QWidget *parent, const QVariant &orgNo);

    static YVQPickerSpec spec();
    // The field picker of a dialog input showing "stdName"; the number goes to the record's "stdNo".
    // The picker shows the items of the dialog's ship (the ship of its window).
    static YVQFieldPicker field();

signals:
    // The item picked: its number and name.
    void selectedItemChangedSignal(QString stdNo, QString stdName);

public slots:
    // Hands a reply to the tree (the tree hears its own requests' replies already).
    void reply(QString requestId, YVQReply *reply);
    // OK: picks the current item, or says why it cannot be picked.
    void closeWin();
    // Makes the node the current one, as a click does.
    void nodeClicked(const QModelIndex &index);
};

#endif
