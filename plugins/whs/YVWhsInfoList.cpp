/*
 * Lists warehouses for the department announced by the tree. changeByKey remembers the choice for
 * openAddWin and starts the new query.
 */
#include "YVWhsInfoList.h"

#include "YVQRecordFamily.h"
#include "YVWhsFamilies.h"

#include "YVQFamilyRegistry.h"
#include "YVQListToolBar.h"

YVWhsInfoList::YVWhsInfoList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("warehouses"), owner, parent,
                        YVWhsFamilies::warehouses())
{
    setObjectName(QStringLiteral("whsInfoList"));
    // Nothing to list or act on before the tree has announced a department.
    getToolbar()->setEnabled(false);
}

// The context values are set before follow starts the query, so both speak of the same department.
void YVWhsInfoList::changeByKey(QString stdNo, QString includeFlag, QString stdName, QString stdRootNo)
{
    m_deptNo = stdNo;
    m_rootNo = stdRootNo;
    setContextValue(QStringLiteral("deptNo"), stdNo);
    setContextValue(QStringLiteral("deptName"), stdName);
    // An empty department number switches the toolbar off again.
    getToolbar()->setEnabled(!stdNo.isEmpty());
    // A flag other than "1", even an empty one, is sent as "0".
    follow({{QStringLiteral("orgNo"), stdNo},
            {QStringLiteral("queryType"),
             includeFlag == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0")}});
}

// Before a department is announced both numbers are empty and therefore equal, so adding is
// refused then too.
void YVWhsInfoList::openAddWin()
{
    // Warehouses belong to a department, not to the company at the tree's root.
    if (m_deptNo == m_rootNo) {
        const QString text = tr("You can't add warehouse information before you choose a department.");
        warn(text, text);
        return;
    }
    YVQRecordListPane::openAddWin();
}

void YVWhsInfoList::openPrintWin()
{
    openPrintDlg(tr("YVWhsInfoList"));
}

namespace {

const YVQFamilyJoin<YVWhsInfoList> joinWarehouses(&YVWhsFamilies::warehouses);

} // namespace
