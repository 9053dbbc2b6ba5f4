/*
 * Offers the budget item tree as a window class of its own, with a typed signal for the item
 * picked. The constructor completes the general spec() with the ship and gives it to the base
 * class; the base's picked map then leaves as number and name. field() opens the same window from
 * a dialog input, for the ship that dialog resolves.
 */
#include "YVFinBudgetItemTree.h"

#include "YVQRecordDialog.h"
#include "YVQRecordFamily.h"
#include "YVQRecordTreePane.h"

#include "FinBudgetItem.h"

YVQPickerSpec YVFinBudgetItemTree::spec()
{
    YVQPickerSpec s;
    s.textContext = "YVFinBudgetItemTree";
    s.title = QStringLiteral(QT_TRANSLATE_NOOP("YVFinBudgetItemTree", "Fin Item Tree"));
    s.size = QSize(450, 600);
    s.okText = QStringLiteral(QT_TRANSLATE_NOOP("YVFinBudgetItemTree", "OK"));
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
    s.missing = QStringLiteral(QT_TRANSLATE_NOOP("YVFinBudgetItemTree", "No right for this Item"));
    // A group gathers items; bills and expenses are booked on a concrete item only.
    s.acceptable = [](const QVariantMap &row) {
        return row.value(QStringLiteral("stdNo")).toString() ==
               row.value(QStringLiteral("stdCode")).toString();
    };
    s.refused = QStringLiteral(QT_TRANSLATE_NOOP("YVFinBudgetItemTree", "Please select concrete fin item"));
    return s;
}

namespace {
// The base class takes the finished spec in the initialiser list, before the constructor's body
// runs, so the ship is added by this function.
YVQPickerSpec shipItems(const QVariant &orgNo)
{
    YVQPickerSpec items = YVFinBudgetItemTree::spec();
    // An invalid variant turns into an empty text, so the orgNo entry is there even without a
    // ship.
    items.params = {{QStringLiteral("orgNo"), orgNo.toString()}};
    return items;
}
} // namespace

YVFinBudgetItemTree::YVFinBudgetItemTree(YVQAppWinBase *owner, QWidget *parent, const QVariant &orgNo)
    : YVQPickerWin(owner, parent, shipItems(orgNo))
{
    // The keys read here are those listed in spec()'s handBack. A key renamed there alone would
    // reach the receivers as an empty text.
    connect(this, &YVQPickerWin::picked, this, [this](const QVariantMap &values) {
        emit selectedItemChangedSignal(values.value(QStringLiteral("stdNo")).toString(),
                                       values.value(QStringLiteral("stdName")).toString());
    });
}

YVQFieldPicker YVFinBudgetItemTree::field()
{
    // The items of the ship the dialog books on: the ship of its window.
    YVQFieldPicker picker = YVQFieldPicker::window([](YVQRecordDialog *dialog) {
        return new YVFinBudgetItemTree(dialog, dialog, dialog->resolve(YVQValueSpec::ownerShip()));
    });
    picker.showing(QStringLiteral("stdName"))
        .handing(QStringLiteral("stdNo"), QStringLiteral("stdNo"))
        .button(QStringLiteral("pickBudgetItem"));
    return picker;
}
