/*
 * Sets up the kit's link editor for the budget items of one ship. spec() names the requests that
 * read the ship's items and all candidates, and those that add and remove them; the constructor
 * hands it to the base with the ship's number and name, and passes the base's save signal on.
 */
#include "YVFinShipBudgetUpdateList.h"

#include "FinBudgetItem.h"

YVQLinkEditorSpec YVFinShipBudgetUpdateList::spec()
{
    YVQLinkEditorSpec s;
    s.context = "YVFinShipBudgetUpdateList";
    s.module = QStringLiteral("fin");
    s.title = QT_TRANSLATE_NOOP("YVFinShipBudgetUpdateList", "Edit Ship Budget Item");
    s.ownerLabel = QT_TRANSLATE_NOOP("YVFinShipBudgetUpdateList", "Ship Name");
    s.hint = true;
    s.view = YVQLinkEditorSpec::CheckTree;
    s.propagation = YVQLinkEditorSpec::ToDescendants;
    s.linksRequest = QStringLiteral("YVFinShipBudgetUpdateList_GetChildList");
    s.ownerParam = QStringLiteral("orgNo");
    s.linksListKey = QStringLiteral("finBudgetItemList");
    s.linkItemKey = QStringLiteral("stdNo");
    s.linkNumber = QStringLiteral("stdNo");
    s.candidatesRequest = QStringLiteral("YVFinShipBudgetUpdateList_GetAllList");
    s.candidatesListKey = QStringLiteral("finBudgetItemList");
    // Items are keyed, ticked and shown by stdNo, the number the ship's links are read by as well,
    // so a link finds its candidate in the tree.
    s.prototype = [] {
        auto *item = new FinBudgetItem;
        item->setKeyProperty(QStringLiteral("stdNo"));
        item->setCheckableProperty(QStringLiteral("stdNo"));
        item->setShowProperties({QStringLiteral("stdNo")});
        return item;
    };
    s.addRequest = QStringLiteral("YVFinShipBudgetUpdateList_AddShipBudget");
    // The two requests name the same pair of numbers differently: an add uses the "TDto." prefix,
    // a delete the plain names.
    s.addOwnerParam = QStringLiteral("TDto.orgNo");
    s.addItemParam = QStringLiteral("TDto.stdNo");
    s.deleteRequest = QStringLiteral("YVFinShipBudgetUpdateList_DelShipBudget");
    s.deleteParam = QStringLiteral("stdNo");
    s.deleteOwnerParam = QStringLiteral("orgNo");
    s.nothingChanged = QT_TRANSLATE_NOOP("YVFinShipBudgetUpdateList",
                                         "No budget item was changed, there is nothing to save.");
    s.added = QT_TRANSLATE_NOOP("YVFinShipBudgetUpdateList",
                                "Ship budget information has been edited successfully.");
    // Ticking and unticking are both an edit of the ship's items, so they share one text.
    s.deleted = s.added;
    return s;
}

YVFinShipBudgetUpdateList::YVFinShipBudgetUpdateList(YVQAppWinBase *owner, QWidget *parent,
                                                     const QString &shipNo, const QString &shipName)
    : YVQLinkEditor(owner, parent, shipNo, shipName, spec())
{
    setObjectName(QStringLiteral("finShipBudgetUpdateList"));
    connect(this, &YVQLinkEditor::updatedSignal, this, &YVFinShipBudgetUpdateList::shipBudgetUpdatedSignal);
}
