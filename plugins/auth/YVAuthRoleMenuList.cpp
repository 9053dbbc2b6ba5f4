#include "YVAuthRoleMenuList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVAuthRoleMenuEdit.h"

#include "AuthUiResource.h"

#include "YVQAction.h"
#include "YVQAppWinBase.h"
#include "YVQListToolBar.h"

#include <QCoreApplication>

YVQRecordFamily YVAuthRoleMenuList::listFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    f.rightsWindow = QStringLiteral("SYS_ROLEMENU");
    f.rightsPane = QStringLiteral("ROLEMENULIST");
    f.record = [] {
        return new AuthUiResource;
    };
    f.keyProperty = QStringLiteral("stdNo");
    f.columns = {
        YVQColumnSpec("stdName", QT_TRANSLATE_NOOP("YVAuthRoleMenuList", "Std Name")).wide(200),
        YVQColumnSpec("stdNameEn", QT_TRANSLATE_NOOP("YVAuthRoleMenuList", "Std Name English")).wide(200)};
    f.toolbar = {QStringLiteral("CONFIG"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVAuthRoleMenuList_GetRoleMenuList"), QStringLiteral("authUiResourceList")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

YVAuthRoleMenuList::YVAuthRoleMenuList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("YVAuthRoleMenuList"), owner, parent, listFamily())
{
    if (YVQAction *config = getToolbar()->findActionByName(QStringLiteral("CONFIG"))) {
        config->setText(tr("Config"));
        connect(config, &QAction::triggered, this, &YVAuthRoleMenuList::openEditWin);
    }
    setListParam(QStringLiteral("stdRootNo"), QStringLiteral("100000"));
    getToolbar()->setEnabled(false);
}

void YVAuthRoleMenuList::changeByKey(QString roleNo, QString roleName)
{
    m_roleNo = roleNo;
    m_roleName = roleName;
    setListParam(QStringLiteral("roleNo"), roleNo);
    refresh();
}

bool YVAuthRoleMenuList::readyToLoad() const
{
    return !m_roleNo.isEmpty();
}

void YVAuthRoleMenuList::openEditWin()
{
    // Without a role there is nothing to configure.
    YVQAppWinBase *owner = owningWindow();
    if (m_roleNo.isEmpty() || !owner) {
        warn(tr("Please select a auth to edit."), tr("Please select a auth to edit."));
        return;
    }
    YVAuthRoleMenuEdit *editor = new YVAuthRoleMenuEdit(owner, owner, m_roleNo, m_roleName);
    owner->addChildWin(editor);
    connect(editor, &YVAuthRoleMenuEdit::authRoleMenuEditSignal, this, [this] { refresh(); });
    editor->show();
}

namespace {

const YVQFamilyJoin<YVAuthRoleMenuList> joinRoleMenus(&YVAuthRoleMenuList::listFamily);

} // namespace
