#include "YVAuthInfoResourceList.h"
#include "YVQFamilyRegistry.h"
#include "YVQRecordFamily.h"

#include "YVAuthResourceUpdateList.h"

#include "AuthResourceDetail.h"

#include "YVQAction.h"
#include "YVQAppWinBase.h"
#include "YVQListToolBar.h"

#include <QCoreApplication>

YVQRecordFamily YVAuthInfoResourceList::listFamily()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("auth");
    f.rightsWindow = QStringLiteral("SYS_AUTHORITY");
    f.rightsPane = QStringLiteral("AUTHRESOURCELIST");
    f.record = [] {
        return new AuthResourceDetail;
    };
    f.keyProperty = QStringLiteral("resNo");
    f.columns = {
        YVQColumnSpec("resName", QT_TRANSLATE_NOOP("YVAuthInfoResourceList", "Resource Name")).wide(140),
        YVQColumnSpec("resNameEn", QT_TRANSLATE_NOOP("YVAuthInfoResourceList", "Resource English Name"))
            .wide(140),
        YVQColumnSpec("resTypeName", QT_TRANSLATE_NOOP("YVAuthInfoResourceList", "Resource Type")).wide(100),
        YVQColumnSpec("resContent", QT_TRANSLATE_NOOP("YVAuthInfoResourceList", "Content")).wide(180),
        YVQColumnSpec("resSort", QT_TRANSLATE_NOOP("YVAuthInfoResourceList", "Sort")).wide(60)};
    f.toolbar = {QStringLiteral("CONFIG"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH"), QStringLiteral("|"),
                 QStringLiteral("YVQSYSACTION_PRINT")};
    f.listGet = {QStringLiteral("YVAuthInfoResourceList_GetResInfoList"), QStringLiteral("authResourceDetailList")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad | YVQRecordFamily::ToolbarStaysEnabled;
    return f;
}

YVAuthInfoResourceList::YVAuthInfoResourceList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("YVAuthInfoResourceList"), owner, parent, listFamily())
{
    if (YVQAction *config = getToolbar()->findActionByName(QStringLiteral("CONFIG"))) {
        config->setText(tr("Config"));
        connect(config, &QAction::triggered, this, &YVAuthInfoResourceList::openEditWin);
    }
    getToolbar()->setEnabled(false);
}

void YVAuthInfoResourceList::changeByKey(QString authNo, QString authName)
{
    m_authNo = authNo;
    m_authName = authName;
    setListParam(QStringLiteral("authNo"), authNo);
    refresh();
}

bool YVAuthInfoResourceList::readyToLoad() const
{
    return !m_authNo.isEmpty();
}

void YVAuthInfoResourceList::openEditWin()
{
    // Without an authority there is nothing to configure.
    YVQAppWinBase *owner = owningWindow();
    if (m_authNo.isEmpty() || !owner) {
        warn(tr("Please select a auth resource to edit."), tr("Please select a auth resource to edit."));
        return;
    }
    YVAuthResourceUpdateList *editor = new YVAuthResourceUpdateList(owner, owner, m_authNo, m_authName);
    owner->addChildWin(editor);
    connect(editor, &YVAuthResourceUpdateList::authResUpdatedSignal, this, [this] { refresh(); });
    editor->show();
}

namespace {

const YVQFamilyJoin<YVAuthInfoResourceList> joinAuthorityResources(&YVAuthInfoResourceList::listFamily);

} // namespace
