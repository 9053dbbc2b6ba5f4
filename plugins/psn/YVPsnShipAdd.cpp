/*
 * Opens the ship dialog from the shared organisation families, passes its save signal on under the
 * ship's own name, and then adjusts the spacing of three boxes.
 */
#include "YVPsnShipAdd.h"

#include "YVQFamilyRegistry.h"
#include "YVQFormGroups.h"
#include "YVQRecordFamily.h"

#include "YVPsnOrgFamilies.h"

#include <QGridLayout>
#include <QGroupBox>

YVPsnShipAdd::YVPsnShipAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                           const QString &parentNo)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, YVPsnOrgFamilies::shipDialog(),
                      YVPsnOrgFamilies::unitContext(parentNo))
{
    connect(this, &YVQRecordDialog::updatedSignal, this, &YVPsnShipAdd::shipInfoAddRefresh);
    // The persons' and contacts' boxes set their columns further apart; the ship's character
    // keeps its rows apart too.
    const auto space = [this](const char *box, int horizontal, int vertical) {
        // The boxes are found by object name, so a renamed box, or one without a grid layout,
        // simply keeps its spacing.
        auto *group = findChild<QGroupBox *>(QLatin1String(box));
        auto *grid = group ? qobject_cast<QGridLayout *>(group->layout()) : nullptr;
        if (!grid)
            return;
        grid->setHorizontalSpacing(horizontal);
        // A negative value leaves the rows alone: -1 for "persons" changes the columns only, while
        // "character" gets 8 between columns and 10 between rows.
        if (vertical >= 0)
            grid->setVerticalSpacing(vertical);
    };
    space("persons", 16, -1);
    space("contact", 16, -1);
    space("character", 8, 10);
}

namespace {

const YVQFamilyJoin<YVPsnShipAdd> joinShipDialog(&YVPsnOrgFamilies::shipDialog);

} // namespace
