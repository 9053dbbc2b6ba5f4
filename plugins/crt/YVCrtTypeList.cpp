/*
 * Lists the certificate types filed under one parent type. family() declares the record, columns,
 * toolbar and request that the base pane works from, while the constructor adds a fixed filter and
 * hooks up Config. The toolbar starts disabled until changeByType() delivers a parent: it keeps
 * the name and leaf flag, hands the number to the base as stdParent and sets the toolbar.
 * openConfigWin() then reads these same values to open the link editor.
 */
#include "YVCrtTypeList.h"

#include "YVCrtTypeChild.h"
#include "YVQRecordFamily.h"

#include "YVQFamilyRegistry.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

#include "CrtCertificateType.h"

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
    // changeByType() sets this parameter through follow() and openConfigWin() reads it back, so
    // all three spellings must stay equal.
    f.upstreamParams = {QStringLiteral("stdParent")};
    f.listGet = {QStringLiteral("YVCrtTypeList_GetList"), QStringLiteral("crtCertificateTypeList")};
    f.options = YVQRecordFamily::Paged | YVQRecordFamily::NoFirstLoad;
    return f;
}

YVCrtTypeList::YVCrtTypeList(YVQAppWinBase *owner, QWidget *parent)
    : YVQRecordListPane(staticMetaObject, QStringLiteral("types"), owner, parent, family())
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
    // Text other than exactly "1", an empty string included, counts as no leaf.
    m_leaf = leaf == QLatin1String("1");
    follow({{QStringLiteral("stdParent"), stdNo}});
    // Types are filed under a leaf only: the list's actions are for a leaf.
    getToolbar()->setEnabled(m_leaf);
}

void YVCrtTypeList::openConfigWin()
{
    const QString typeNo = listParam(QStringLiteral("stdParent"));
    // This is a public slot, so it can run without the toolbar button; the leaf rule is therefore
    // checked here as well.
    if (typeNo.isEmpty() || !m_leaf || !owningWindow()) {
        const QString text = tr("Please select a certificate type to edit.");
        warn(text, text);
        return;
    }
    auto *editor = new YVCrtTypeChild(owningWindow(), owningWindow(), QStringList{typeNo, m_typeName});
    owningWindow()->addChildWin(editor);
    // The tree's selection may move while this non-modal editor is open, so the number and name
    // are handed over when it is made.
    editor->setWindowModality(Qt::NonModal);
    connect(editor, &YVCrtTypeChild::crtTypeUpdatedSignal, this, &YVQRecordListPane::refreshList);
    editor->show();
}

namespace {

const YVQFamilyJoin<YVCrtTypeList> joinTypeList(&YVCrtTypeList::family);

} // namespace
