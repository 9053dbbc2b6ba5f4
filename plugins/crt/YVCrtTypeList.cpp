#include "YVCrtTypeList.h"
#include "YVQFamilyRegistry.h"

#include "YVQLinkEditor.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

#include "CrtCertificateType.h"
#include "CrtCertificateTypeAll.h"

namespace {
YVQLinkEditorSpec childTypes()
{
    YVQLinkEditorSpec s;
    s.context = "YVCrtTypeList";
    s.title = QT_TRANSLATE_NOOP("YVCrtTypeList", "Edit Certificate child Type");
    s.ownerLabel = QT_TRANSLATE_NOOP("YVCrtTypeList", "Parent Type");
    s.hint = true;
    s.module = QStringLiteral("crt");
    s.linksRequest = QStringLiteral("YVCrtTypeChild_GetChildList");
    s.ownerParam = QStringLiteral("stdParent");
    s.linksParams = {{QStringLiteral("crtStdNoAst"), QStringLiteral("1")}};
    s.linksListKey = QStringLiteral("crtCertificateTypeList");
    s.linkItemKey = QStringLiteral("crtStdNo");
    s.linkNumber = QStringLiteral("stdNo");
    s.candidatesRequest = QStringLiteral("YVCrtTypeChild_GetAllList");
    s.candidatesParams = {{QStringLiteral("stdLeaf"), QStringLiteral("1")}};
    s.candidatesListKey = QStringLiteral("crtCertificateTypeAllList");
    s.prototype = [] {
        auto *type = new CrtCertificateTypeAll;
        type->setKeyProperty(QStringLiteral("stdNo"));
        type->setCheckableProperty(QStringLiteral("stdNo"));
        type->setShowProperties({QStringLiteral("stdNo"), QStringLiteral("stdName"),
                                 QStringLiteral("stdNameEn"), QStringLiteral("stdDesc")});
        type->setPropertyAlias({{QStringLiteral("stdNo"), YVCrtTypeList::tr("No.")},
                                {QStringLiteral("stdName"), YVCrtTypeList::tr("Chinese Name")},
                                {QStringLiteral("stdNameEn"), YVCrtTypeList::tr("English Name")},
                                {QStringLiteral("stdDesc"), YVCrtTypeList::tr("Description")}});
        return type;
    };
    s.addRequest = QStringLiteral("YVCrtTypeChild_AddCrtType");
    s.addOwnerParam = QStringLiteral("crtCertificateType.stdParent");
    s.addItemParam = QStringLiteral("crtCertificateType.crtStdNo");
    s.deleteRequest = QStringLiteral("YVCrtTypeChild_DelCrtType");
    s.deleteParam = QStringLiteral("stdNo");
    s.nothingChanged = QT_TRANSLATE_NOOP(
        "YVCrtTypeList", "You didn't change the certificate types filed here, there is nothing to save.");
    s.added = QT_TRANSLATE_NOOP("YVCrtTypeList", "A type has been added successfully.");
    s.deleted = QT_TRANSLATE_NOOP("YVCrtTypeList", "A type has been deleted successfully.");
    return s;
}
} // namespace

YVQRecordFamily YVCrtTypeList::family()
{
    YVQRecordFamily f;
    f.module = QStringLiteral("crt");
    f.rightsWindow = QStringLiteral("CRT_TYPEMANAGE");
    f.rightsPane = QStringLiteral("TYPELIST");
    f.record = [] {
        return new CrtCertificateType;
    };
    f.keyProperty = QStringLiteral("stdNo");
    f.columns = {
        YVQColumnSpec("crtStdNo", QT_TRANSLATE_NOOP("YVCrtTypeList", "certificate Standard System No"))
            .wide(120),
        YVQColumnSpec("stdName", QT_TRANSLATE_NOOP("YVCrtTypeList", "Standard Name")).wide(160),
        YVQColumnSpec("stdNameEn", QT_TRANSLATE_NOOP("YVCrtTypeList", "Standard NameEn")).wide(160)};
    f.toolbar = {QStringLiteral("CONFIG"), QStringLiteral("|"), QStringLiteral("YVQSYSACTION_REFRESH"),
                 QStringLiteral("|"), QStringLiteral("YVQSYSACTION_PRINT")};
    f.upstreamParams = {QStringLiteral("stdParent")};
    f.listGet = {QStringLiteral("YVCrtTypeList_GetList"), QStringLiteral("crtCertificateTypeList")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

YVCrtTypeList::YVCrtTypeList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(QStringLiteral("types"), owner, parent, family())
{
    setObjectName(QStringLiteral("crtTypeList"));
    // Only the entries filed as types (not the tree's inner nodes) are listed.
    setListParam(QStringLiteral("crtStdNoAst"), QStringLiteral("1"));
    getToolbar()->setEnabled(false);
    if (YVQAction *config = getToolbar()->findActionByName(QStringLiteral("CONFIG"))) {
        config->setText(tr("Config"));
        connect(config, &QAction::triggered, this, &YVCrtTypeList::openConfigWin);
    }
}

void YVCrtTypeList::changeByType(QString stdNo, QString stdName, QString leaf)
{
    m_typeName = stdName;
    m_leaf = leaf == QLatin1String("1");
    follow({{QStringLiteral("stdParent"), stdNo}});
    // Types are filed under a leaf only: the list's actions are for a leaf.
    getToolbar()->setEnabled(m_leaf);
}

void YVCrtTypeList::openConfigWin()
{
    const QString typeNo = listParam(QStringLiteral("stdParent"));
    if (typeNo.isEmpty() || !m_leaf || !owningWindow()) {
        const QString text = tr("Please select a certificate type to edit.");
        warn(text, text);
        return;
    }
    auto *editor = new YVQLinkEditor(owningWindow(), owningWindow(), typeNo, m_typeName, childTypes());
    editor->setObjectName(QStringLiteral("crtTypeChild"));
    owningWindow()->addChildWin(editor);
    editor->setWindowModality(Qt::NonModal);
    connect(editor, &YVQLinkEditor::updatedSignal, this, &YVQRecordListPane::refreshList);
    editor->show();
}

namespace {

const YVQFamilyJoin<YVCrtTypeList> joinTypeList(&YVCrtTypeList::family);

} // namespace
