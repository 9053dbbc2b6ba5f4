/*
 * Builds the descriptions from which the stock panes and the keep place dialog are made, each call
 * returning a fresh value. items() and alarmedStock() describe paged lists that depend on a whsNo
 * from upstream. keepPlace() starts from items() and adds the dialog's fields, texts and update
 * request. A row's name and place travel from the list through dialogContext into YVWhsKeepPlace,
 * and from there into the fields through startValues.
 */
#include "YVWhsStockFamilies.h"
#include "YVQRecordFamily.h"
#include "YVWhsKeepPlace.h"

#include "YVQRecordDialog.h"

#include "WhsAlarmedStockEntity.h"
#include "WhsStockEntity.h"

namespace YVWhsStockFamilies {

// Describes the stock list and how a row of it opens the keep place dialog. keepPlace() builds on
// the result, so a change to the module, rights, record or key here reaches the dialog as well.
YVQRecordFamily items()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("whs");
    f.textContext = "YVWhsItemsList";
    // Refresh and Print.
    f.rightsWindow = QStringLiteral("WHS_STOCK");
    f.rightsPane = QStringLiteral("STOCKLIST");
    f.record = [] {
        return new WhsStockEntity;
    };
    f.keyProperty = QStringLiteral("stockNo");
    f.bound = {QStringLiteral("entityNo"), QStringLiteral("entityName"), QStringLiteral("keepLocation")};
    f.columns = {YVQColumnSpec("entityNo", QT_TRANSLATE_NOOP("YVWhsItemsList", "Material Number")).wide(140),
                 YVQColumnSpec("entityName", QT_TRANSLATE_NOOP("YVWhsItemsList", "Material Name")).wide(160),
                 YVQColumnSpec("entityTypeName", QT_TRANSLATE_NOOP("YVWhsItemsList", "Material Type")).wide(120),
                 YVQColumnSpec("stockQuantity", QT_TRANSLATE_NOOP("YVWhsItemsList", "Stock Quantity")).wide(100),
                 YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVWhsItemsList", "Unit")),
                 YVQColumnSpec("keepLocation", QT_TRANSLATE_NOOP("YVWhsItemsList", "Keep Location"))};
    // Stock In, Stock Out and Keep Place stand before these (YVWhsItemsList), under the sheet
    // lists' rights.
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVWhsItemsList_GetWhsList"), QStringLiteral("whsStockEntityList")};
    // What the warehouse chosen on the left holds; without one, no sheet can be started.
    f.upstreamParams = {QStringLiteral("whsNo")};
    // The list needs the whsNo named above, which is not known when the pane is created, so it
    // does not load at once.
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    f.selectToEdit = QT_TRANSLATE_NOOP("YVWhsItemsList", "Please select a warehouse to edit keep place.");
    // Keep Place edits the row as the list shows it.
    f.dialogContext = {{QStringLiteral("entityName"), YVQValueSpec::row(QStringLiteral("entityName"))},
                       {QStringLiteral("keepLocation"), YVQValueSpec::row(QStringLiteral("keepLocation"))}};
    // Gives a dialog for editing only; for any other mode the result is null, and whoever calls
    // this has to expect that. The context names must match those in dialogContext: QMap::value()
    // returns an empty string for a missing name, so a misspelt one would start the dialog with an
    // empty text and raise no error.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key,
                  const QMap<QString, QString> &context) -> YVQRecordDialog * {
        if (mode != YVQRecordDialog::EditMode)
            return nullptr;
        return new YVWhsKeepPlace(owner, owner, key, context.value(QStringLiteral("entityName")),
                                  context.value(QStringLiteral("keepLocation")));
    };
    return f;
}

// Takes over everything items() sets and then replaces or adds what the dialog needs.
YVQRecordFamily keepPlace()
{
    YVQRecordFamily f = items();
    // The dialog texts below are marked for translation under this same context; the two names
    // have to agree for the translations to be found.
    f.textContext = "YVWhsKeepPlace";
    f.dialogEdit = {QStringLiteral("YVWhsKeepPlace_UpdateWhsKeepPlace")};
    f.editTitle = QT_TRANSLATE_NOOP("YVWhsKeepPlace", "Edit Whs Keep Place");
    f.edited = QT_TRANSLATE_NOOP("YVWhsKeepPlace", "A piece of whs keep place information has been edited successfully.");
    // The name is there to show which row is being edited; only the keep place can be changed. Its
    // limit counts bytes, not characters: at three bytes a character, 341 characters (1023 bytes)
    // fit and one more does not.
    f.inputs = {YVQFieldSpec::line(QStringLiteral("entityName"), QT_TRANSLATE_NOOP("YVWhsKeepPlace", "Whs Name"))
                    .at(0, 0)
                    .readOnly()
                    .shownOnly()
                    .tip(QT_TRANSLATE_NOOP("YVWhsKeepPlace", "whs name.")),
                YVQFieldSpec::memo(QStringLiteral("keepLocation"), QT_TRANSLATE_NOOP("YVWhsKeepPlace", "WhsKeepPlace"))
                    .at(1, 0)
                    .bytes(1024)
                    .tip(QT_TRANSLATE_NOOP("YVWhsKeepPlace", "Please Input Whs Keep Place."))};
    // The row as the list showed it: nothing is read again.
    f.startValues = {{QStringLiteral("stockNo"), YVQValueSpec::key()},
                     {QStringLiteral("entityName"), YVQValueSpec::context(QStringLiteral("entityName"))},
                     {QStringLiteral("keepLocation"), YVQValueSpec::context(QStringLiteral("keepLocation"))}};
    // The name is read-only, so after a reset the focus goes to the one field that takes input.
    f.resetFocus = QStringLiteral("keepLocation");
    f.dialogSize = QSize(400, 200);
    return f;
}

// Describes a list for reading only: it sets no dialog, and its toolbar has just refresh and
// print. No limit is compared here; the rows are shown as the request returns them.
YVQRecordFamily alarmedStock()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("whs");
    f.textContext = "YVWhsStockAlarmList";
    f.rightsWindow = QStringLiteral("WHS_STOCKALARM");
    f.rightsPane = QStringLiteral("ALARMLIST");
    f.record = [] {
        return new WhsAlarmedStockEntity;
    };
    // Rows are told apart by the alarm's number, not by stockNo as in items().
    f.keyProperty = QStringLiteral("alarmNo");
    // The quantity stands next to both limits so that the reader can see which one was passed: 3
    // in stock with a low of 5 and a high of 50 is short by 2.
    f.columns = {YVQColumnSpec("entityName", QT_TRANSLATE_NOOP("YVWhsStockAlarmList", "Material Name")).wide(120),
                 YVQColumnSpec("entityTypeName", QT_TRANSLATE_NOOP("YVWhsStockAlarmList", "Material Type")).wide(80),
                 YVQColumnSpec("stockQuantity", QT_TRANSLATE_NOOP("YVWhsStockAlarmList", "Stock Quantity")).wide(120),
                 YVQColumnSpec("alarmLo", QT_TRANSLATE_NOOP("YVWhsStockAlarmList", "Alarm Low")).wide(120),
                 YVQColumnSpec("alarmHi", QT_TRANSLATE_NOOP("YVWhsStockAlarmList", "Alarm High")).wide(120),
                 YVQColumnSpec("unitName", QT_TRANSLATE_NOOP("YVWhsStockAlarmList", "Unit")).wide(80)};
    f.toolbar = {QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVWhsStockAlarmList_GetWhsList"), QStringLiteral("whsAlarmedStockEntityList")};
    f.upstreamParams = {QStringLiteral("whsNo")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

} // namespace YVWhsStockFamilies
