/*
 * Lists the stock of one warehouse and adds three commands of its own to the toolbar. Two of them
 * start a new sheet through openSheet, and the third uses the list's usual edit path. The
 * warehouse comes from the list parameter whsNo, read when a sheet is opened.
 */
#include "YVWhsItemsList.h"

#include "YVQRecordFamily.h"
#include "YVWhsKeepPlace.h"
#include "YVWhsStockFamilies.h"
#include "YvWhsStockSheetIn.h"
#include "YvWhsStockSheetOut.h"

#include "YVQFamilyRegistry.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

namespace {
QIcon programIcon(const char *relative)
{
    return YVQAction::installedIcon(QLatin1String(relative));
}
} // namespace

YVWhsItemsList::YVWhsItemsList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("items"), owner, parent, YVWhsStockFamilies::items())
{
    setObjectName(QStringLiteral("whsItemsList"));
    // The sheets and the keep place are the sheet lists' actions, under their rights.
    struct Own
    {
        const char *name;
        const char *text;
        const char *icon;
        const char *right;
    };
    // The names in this table are looked up again by the connections below, so they have to stay
    // the same in both places.
    const Own own[] = {
        {"STOCKIN", QT_TR_NOOP("Stock In"), "whsIn.png", "WHS_WHSIN_STOCKINLIST_STOCKIN"},
        {"STOCKOUT", QT_TR_NOOP("Stock Out"), "whsOut.png", "WHS_WHSOUT_STOCKOUTLIST_STOCKOUT"},
        {"KEEPPLACE", QT_TR_NOOP("Keep Place"), "whsOut.png", "WHS_WHSOUT_STOCKOUTLIST_KEEPPLACE"}};
    YVQListToolBar *bar = getToolbar();
    // Taken before the loop adds anything. Inserting each action before this same one keeps the
    // table's order, and a null here makes the insertions append.
    QAction *first = bar->actions().isEmpty() ? nullptr : bar->actions().first();
    for (const Own &o : own) {
        auto *a = new YVQAction(programIcon(o.icon), tr(o.text), this);
        bar->addActionByName(QLatin1String(o.name), a, QLatin1String(o.right));
        // In front of Refresh and Print, as added.
        bar->insertAction(first, a);
        // This compares pointers, which works because o refers to an element of the same array.
        // The bar reads Stock In, Stock Out, separator, Keep Place, separator, then the earlier
        // actions.
        if (o.name == own[1].name || o.name == own[2].name)
            bar->insertSeparator(first);
    }
    connect(getToolbar()->findActionByName(QStringLiteral("STOCKIN")), &QAction::triggered, this,
            &YVWhsItemsList::openStockInWin);
    connect(getToolbar()->findActionByName(QStringLiteral("STOCKOUT")), &QAction::triggered, this,
            &YVWhsItemsList::openStockOutWin);
    connect(getToolbar()->findActionByName(QStringLiteral("KEEPPLACE")), &QAction::triggered, this,
            &YVQRecordListPane::openEditWin);
}

void YVWhsItemsList::openSheet(bool in)
{
    const QString whsNo = listParam(QStringLiteral("whsNo"));
    // Never a sheet of no warehouse.
    if (!owningWindow() || whsNo.isEmpty())
        return;
    // The two sheet classes are different pointer types, so one branch is cast to the common base
    // to give the conditional a single type.
    YVQRecordDialog *sheet =
        in ? static_cast<YVQRecordDialog *>(new YvWhsStockSheetIn(owningWindow(), owningWindow(),
                                                                  YVQRecordDialog::AddMode, QString(), whsNo))
           : new YvWhsStockSheetOut(owningWindow(), owningWindow(), YVQRecordDialog::AddMode, QString(),
                                    whsNo);
    owningWindow()->addChildWin(sheet);
    sheet->show();
}

void YVWhsItemsList::openPrintWin()
{
    openPrintDlg(tr("YVWhsItemsList"));
}

namespace {

const YVQFamilyJoin<YVWhsItemsList> joinItems(&YVWhsStockFamilies::items);

} // namespace
