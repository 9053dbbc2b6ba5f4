/*
 * Lists the employees of the unit announced by the organisation tree and reports the chosen one by
 * number and name. In select mode the toolbar is hidden and a double click is passed on as well.
 */
#include "YVPsnInfoList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVPsnEmployeeFamilies.h"

#include "YVQListToolBar.h"
#include "YVQTableView.h"

YVPsnInfoList::YVPsnInfoList(YVQAppWinBase *owner, QWidget *parent, bool selectMode)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("employees"), owner, parent,
                        YVPsnEmployeeFamilies::list())
    , m_selectMode(selectMode)
{
    setObjectName(QStringLiteral("psnInfoList"));
    showAllPeopleSlot(false);
    // Nothing to list or act on before the tree has announced a unit.
    getToolbar()->setEnabled(false);
    if (selectMode) {
        getToolbar()->hide();
        connect(getTableView(), &QAbstractItemView::doubleClicked, this, &YVPsnInfoList::itemDoubleClicked);
    }
    connect(this, &YVQRecordListPane::rowSelected, this, [this](const QVariantMap &row) {
        // An empty row or key means that no employee is chosen, and then nothing is announced.
        const QString empNo = currentKey();
        if (!row.isEmpty() && !empNo.isEmpty())
            emit sendPsnInfoSignal(empNo, row.value(QStringLiteral("empName")).toString());
    });
}

void YVPsnInfoList::changeByKey(QString stdNo, QString includeFlag, QString stdName, QString)
{
    // The name is set before the list follows the new unit and is no criterion of the list; it is
    // kept for the dialog.
    setContextValue(QStringLiteral("deptName"), stdName);
    getToolbar()->setEnabled(!stdNo.isEmpty());
    // Only "1" includes the units below; any other flag, an empty one too, becomes "0".
    follow({{QStringLiteral("deptNo"), stdNo},
            {QStringLiteral("queryType"),
             includeFlag == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0")}});
}

namespace {

const YVQFamilyJoin<YVPsnInfoList> joinEmployees([] { return YVPsnEmployeeFamilies::list(); });

} // namespace
