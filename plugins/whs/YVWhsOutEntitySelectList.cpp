/*
 * Lists held entities and routes a double click to the same confirmation as the picker's OK. The
 * list does not check the pick itself.
 */
#include "YVWhsOutEntitySelectList.h"

#include "YVQRecordFamily.h"
#include "YVWhsSheetFamilies.h"

#include "YVQFamilyRegistry.h"
#include "YVQPickerWin.h"

#include <QTableView>

YVWhsOutEntitySelectList::YVWhsOutEntitySelectList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("whsOutEntitySelectList"), owner, parent,
                        YVWhsSheetFamilies::heldEntities())
{
    setObjectName(QStringLiteral("whsOutEntitySelectList"));
}

void YVWhsOutEntitySelectList::itemDoubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // selectItem takes no index, so the clicked row must become the current one first.
    getTableView()->setCurrentIndex(index);
    selectItem();
}

void YVWhsOutEntitySelectList::selectItem()
{
    // The picker holding the list checks and hands back the pick.
    for (QObject *up = parent(); up; up = up->parent()) {
        // The nearest picker above the list gets the call. Without one among the parents, nothing
        // happens.
        if (auto *picker = qobject_cast<YVQPickerWin *>(up)) {
            picker->confirm();
            return;
        }
    }
}

namespace {

const YVQFamilyJoin<YVWhsOutEntitySelectList> joinHeldEntities(&YVWhsSheetFamilies::heldEntities);

} // namespace
