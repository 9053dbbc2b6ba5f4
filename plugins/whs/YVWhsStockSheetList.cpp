#include "YVWhsStockSheetList.h"

#include "YVWhsSheetFamilies.h"
#include "YVWhsSheetVariant.h"
#include "YvWhsStockSheetIn.h"
#include "YvWhsStockSheetOut.h"

#include "YVQFamilyRegistry.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"



YVWhsStockSheetList::YVWhsStockSheetList(YVQAppWinBase *owner, QWidget *parent, const YVWhsSheetVariant &variant)
    : YVQWorkflowList(variant.isIn() ? QStringLiteral("sheetsIn") : QStringLiteral("sheetsOut"), owner, parent,
                      YVWhsSheetFamilies::sheets(variant), YVWhsSheetFamilies::workflow(variant))
    , m_variant(variant)
{
    setObjectName(variant.isIn() ? QStringLiteral("whsStockInList") : QStringLiteral("whsStockOutList"));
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

QString YVWhsStockSheetList::lockedText(const char *locked)
{
    const QString status = getCurrentRowData().value(m_variant.status).toString();
    return status == QLatin1String(YVWhsSheetFamilies::Open) ? QString() : text(QLatin1String(locked));
}

void YVWhsStockSheetList::openEditWin()
{
    const QString locked = currentKey().isEmpty() ? QString() : lockedText(m_variant.notEditable);
    if (!locked.isEmpty()) {
        warn(locked, locked);
        return;
    }
    YVQRecordListPane::openEditWin();
}

void YVWhsStockSheetList::deleteBaseList()
{
    const QString locked = currentKey().isEmpty() ? QString() : lockedText(m_variant.notDeletable);
    if (!locked.isEmpty()) {
        warn(locked, locked);
        return;
    }
    YVQRecordListPane::deleteBaseList();
}

void YVWhsStockSheetList::openPrintWin()
{
    openPrintDlg(text(QLatin1String(m_variant.printTitle)));
}

YVQRecordDialog *YVWhsStockSheetList::createDialog(int mode, const QString &key)
{
    const QString whsNo = listParam(QStringLiteral("whsNo"));
    if (!owningWindow() || whsNo.isEmpty())
        return nullptr;
    if (m_variant.isIn())
        return new YvWhsStockSheetIn(owningWindow(), owningWindow(), mode, key, whsNo);
    return new YvWhsStockSheetOut(owningWindow(), owningWindow(), mode, key, whsNo);
}

namespace {

const YVQFamilyJoin<YVWhsStockSheetList> joinSheetsIn([] { return YVWhsSheetFamilies::sheets(YVWhsSheetVariant::in()); },
                                                      QStringLiteral("in"));
const YVQFamilyJoin<YVWhsStockSheetList> joinSheetsOut(
    [] { return YVWhsSheetFamilies::sheets(YVWhsSheetVariant::out()); }, QStringLiteral("out"));

} // namespace
