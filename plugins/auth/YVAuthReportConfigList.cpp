#include "YVAuthReportConfigList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVAuthReportConfigAdd.h"

#include "AuthUiResource.h"

#include "YVQAction.h"
#include "YVQAppWinBase.h"
#include "YVQListToolBar.h"

#include <QCoreApplication>

YVQRecordFamily YVAuthReportConfigList::listFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    f.rightsWindow = QStringLiteral("SYS_REPORTCONFIG");
    f.rightsPane = QStringLiteral("REPORTLIST");
    f.record = [] {
        return new AuthUiResource;
    };
    f.keyProperty = QStringLiteral("stdNo");
    f.columns = {YVQColumnSpec("stdName", QT_TRANSLATE_NOOP("YVAuthReportConfigList", "Std Name")).wide(200),
                 YVQColumnSpec("stdNameEn", QT_TRANSLATE_NOOP("YVAuthReportConfigList", "Std Name English"))
                     .wide(200)};
    f.toolbar = {QStringLiteral("CONFIG"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVAuthReportConfigList_GetReportConfigList"), QStringLiteral("authUiResourceList")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

YVAuthReportConfigList::YVAuthReportConfigList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("YVAuthReportConfigList"), owner, parent, listFamily())
{
    if (YVQAction *config = getToolbar()->findActionByName(QStringLiteral("CONFIG"))) {
        config->setText(tr("Config"));
        connect(config, &QAction::triggered, this, &YVAuthReportConfigList::openEditWin);
    }
    setListParam(QStringLiteral("stdRootNo"), QStringLiteral("300000"));
    getToolbar()->setEnabled(false);
}

void YVAuthReportConfigList::changeByKey(QString roleNo, QString roleName)
{
    m_roleNo = roleNo;
    m_roleName = roleName;
    setListParam(QStringLiteral("roleNo"), roleNo);
    refresh();
}

bool YVAuthReportConfigList::readyToLoad() const
{
    return !m_roleNo.isEmpty();
}

void YVAuthReportConfigList::openEditWin()
{
    // Without a role there is nothing to configure.
    YVQAppWinBase *owner = owningWindow();
    if (m_roleNo.isEmpty() || !owner) {
        warn(tr("Please select a auth to edit."), tr("Please select a auth to edit."));
        return;
    }
    YVAuthReportConfigAdd *editor = new YVAuthReportConfigAdd(owner, owner, m_roleNo, m_roleName);
    owner->addChildWin(editor);
    connect(editor, &YVAuthReportConfigAdd::authReportConfigSignal, this, [this] { refresh(); });
    editor->show();
}

namespace {

const YVQFamilyJoin<YVAuthReportConfigList> joinRoleReports(&YVAuthReportConfigList::listFamily);

} // namespace
