/*
 * Shows the differences of the chosen check and reports an empty selection through its own signal
 * as well. It starts without data and waits for a check's number from outside.
 */
#include "YVWhsDetailRecList.h"

#include "YVQRecordFamily.h"
#include "YVWhsCheckFamilies.h"

#include "YVQFamilyRegistry.h"
#include "YVQListToolBar.h"

YVWhsDetailRecList::YVWhsDetailRecList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("differences"), owner, parent,
                        YVWhsCheckFamilies::differences())
{
    setObjectName(QStringLiteral("whsDetailRecList"));
    // An empty list tells so by the list's own signal too.
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &values) {
        // Rows with values send nothing from here.
        if (values.isEmpty())
            emit selectItemSignal(QString());
    });
    // No check is chosen at this point, so there is nothing to refresh or print.
    getToolbar()->setEnabled(false);
}

void YVWhsDetailRecList::openPrintWin()
{
    openPrintDlg(tr("YVWhsDetailRecList"));
}

namespace {

const YVQFamilyJoin<YVWhsDetailRecList> joinDifferences(&YVWhsCheckFamilies::differences);

} // namespace
