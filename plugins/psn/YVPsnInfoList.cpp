#include "YVPsnInfoList.h"
#include "YVQFamilyRegistry.h"

#include "YVPsnEmployeeFamilies.h"
#include "YVPsnInfoAdd.h"

#include "YVQListToolBar.h"

YVPsnInfoList::YVPsnInfoList(YVQAppWinBase *owner, QWidget *parent, bool selectMode, bool toBoard)
    : YVQRecordListPane(QStringLiteral("employees"), owner, parent, YVPsnEmployeeFamilies::list(toBoard))
{
    setObjectName(QStringLiteral("psnInfoList"));
    // Nothing to list or act on before the tree has announced a unit.
    getToolbar()->setEnabled(false);
    if (selectMode)
        getToolbar()->hide();
}

void YVPsnInfoList::changeByKey(QString stdNo, QString includeFlag, QString stdName, QString)
{
    m_deptNo = stdNo;
    m_deptName = stdName;
    getToolbar()->setEnabled(!stdNo.isEmpty());
    follow({{QStringLiteral("deptNo"), stdNo},
            {QStringLiteral("queryType"),
             includeFlag == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0")}});
}

YVQRecordDialog *YVPsnInfoList::createDialog(int mode, const QString &key)
{
    if (!owningWindow())
        return nullptr;
    return new YVPsnInfoAdd(owningWindow(), owningWindow(), mode, key, m_deptNo, m_deptName);
}

namespace {

const YVQFamilyJoin<YVPsnInfoList> joinEmployees([] { return YVPsnEmployeeFamilies::list(false); });
const YVQFamilyJoin<YVPsnInfoList> joinEmployeesToBoard([] { return YVPsnEmployeeFamilies::list(true); },
                                                        QStringLiteral("to board"));

} // namespace
