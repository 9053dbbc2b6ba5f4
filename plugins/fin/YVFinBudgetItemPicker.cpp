#include "YVFinBudgetItemPicker.h"

#include "YVQPickers.h"
#include "YVQRecordListPane.h"

#include "FinBudgetItem.h"

YVQPickerSpec YVFinBudgetItemPicker::spec()
{
    YVQRecordFamily items;
    items.module = QStringLiteral("fin");
    items.textContext = "YVFinBudgetItemPicker";
    items.record = [] {
        return new FinBudgetItem;
    };
    items.keyProperty = QStringLiteral("stdNo");
    items.bound = {QStringLiteral("stdName"), QStringLiteral("stdCode")};
    items.columns = {
        YVQColumnSpec("stdCode", QT_TRANSLATE_NOOP("YVFinBudgetItemPicker", "Item Code")).wide(120),
        YVQColumnSpec("stdName", QT_TRANSLATE_NOOP("YVFinBudgetItemPicker", "Item Name")).wide(220)};
    items.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH")};
    items.listGet = {QStringLiteral("YVFinBudgetItemTree_GetBudgetItemTree"),
                     QStringLiteral("finBudgetItemList")};

    YVQPickerSpec s;
    s.textContext = "YVFinBudgetItemPicker";
    s.title = QStringLiteral(QT_TRANSLATE_NOOP("YVFinBudgetItemPicker", "Fin Budget Item"));
    s.size = QSize(420, 460);
    s.okText = QStringLiteral(QT_TRANSLATE_NOOP("YVFinBudgetItemPicker", "OK"));
    s.list = YVQPickerSpec::familyList(items, QStringLiteral("finBudgetItemList"));
    s.handBack = {QStringLiteral("stdNo"), QStringLiteral("stdName")};
    // A group gathers items; bills and expenses are booked on an item only.
    s.acceptable = [](const QVariantMap &row) {
        return row.value(QStringLiteral("stdNo")).toString() ==
               row.value(QStringLiteral("stdCode")).toString();
    };
    s.refused = QStringLiteral(QT_TRANSLATE_NOOP("YVFinBudgetItemPicker", "Please select concrete fin item"));
    return s;
}

YVQFieldPicker YVFinBudgetItemPicker::field()
{
    YVQFieldPicker picker = YVQPickers::window(spec());
    picker.showing(QStringLiteral("stdName"))
        .handing(QStringLiteral("stdNo"), QStringLiteral("stdNo"))
        .button(QStringLiteral("pickBudgetItem"));
    return picker;
}
