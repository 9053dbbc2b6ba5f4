/*
 * Describes a pick window over the tree of budget items and wraps it as the picker of a dialog
 * input. spec() holds what is the same for every use; field() takes a new copy whenever its lambda
 * runs and adds the ship, so no ship is remembered from one opening to the next.
 */
#include "YVFinBudgetItemPicker.h"

#include "YVQRecordDialog.h"
#include "YVQRecordTreePane.h"

#include "FinBudgetItem.h"

YVQPickerSpec YVFinBudgetItemPicker::spec()
{
    YVQPickerSpec s;
    s.textContext = "YVFinBudgetItemPicker";
    s.title = QStringLiteral(QT_TRANSLATE_NOOP("YVFinBudgetItemPicker", "Fin Item Tree"));
    s.size = QSize(450, 600);
    s.okText = QStringLiteral(QT_TRANSLATE_NOOP("YVFinBudgetItemPicker", "OK"));
    s.tree = [](YVQAppWinBase *owner, QWidget *parent) {
        auto *tree = new YVQRecordTreePane(
            owner, parent,
            {QStringLiteral("YVFinBudgetItemTree_GetBudgetItemTree"), QStringLiteral("finBudgetItemList")},
            QStringLiteral("fin"), [] {
                auto *item = new FinBudgetItem;
                item->setBindProperties(
                    {QStringLiteral("stdNo"), QStringLiteral("stdName"), QStringLiteral("stdCode")});
                return item;
            });
        tree->setObjectName(QStringLiteral("budgetItemTree"));
        return tree;
    };
    s.pickFromTree = true;
    s.handBack = {QStringLiteral("stdNo"), QStringLiteral("stdName")};
    s.missing = QStringLiteral(QT_TRANSLATE_NOOP("YVFinBudgetItemPicker", "No right for this Item"));
    // A group gathers items; bills and expenses are booked on a concrete item only.
    s.acceptable = [](const QVariantMap &row) {
        // Both values are compared as text: number "12" with code "12" can be picked, number "12"
        // with code "1201" is answered with the refused text.
        return row.value(QStringLiteral("stdNo")).toString() ==
               row.value(QStringLiteral("stdCode")).toString();
    };
    s.refused = QStringLiteral(QT_TRANSLATE_NOOP("YVFinBudgetItemPicker", "Please select concrete fin item"));
    return s;
}

YVQFieldPicker YVFinBudgetItemPicker::field()
{
    // The items of the ship the dialog books on: the ship of its window.
    YVQFieldPicker picker = YVQFieldPicker::window([](YVQRecordDialog *dialog) {
        YVQPickerSpec items = spec();
        // The ship must be in the copy before the window is built from it on the next line; spec()
        // itself sets no ship.
        items.params = {{QStringLiteral("orgNo"), dialog->resolve(YVQValueSpec::ownerShip())}};
        return new YVQPickerWin(dialog, dialog, items);
    });
    picker.showing(QStringLiteral("stdName"))
        .handing(QStringLiteral("stdNo"), QStringLiteral("stdNo"))
        .button(QStringLiteral("pickBudgetItem"));
    return picker;
}
