/*
 * Shows a ship's part settings as a record list and opens the dialog that adds or edits them.
 * Columns, server calls and texts come from YVPrtShipStockFamily::settings(), which both the
 * constructor and the registration at the end use. The code here passes a selected row on as part
 * number and name, refuses to add without a ship, and decides which ship and part a dialog starts
 * with.
 */
#include "YVPrtShipSettingList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPrtShipSettingAdd.h"
#include "YVPrtShipStockFamily.h"

YVPrtShipSettingList::YVPrtShipSettingList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("shipSettings"), owner, parent,
                        YVPrtShipStockFamily::settings())
{
    setObjectName(QStringLiteral("prtShipSettingList"));
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &row) {
        emit selectedPrtInfo(row.value(QStringLiteral("prtNo")).toString(),
                             row.value(QStringLiteral("prtName")).toString());
    });
}

// Does nothing here: the window links the type tree to changeByStdID instead.
void YVPrtShipSettingList::changeByType(QString) {}

void YVPrtShipSettingList::openAddWin()
{
    // A new setting takes its ship from this parameter, so without one the dialog would have no
    // ship to file it under.
    if (listParam(QStringLiteral("shipNo")).isEmpty()) {
        const QString text = tr("You can't add ship part mannual before you choose a ship.");
        warn(text, text);
        return;
    }
    YVQRecordListPane::openAddWin();
}

YVQRecordDialog *YVPrtShipSettingList::createDialog(int mode, const QString &key)
{
    if (!owningWindow())
        return nullptr;
    // Any mode other than EditMode counts as adding: the ship comes from the list and no part is
    // passed.
    if (mode != YVQRecordDialog::EditMode)
        return new YVPrtShipSettingAdd(owningWindow(), owningWindow(), mode, key,
                                       listParam(QStringLiteral("shipNo")));
    // A setting stays with the ship and part of its row, whatever ship the window shows now.
    const QMap<QString, QVariant> row = getCurrentRowData();
    // shipNo has no column; it can be read from the row because settings() binds it.
    return new YVPrtShipSettingAdd(
        owningWindow(), owningWindow(), mode, key, row.value(QStringLiteral("shipNo")).toString(),
        row.value(QStringLiteral("prtNo")).toString(), row.value(QStringLiteral("prtName")).toString());
}

namespace {

const YVQFamilyJoin<YVPrtShipSettingList> joinShipSettings(&YVPrtShipStockFamily::settings);

} // namespace
