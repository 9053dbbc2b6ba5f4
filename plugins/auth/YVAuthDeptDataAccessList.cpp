#include "YVAuthDeptDataAccessList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVAuthDeptUpdateList.h"

#include "OrgInfo.h"

#include "YVQAction.h"
#include "YVQAppWinBase.h"
#include "YVQListToolBar.h"

#include <QCoreApplication>

YVQRecordFamily YVAuthDeptDataAccessList::listFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    f.rightsWindow = QStringLiteral("SYS_USER");
    f.rightsPane = QStringLiteral("DEPTUPDATELIST");
    f.record = [] {
        return new OrgInfo;
    };
    f.keyProperty = QStringLiteral("stdNo");
    f.columns = {
        YVQColumnSpec("stdName", QT_TRANSLATE_NOOP("YVAuthDeptDataAccessList", "Name")).wide(120),
        YVQColumnSpec("stdNameEn", QT_TRANSLATE_NOOP("YVAuthDeptDataAccessList", "English Name")).wide(120),
        YVQColumnSpec("stdDesc", QT_TRANSLATE_NOOP("YVAuthDeptDataAccessList", "Description")).wide(140)};
    f.toolbar = {QStringLiteral("CONFIG"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVAuthDeptDataAccessList_GetDeptList"), QStringLiteral("authUserDeptDetailList")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

YVAuthDeptDataAccessList::YVAuthDeptDataAccessList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("YVAuthDeptDataAccessList"), owner, parent, listFamily())
{
    if (YVQAction *config = getToolbar()->findActionByName(QStringLiteral("CONFIG"))) {
        config->setText(tr("Config"));
        connect(config, &QAction::triggered, this, &YVAuthDeptDataAccessList::openEditWin);
    }
    getToolbar()->setEnabled(false);
}

void YVAuthDeptDataAccessList::changeByKey(QString loginName)
{
    m_key = loginName;
    setListParam(QStringLiteral("loginName"), m_key);
    refresh();
}

bool YVAuthDeptDataAccessList::readyToLoad() const
{
    return !m_key.isEmpty();
}

void YVAuthDeptDataAccessList::openEditWin()
{
    YVQAppWinBase *owner = owningWindow();
    if (m_key.isEmpty() || !owner) {
        warn(tr("Please select a dept data access to edit."), tr("Please select a dept data access to edit."));
        return;
    }
    YVAuthDeptUpdateList *editor = new YVAuthDeptUpdateList(owner, owner, m_key);
    owner->addChildWin(editor);
    connect(editor, &YVAuthDeptUpdateList::userRoleUpdatedSignal, this, [this] { refresh(); });
    editor->show();
}

namespace {

const YVQFamilyJoin<YVAuthDeptDataAccessList>
    joinDataAccessDepartments(&YVAuthDeptDataAccessList::listFamily);

} // namespace
