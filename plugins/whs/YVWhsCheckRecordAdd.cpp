/*
 * Runs the dialog for a check's header and the lines beneath it. The constructor passes on saves
 * and the chosen warehouse, and exchangeData points the lines at a stored check once its header is
 * loaded.
 */
#include "YVWhsCheckRecordAdd.h"

#include "YVQRecordFamily.h"
#include "YVWhsCheckFamilies.h"

#include "YVQFamilyRegistry.h"
#include "YVQFieldBinding.h"
#include "YVQFollower.h"

YVWhsCheckRecordAdd::YVWhsCheckRecordAdd(YVQAppWinBase *owner, QWidget *parent, int mode,
                                         const QString &wscNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, wscNo, YVWhsCheckFamilies::checkDialog())
{
    setObjectName(QStringLiteral("YVWhsCheckRecordAdd"));
    relaySaves(&YVWhsCheckRecordAdd::chkRecordUpdatedSignal);
    connect(this, &YVQRecordDialog::updatedSignal, this,
            [this] { emit sendWhsNo(YVQFieldBinding::value(input(QStringLiteral("whsNo")))); });
    // A check counts the warehouse it was recorded for.
    if (mode != AddMode) {
        if (QWidget *warehouse = input(QStringLiteral("whsNo")))
            warehouse->setEnabled(false);
    }
}

void YVWhsCheckRecordAdd::exchangeData(bool toRecord)
{
    // The base class goes first, so the header is filled before the lines are asked for.
    YVQRecordDialog::exchangeData(toRecord);
    if (toRecord || mode() != EditMode || winState() == StateSaved)
        return;
    // With no lines pane, or one that is not a follower, the cast gives null and nothing is
    // loaded.
    if (auto *lines = qobject_cast<YVQFollower *>(linesPane()))
        lines->follow({{QStringLiteral("wscNo"), key()}});
}

namespace {

const YVQFamilyJoin<YVWhsCheckRecordAdd> joinCheckDialog(&YVWhsCheckFamilies::checkDialog);

} // namespace
