#include "YVAuthUserRoleList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVAuthUserRoleUpdateList.h"

#include "AuthRole.h"

#include "YVQAction.h"
#include "YVQAppWinBase.h"
#include "YVQListToolBar.h"

#include <QCoreApplication>

YVQRecordFamily YVAuthUserRoleList::listFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    f.rightsWindow = QStringLiteral("SYS_USER");
    f.rightsPane = QStringLiteral("ROLELIST");
    f.record = [] {
        return new AuthRole;
    };
    f.keyProperty = QStringLiteral("roleNo");
    f.columns = {
        YVQColumnSpec("roleNo", QT_TRANSLATE_NOOP("YVAuthUserRoleList", "Role Number")).wide(120),
        YVQColumnSpec("roleName", QT_TRANSLATE_NOOP("YVAuthUserRoleList", "Role Name")).wide(100),
        YVQColumnSpec("roleNameEn", QT_TRANSLATE_NOOP("YVAuthUserRoleList", "Role English Name")).wide(100)};
    f.toolbar = {QStringLiteral("CONFIG"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVAuthUserRoleList_GetRoleList"), QStringLiteral("authUserRoleDetailList")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

YVAuthUserRoleList::YVAuthUserRoleList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("YVAuthUserRoleList"), owner, parent, listFamily())
{
    if (YVQAction *config = getToolbar()->findActionByName(QStringLiteral("CONFIG"))) {
        config->setText(tr("Config"));
        connect(config, &QAction::triggered, this, &YVAuthUserRoleList::openEditWin);
    }
    getToolbar()->setEnabled(false);
}

void YVAuthUserRoleList::changeByKey(QString loginName)
{
    m_key = loginName;
    setListParam(QStringLiteral("loginName"), m_key);
    refresh();
}

bool YVAuthUserRoleList::readyToLoad() const
{
    return !m_key.isEmpty();
}

void YVAuthUserRoleList::openEditWin()
{
    YVQAppWinBase *owner = owningWindow();
    if (m_key.isEmpty() || !owner) {
        warn(tr("Please select a user to edit."), tr("Please select a user to edit."));
        return;
    }
    YVAuthUserRoleUpdateList *editor = new YVAuthUserRoleUpdateList(owner, owner, m_key);
    owner->addChildWin(editor);
    connect(editor, &YVAuthUserRoleUpdateList::userRoleUpdatedSignal, this, [this] { refresh(); });
    editor->show();
}

void YVAuthUserRoleList::openRoleEditWin()
{
    openEditWin();
}

namespace {

const YVQFamilyJoin<YVAuthUserRoleList> joinUserRoles(&YVAuthUserRoleList::listFamily);

} // namespace
