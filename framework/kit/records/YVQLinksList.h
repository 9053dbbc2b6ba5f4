#ifndef YVQLINKSLIST_H
#define YVQLINKSLIST_H

#include "YVQRecordListPane.h"

#include <functional>

class YVQLinkEditor;

// What makes a list of one owner's links (a role's actions, a user's roles) besides its family:
// the list parameter that carries the owner's key, the value (kept, not sent) that carries its
// name, the toolbar action that opens the owner's link editor with its text, the warning while
// there is no owner, and the editor itself. Texts are source texts, translated like the family's.
struct YVQLinksConfig
{
    using Make = std::function<YVQLinkEditor *(YVQAppWinBase *owner, const QString &key, const QString &name)>;

    QString ownerParam;
    QString nameParam;
    QString action = QStringLiteral("CONFIG");
    QString text;
    QString missing;
    Make editor;
};

// A list of one owner's links with the owner's editor of them. The texts of its family and links
// are translated in the context of the class `texts` names (see YVQRecordListPane), as they are
// made, unless the family names another. It follows its owner (followOwner): without a key it is
// empty and its toolbar disabled, as it is when built; with one it loads the owner's links. Its
// action opens the owner's link editor, and a save there reads the list again; without an owner
// (once the list has loaded, its toolbar stays) the action warns instead.
class YVQTCORE_EXPORT YVQLinksList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVQLinksList(const QMetaObject &texts, const QString &name, YVQAppWinBase *owner, QWidget *parent,
                 const YVQRecordFamily &family, const YVQLinksConfig &links);

    const YVQLinksConfig &links() const;
    // The owner's key and name (empty: no owner; the list empties).
    void followOwner(const QString &key, const QString &name = QString());

public slots:
    void openLinksEditor();
    // Edit on a links list is the owner's link editor, as callers reaching it by name expect.
    void openEditWin() override;

private:
    YVQLinksConfig m_links;
};

#endif
