#include "YVAuthResourceList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVAuthResourceEdit.h"

#include "AuthUiResource.h"

#include "YVQAction.h"
#include "YVQAppWinBase.h"
#include "YVQListToolBar.h"

#include <QCoreApplication>

YVQRecordFamily YVAuthResourceList::listFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    f.rightsWindow = QStringLiteral("SYS_CONFIGURE");
    f.rightsPane = QStringLiteral("RECOURCELIST");
    f.record = [] {
        return new AuthUiResource;
    };
    f.keyProperty = QStringLiteral("stdNo");
    f.columns = {
        YVQColumnSpec("stdName", QT_TRANSLATE_NOOP("YVAuthResourceList", "Std Name")).wide(200),
        YVQColumnSpec("stdNameEn", QT_TRANSLATE_NOOP("YVAuthResourceList", "Std Name English")).wide(200)};
    f.toolbar = {QStringLiteral("CONFIG"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVAuthResourceList_GetRoleRescourceList"), QStringLiteral("authUiResourceList")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

YVAuthResourceList::YVAuthResourceList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("YVAuthResourceList"), owner, parent, listFamily())
{
    if (YVQAction *config = getToolbar()->findActionByName(QStringLiteral("CONFIG"))) {
        config->setText(tr("Config"));
        connect(config, &QAction::triggered, this, &YVAuthResourceList::openEditWin);
    }
    setListParam(QStringLiteral("stdRootNo"), QStringLiteral("200000"));
    getToolbar()->setEnabled(false);
}

void YVAuthResourceList::changeByKey(QString roleNo, QString roleName)
{
    m_roleNo = roleNo;
    m_roleName = roleName;
    setListParam(QStringLiteral("roleNo"), roleNo);
    refresh();
}

bool YVAuthResourceList::readyToLoad() const
{
    return !m_roleNo.isEmpty();
}

void YVAuthResourceList::openEditWin()
{
    // Without a role there is nothing to configure.
    YVQAppWinBase *owner = owningWindow();
    if (m_roleNo.isEmpty() || !owner) {
        warn(tr("Please select a auth to edit."), tr("Please select a auth to edit."));
        return;
    }
    YVAuthResourceEdit *editor = new YVAuthResourceEdit(owner, owner, m_roleNo, m_roleName);
    owner->addChildWin(editor);
    connect(editor, &YVAuthResourceEdit::authResourceEditSignal, this, [this] { refresh(); });
    editor->show();
}

namespace {

const YVQFamilyJoin<YVAuthResourceList> joinRoleActions(&YVAuthResourceList::listFamily);

} // namespace
