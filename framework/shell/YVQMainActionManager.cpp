/*
 * Turns the elements of an enciphered XML file into menu actions and opens a module window when
 * one is triggered. Reading fills a list, from which the destructor deletes the actions, and a
 * name map for lookups; a handler on each action's destruction keeps both free of dead pointers. A
 * trigger reaches the slot, which passes the sending action to executeAction, the method other
 * code can also call directly. That method finds the application by the action's module and hands
 * it the function key and parameter.
 */
#include "YVQMainActionManager.h"
#include "YVQInputLimits.h"

#include "YVQApp.h"
#include "YVQBorrow.h"
#include "YVQConfigCipher.h"
#include "YVQMainAction.h"
#include "YVQMainMenuText_p.h"
#include "YVQMainWindow.h"
#include "YVQWorkbench.h"

#include "YVQInstallRoot.h"
#include "YVQMessageBox.h"

#include <QDomDocument>
#include <QFileInfo>
#include <QIcon>
#include <QKeySequence>

namespace {

// Image names are usually bare file names of the installation's image folder.
QIcon iconFor(const QString &image)
{
    if (image.isEmpty())
        return QIcon();
    // A relative name that exists from the current directory is used as it stands; otherwise the
    // installation's image folder is tried, and when that fails too the name still goes to QIcon
    // unchanged.
    if (QFileInfo(image).isRelative() && !QFileInfo::exists(image)) {
        const QString installed = YVQInstallRoot::filePath(QStringLiteral("res/images/") + image);
        if (QFileInfo::exists(installed))
            return QIcon(installed);
    }
    return QIcon(image);
}

} // namespace

YVQMainActionManager::YVQMainActionManager(QWidget *mainWindow)
    : QObject(nullptr)
    , m_mainWindow(mainWindow)
{}

YVQMainActionManager::~YVQMainActionManager()
{
    // Each deletion emits destroyed, whose handler edits both members. Working on a copy, with the
    // members already emptied, keeps the list from changing while it is walked.
    const QList<YVQMainAction *> actions = m_actions;
    m_actions.clear();
    m_byName.clear();
    qDeleteAll(actions);
}

bool YVQMainActionManager::readActionFile(const QString &path)
{
    const QByteArray plain = YVQConfigCipher::readFile(path);
    QDomDocument doc;
    // The order matters: the limits are checked on the raw bytes before the XML parser sees them.
    if (plain.isEmpty() || !YVQInputLimits::checkXml(plain, path) || !doc.setContent(plain, true)) {
        qWarning("YVQMainActionManager: could not read the action file %s.", qUtf8Printable(path));
        YVQMessageBox::warning(nullptr, tr("Warning"),
                               tr("Could not read or find the contents document.Please contractthe "
                                  "administrator because you  maybe have not authority."),
                               QMessageBox::Ok);
        return false;
    }
    const QDomElement root = doc.documentElement();
    if (!YVQMainMenuText::isWord(root.tagName(), "actions"))
        return false;

    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (!YVQMainMenuText::isWord(e.tagName(), "action"))
            continue;
        const QString name = e.attribute(QStringLiteral("name"));
        YVQMainAction *action = new YVQMainAction(name, e.attribute(QStringLiteral("caption")), m_mainWindow);
        action->setObjectName(name);
        action->setToolTip(e.attribute(QStringLiteral("tip")));
        action->setIcon(iconFor(e.attribute(QStringLiteral("image"))));
        action->setModule(e.attribute(QStringLiteral("module")));
        action->setFunc(e.attribute(QStringLiteral("func")));
        action->setParam(e.attribute(QStringLiteral("param")));
        action->setShortcut(
            QKeySequence::fromString(e.attribute(QStringLiteral("shortcut")), QKeySequence::PortableText));
        // An absent attribute reads as empty, so visible and enabled default to yes while
        // checkable and checked default to no. For example visible="no" still shows the action, as
        // only "false" hides it.
        action->setVisible(!YVQMainMenuText::isWord(e.attribute(QStringLiteral("visible")), "false"));
        action->setEnabled(!YVQMainMenuText::isWord(e.attribute(QStringLiteral("enabled")), "false"));
        action->setCheckable(YVQMainMenuText::isWord(e.attribute(QStringLiteral("checkable")), "true"));
        action->setChecked(YVQMainMenuText::isWord(e.attribute(QStringLiteral("checked")), "true"));
        connect(action, &QAction::triggered, this, &YVQMainActionManager::sltExecute);
        m_actions.append(action);
        // A repeated name replaces the earlier action in the map, but both stay in the list.
        m_byName.insert(name, action);
        // The map is searched by pointer, not by name: with two actions named X the map holds the
        // second, and the end of the first must leave that entry alone.
        connect(action, &QObject::destroyed, this, [this, action] {
            m_actions.removeAll(action);
            for (auto it = m_byName.begin(); it != m_byName.end();) {
                if (it.value() == action)
                    it = m_byName.erase(it);
                else
                    ++it;
            }
        });
    }
    return true;
}

YVQMainAction *YVQMainActionManager::findAction(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    return m_byName.value(name);
}

QList<YVQMainAction *> YVQMainActionManager::actions() const
{
    return m_actions;
}

void YVQMainActionManager::executeAction(YVQMainAction *action)
{
    YVQWorkbench *wb = YVQWorkbench::instance();
    if (!action || !wb)
        return;
    if (action->getModule().isEmpty() || action->getFunc().isEmpty()) {
        YVQMessageBox::warning(wb->mainWin(), tr("Waring"), tr("Current version not support."),
                               QMessageBox::Ok);
        return;
    }
    YVQApp *app = wb->findAppByKey(action->getModule());
    if (!app) {
        // A module this installation does not have: say so rather than do nothing.
        qWarning("YVQMainActionManager: %s is not loaded; %s not opened.",
                 qUtf8Printable(action->getModule()), qUtf8Printable(action->getFunc()));
        YVQBorrow::tellNotInstalled(wb->mainWin(), action->text());
        return;
    }
    QVariantMap arg;
    arg.insert(QStringLiteral("function"), action->getFunc());
    arg.insert(QStringLiteral("param"), action->getParam());
    app->externalCall(QStringLiteral("YVQCORE_OpenAppWin"), arg);
}

void YVQMainActionManager::sltExecute()
{
    // Called other than through a signal, sender() is null, and executeAction then returns at
    // once.
    executeAction(qobject_cast<YVQMainAction *>(sender()));
}
