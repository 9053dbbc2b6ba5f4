/*
 * Lists a ship's material settings for the node chosen in the tree and opens the dialog that adds
 * or edits one. Adding takes the ship from the list's parameters, editing takes ship and material
 * from the row.
 */
#include "YVMtrShipSettingList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVMtrShipSettingAdd.h"
#include "YVMtrShipStockFamily.h"

YVMtrShipSettingList::YVMtrShipSettingList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("shipSettings"), owner, parent,
                        YVMtrShipStockFamily::settings())
{
    setObjectName(QStringLiteral("mtrShipSettingList"));
    // Passes on the material's name beside its number, which the family's single announced
    // property can't do. A row without these values gives empty strings.
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &row) {
        emit selectedItemChangedSignalTwo(row.value(QStringLiteral("materialInfoNo")).toString(),
                                          row.value(QStringLiteral("materialInfoName")).toString());
    });
}

void YVMtrShipSettingList::openAddWin()
{
    // Checked before the dialog opens, because createDialog() takes a new setting's ship from this
    // same parameter.
    if (listParam(QStringLiteral("shipNo")).isEmpty()) {
        const QString text = tr("You can't add ship material mannual before you choose a ship.");
        warn(text, text);
        return;
    }
    YVQRecordListPane::openAddWin();
}

YVQRecordDialog *YVMtrShipSettingList::createDialog(int mode, const QString &key)
{
    if (!owningWindow())
        return nullptr;
    // Every mode but edit is treated as an add: no material is passed, so it has to be picked in
    // the form.
    if (mode != YVQRecordDialog::EditMode)
        return new YVMtrShipSettingAdd(owningWindow(), owningWindow(), mode, key,
                                       listParam(QStringLiteral("shipNo")));
    // A setting stays with the ship and material of its row, whatever ship the window shows now.
    const QMap<QString, QVariant> row = getCurrentRowData();
    // If the row belongs to ship 7 and the window has moved on to ship 9, the dialog still gets 7.
    return new YVMtrShipSettingAdd(owningWindow(), owningWindow(), mode, key,
                                   row.value(QStringLiteral("shipNo")).toString(),
                                   row.value(QStringLiteral("materialInfoNo")).toString(),
                                   row.value(QStringLiteral("materialInfoName")).toString());
}

namespace {

const YVQFamilyJoin<YVMtrShipSettingList> joinShipSettings(&YVMtrShipStockFamily::settings);

} // namespace
