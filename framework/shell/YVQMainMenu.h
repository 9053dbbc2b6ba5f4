#ifndef YVQMAINMENU_H
#define YVQMAINMENU_H

#include <QDomNode>
#include <QMenu>
#include <QSet>
#include <QString>

class QMenuBar;
class YVQMainActionManager;

// The server's menu of the user (an XML text) as menus of the menu bar. Entries name actions of
// the action file; an entry whose action is unknown shows its caption and does nothing.
//
// Menu text: a root <menu name="..."> and nested <item name caption type action> elements; an
// item with children is a submenu, one without is an entry. An element without a name ends its
// list of siblings. Tag names and yes/no words compare without regard to case.
class YVQMainMenu : public QMenu
{
    Q_OBJECT
public:
    YVQMainMenu(YVQMainActionManager *actions, QWidget *parent);

    // False when the text is not well-formed XML or its root is not "menu".
    bool loadMenu(const QString &text);
    bool buildMenu(const QDomNode &node, QMenu *menu);
    // Adds the top-level submenus to the bar.
    bool installToMenuBar(QMenuBar *bar);

    // The action names of the entries the text shows (by the same rules as the menu), empty for
    // a text that is no menu.
    static QSet<QString> actionNames(const QString &text);

private:
    YVQMainActionManager *m_actions = nullptr;
};

#endif
