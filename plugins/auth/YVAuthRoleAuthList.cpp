#include "YVAuthRoleAuthList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVAuthRoleAuthUpdateList.h"

#include "AuthAuthority.h"

#include "YVQAction.h"
#include "YVQAppWinBase.h"
#include "YVQListToolBar.h"

#include <QCoreApplication>

YVQRecordFamily YVAuthRoleAuthList::listFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    f.rightsWindow = QStringLiteral("SYS_ROLE");
    f.rightsPane = QStringLiteral("AUTHLIST");
    f.record = [] {
        return new AuthAuthority;
    };
    f.keyProperty = QStringLiteral("authNo");
    f.columns = {
        YVQColumnSpec("authNo", QT_TRANSLATE_NOOP("YVAuthRoleAuthList", "Auth Number")).wide(100),
        YVQColumnSpec("authName", QT_TRANSLATE_NOOP("YVAuthRoleAuthList", "Auth Name")).wide(160),
        YVQColumnSpec("authNameEn", QT_TRANSLATE_NOOP("YVAuthRoleAuthList", "Auth English Name")).wide(160)};
    f.toolbar = {QStringLiteral("CONFIG"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVAuthRoleAuthList_GetAuthInfoList"), QStringLiteral("authAuthorityList")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

YVAuthRoleAuthList::YVAuthRoleAuthList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("YVAuthRoleAuthList"), owner, parent, listFamily())
{
    if (YVQAction *config = getToolbar()->findActionByName(QStringLiteral("CONFIG"))) {
        config->setText(tr("Config"));
        connect(config, &QAction::triggered, this, &YVAuthRoleAuthList::openEditWin);
    }
    getToolbar()->setEnabled(false);
}

void YVAuthRoleAuthList::changeByKey(QString roleNo, QString roleName)
{
    m_key = roleNo;
    m_name = roleName;
    setListParam(QStringLiteral("roleNo"), m_key);
    refresh();
}

bool YVAuthRoleAuthList::readyToLoad() const
{
    return !m_key.isEmpty();
}

void YVAuthRoleAuthList::openEditWin()
{
    YVQAppWinBase *owner = owningWindow();
    if (m_key.isEmpty() || !owner) {
        warn(tr("Please select a auth to edit."), tr("Please select a auth to edit."));
        return;
    }
    YVAuthRoleAuthUpdateList *editor = new YVAuthRoleAuthUpdateList(owner, owner, m_key, m_name);
    owner->addChildWin(editor);
    connect(editor, &YVAuthRoleAuthUpdateList::roleAuthUpdatedSignal, this, [this] { refresh(); });
    editor->show();
}

namespace {

const YVQFamilyJoin<YVAuthRoleAuthList> joinRoleAuthorities(&YVAuthRoleAuthList::listFamily);

} // namespace
