/*
 * Builds Qt menus from the XML menu text and hangs the top-level ones into a menu bar. loadMenu
 * parses the text and buildMenu walks it, taking shared actions from the action manager, so a
 * triggered entry runs the manager's slot. installToMenuBar comes after loadMenu, since it hands
 * over the submenus made there. The static name collection walks the text by the same rules
 * without building anything, so the two walks must be changed together.
 */
#include "YVQMainMenu.h"

#include "YVQMainAction.h"
#include "YVQMainActionManager.h"
#include "YVQMainMenuText_p.h"

#include "YVQMessageBox.h"

#include <QMenuBar>

using namespace YVQMainMenuText;

namespace {

// Entries after which the menu draws a separator (when another entry follows in the same list):
// the last entry of each group of a module's menu.
const char *const kSeparatorAfter[] = {
    "EQU_BasicInfo",  "PRT_CorpList",     "PRT_PrtShipSetting", "PRT_SendSheet",      "WOS_WosReport",
    "WOS_WosHistory", "WOS_JobManage",    "MTR_CorpList",       "MTR_MtrShipSetting", "MTR_SendSheet",
    "WHS_WhsOut",     "WHS_StockAlarm",   "WHS_Check",          "REP_Arrange",        "EQU_Project",
    "CRT_Check",      "CRT_TypeManage",   "FIN_BudgetApprove",  "FIN_Config",         "FIN_BillCheck",
    "FIN_Expense",    "VYG_PassageTrace", "VYG_ItemAlarm",      "VYG_ShippingLine",   "PSN_Employee",
    "PSN_ShipDown",   "PSN_PsnApprove",   "SYNC_ImmediateSync", "WOS_WosInitHistory", "WHS_TypeManage",
    "SYS_Dept"};

bool separatorAfter(const QString &action)
{
    for (const char *name : kSeparatorAfter) {
        if (isWord(action, name))
            return true;
    }
    return false;
}

void collectActionNames(const QDomElement &first, QSet<QString> &names)
{
    for (QDomElement e = first; !e.isNull(); e = e.nextSiblingElement()) {
        if (e.attribute(QStringLiteral("name")).isEmpty())
            return;
        // Mirrors the test in buildMenu: a submenu's own action attribute does not count, and
        // neither does an entry of another type.
        if (isItem(e) && !e.hasChildNodes() && isEntryType(e)) {
            const QString action = e.attribute(QStringLiteral("action"));
            if (!action.isEmpty())
                names.insert(action);
        }
        collectActionNames(e.firstChildElement(), names);
    }
}

} // namespace

YVQMainMenu::YVQMainMenu(YVQMainActionManager *actions, QWidget *parent)
    : QMenu(parent)
    , m_actions(actions)
{}

bool YVQMainMenu::loadMenu(const QString &text)
{
    QDomDocument doc;
    const QDomElement root = menuRoot(text, doc);
    if (root.isNull())
        return false;
    setObjectName(root.attribute(QStringLiteral("name")));
    // The root is no item, so its children land directly in this menu. A root without a name makes
    // the result false.
    return buildMenu(root, this);
}

bool YVQMainMenu::buildMenu(const QDomNode &node, QMenu *menu)
{
    // Siblings are walked here one after the other; only the nesting recurses.
    for (QDomElement e = node.toElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString name = e.attribute(QStringLiteral("name"));
        if (name.isEmpty())
            return false;
        const QString action = e.attribute(QStringLiteral("action"));
        QMenu *current = menu;
        if (isItem(e)) {
            if (e.hasChildNodes()) {
                current = menu->addMenu(e.attribute(QStringLiteral("caption")));
                current->setObjectName(name);
            } else if (isEntryType(e)) {
                if (YVQMainAction *known = m_actions ? m_actions->findAction(action) : nullptr)
                    menu->addAction(known);
                else
                    menu->addAction(e.attribute(QStringLiteral("caption")));
            }
        }
        // For an entry, current is still the list's own menu, so the line follows the entry just
        // added.
        if (!e.nextSiblingElement().isNull() && separatorAfter(action))
            current->addSeparator();
        // The result is dropped on purpose of the rule for names: in a nested list A, unnamed, C
        // only A is made, while the lists further out go on.
        buildMenu(e.firstChildElement(), current);
    }
    return true;
}

bool YVQMainMenu::installToMenuBar(QMenuBar *bar)
{
    if (!bar) {
        YVQMessageBox::critical(nullptr, QObject::tr("InstallToMenuBar"), QObject::tr("MenuBar为空。"),
                                QMessageBox::Ok);
        return false;
    }
    // addMenu makes each submenu a child of its menu, so the direct children are the top level
    // only. They stay owned by this object and leave the bar when it is deleted.
    for (QObject *child : children()) {
        QMenu *sub = qobject_cast<QMenu *>(child);
        if (sub && !sub->objectName().isEmpty())
            bar->addMenu(sub);
    }
    return true;
}

QSet<QString> YVQMainMenu::actionNames(const QString &text)
{
    QSet<QString> names;
    QDomDocument doc;
    const QDomElement root = menuRoot(text, doc);
    if (!root.isNull())
        collectActionNames(root, names);
    return names;
}
