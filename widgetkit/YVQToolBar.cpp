#include "YVQToolBar.h"

#include "YVQAction.h"
#include "YVQImagePath_p.h"

#include <QIcon>

YVQToolBar::YVQToolBar(QWidget *parent)
    : QToolBar(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setFloatable(true);
}

bool YVQToolBar::file(const QString &name, YVQAction *action)
{
    m_actions.insert(name, action);
    addAction(action);
    return true;
}

YVQAction *YVQToolBar::createAction(const QString &text, const QString &iconPath)
{
    return new YVQAction(YVQAction::installedIcon(iconPath), text, this);
}

bool YVQToolBar::addActionByName(const QString &name, YVQAction *action)
{
    if (!action || m_actions.contains(name))
        return false;
    return file(name, action);
}

bool YVQToolBar::addActionByName(const QString &name, YVQAction *action, const QString &objectName)
{
    if (!action || m_actions.contains(name))
        return false;
    action->setObjectName(objectName);
    return file(name, action);
}

bool YVQToolBar::addActionByName(const QString &name, const QString &text, const QString &iconPath)
{
    if (m_actions.contains(name))
        return false;
    return file(name, createAction(text, iconPath));
}

bool YVQToolBar::addActionByName(const QString &name, const QString &text, const QString &iconPath,
                                 const QString &objectName)
{
    if (m_actions.contains(name))
        return false;
    YVQAction *action = createAction(text, iconPath);
    action->setObjectName(objectName);
    return file(name, action);
}

bool YVQToolBar::removeActionByName(const QString &name)
{
    YVQAction *action = m_actions.take(name);
    if (!action)
        return false;
    removeAction(action);
    return true;
}

YVQAction *YVQToolBar::findActionByName(const QString &name) const
{
    return m_actions.value(name, nullptr);
}

bool YVQToolBar::connectActionByName(const QString &name, const char *signal, const QObject *receiver,
                                     const char *method, Qt::ConnectionType type)
{
    YVQAction *action = findActionByName(name);
    if (!action)
        return false;
    return bool(QObject::connect(action, signal, receiver, method, type));
}

void YVQToolBar::addSysActions(const QStringList &names)
{
    for (const QString &name : names)
        addActionByName(name, YVQAction::createSysAction(name, this));
}
