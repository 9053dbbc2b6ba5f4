/*
 * Ties a record list to one owner: the owner's key becomes a parameter the list needs, followOwner
 * supplies it, and openLinksEditor reads it back from the list to open the editor, whose
 * updatedSignal refreshes the rows.
 */
#include "YVQLinksList.h"

#include "YVQRecordFamily.h"

#include "YVQAppWinBase.h"
#include "YVQLinkEditor.h"

#include "YVQAction.h"
#include "YVQListToolBar.h"

namespace {

// The family with the owner's key as the parameter it needs and its name as a value it keeps.
YVQRecordFamily ownedBy(YVQRecordFamily family, const YVQLinksConfig &links)
{
    // The family is a copy, so the caller's own stays as it was, and a name it already lists is
    // not added twice.
    if (!family.upstreamParams.contains(links.ownerParam))
        family.upstreamParams.append(links.ownerParam);
    if (!links.nameParam.isEmpty() && !family.contextParams.contains(links.nameParam))
        family.contextParams.append(links.nameParam);
    return family;
}

} // namespace

YVQLinksList::YVQLinksList(const QMetaObject &texts, const QString &name, YVQAppWinBase *owner,
                           QWidget *parent, const YVQRecordFamily &family, const YVQLinksConfig &links)
    : YVQRecordListPane(texts, name, owner, parent, ownedBy(family, links))
    , m_links(links)
{
    if (YVQAction *action = getToolbar()->findActionByName(m_links.action)) {
        action->setText(text(m_links.text));
        connect(action, &QAction::triggered, this, &YVQLinksList::openLinksEditor);
    }
    getToolbar()->setEnabled(false);
}

const YVQLinksConfig &YVQLinksList::links() const
{
    return m_links;
}

void YVQLinksList::followOwner(const QString &key, const QString &name)
{
    QVariantMap owner{{m_links.ownerParam, key}};
    if (!m_links.nameParam.isEmpty())
        owner.insert(m_links.nameParam, name);
    follow(owner);
}

void YVQLinksList::openLinksEditor()
{
    const QString key = listParam(m_links.ownerParam);
    YVQAppWinBase *owner = owningWindow();
    // One warning answers all three cases: no owner key yet, no owning window, or a description
    // without an editor.
    if (key.isEmpty() || !owner || !m_links.editor) {
        warn(text(m_links.missing), text(m_links.missing));
        return;
    }
    YVQLinkEditor *editor = m_links.editor(owner, key, listValue(m_links.nameParam));
    owner->addChildWin(editor);
    // With the list as the receiver, Qt drops the connection when the list is destroyed, so a
    // later save cannot refresh a deleted pane.
    connect(editor, &YVQLinkEditor::updatedSignal, this, [this] { refresh(); });
    editor->show();
}

void YVQLinksList::openEditWin()
{
    openLinksEditor();
}
