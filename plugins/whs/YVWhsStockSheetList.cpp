/*
 * Runs the sheet list for both directions: the variant decides the pane name, the descriptions,
 * the new-sheet button and the print title, while the slots pass their work on to the base list or
 * its workflow commands.
 */
#include "YVWhsStockSheetList.h"

#include "YVQRecordFamily.h"
#include "YVWhsSheetFamilies.h"
#include "YVWhsSheetVariant.h"

#include "YVQWorkflowCommands.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

// The variant is kept by reference, not copied, so it must outlive the list.
YVWhsStockSheetList::YVWhsStockSheetList(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                                         const YVWhsSheetVariant &variant)
    : YVQWorkflowList(texts, variant.isIn() ? QStringLiteral("sheetsIn") : QStringLiteral("sheetsOut"), owner,
                      parent, YVWhsSheetFamilies::sheets(variant), YVWhsSheetFamilies::workflow(variant))
    , m_variant(variant)
{
    setObjectName(variant.isIn() ? QStringLiteral("whsStockInList") : QStringLiteral("whsStockOutList"));
    // A toolbar without the variant's action is accepted: the list then simply has no button wired
    // for a new sheet.
    if (YVQAction *create = getToolbar()->findActionByName(variant.newAction)) {
        create->setText(text(QLatin1String(variant.newText)));
        create->setIcon(YVQAction::installedIcon(variant.newIcon));
        connect(create, &QAction::triggered, this, &YVQRecordListPane::openAddWin);
    }
    getToolbar()->setEnabled(false);
}

const YVWhsSheetVariant &YVWhsStockSheetList::variant() const
{
    return m_variant;
}

void YVWhsStockSheetList::openPrintWin()
{
    openPrintDlg(text(QLatin1String(m_variant.printTitle)));
}

// Passes the number on under the parameter name whsNo.
void YVWhsStockSheetList::changeByKey(QString whsNo)
{
    follow({{QStringLiteral("whsNo"), whsNo}});
}

void YVWhsStockSheetList::deleteSheet()
{
    deleteBaseList();
}

void YVWhsStockSheetList::openSelfPrintDlg()
{
    openPrintWin();
}

void YVWhsStockSheetList::submitSheet()
{
    commands()->trigger(QStringLiteral("Submit"));
}

