/*
 * Files actions under names and switches the buttons between icons with texts and icons alone as
 * the width allows. The public overloads check the name and end in file(), which keeps the map and
 * the bar in step. A resize or a change of actions leads to fitButtons(), which compares the bar's
 * width with widthWithTexts().
 */
#include "YVQToolBar.h"

#include "YVQAction.h"
#include "YVQImagePath_p.h"

#include <QIcon>
#include <QLayout>
#include <QResizeEvent>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

YVQToolBar::YVQToolBar(QWidget *parent)
    : QToolBar(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setFloatable(true);
}

void YVQToolBar::resizeEvent(QResizeEvent *event)
{
    // The base class goes first, so that the buttons are judged after it has handled the new size.
    QToolBar::resizeEvent(event);
    fitButtons();
}

void YVQToolBar::actionEvent(QActionEvent *event)
{
    QToolBar::actionEvent(event);
    // The buttons follow their actions once the layout has taken the change.
    QTimer::singleShot(0, this, &YVQToolBar::fitButtons);
}

// The width the bar needs with texts shown, whichever style it has now. With texts on, that is the
// size hint itself; with icons alone it is estimated: a hint of 100 and two texts of 40 and 30
// give 100 + 46 + 36 = 182.
int YVQToolBar::widthWithTexts() const
{
    int width = sizeHint().width();
    if (toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
        return width;
    // Icons alone: each button with an icon would grow by its text and the gap before it.
    for (QAction *action : actions()) {
        auto *button = qobject_cast<QToolButton *>(widgetForAction(action));
        if (button && action->isVisible() && !action->icon().isNull() && !action->text().isEmpty())
            width += button->fontMetrics().horizontalAdvance(action->iconText()) + 6;
    }
    return width;
}

void YVQToolBar::fitButtons()
{
    // A vertical or hidden bar keeps the style it has.
    if (orientation() != Qt::Horizontal || !isVisible())
        return;
    // Buttons without texts (a paging bar's) have nothing to show beside their icons.
    const auto actionList = actions();
    const bool texts = std::any_of(actionList.cbegin(), actionList.cend(), [](const QAction *action) {
        return action->isVisible() && !action->icon().isNull() && !action->text().isEmpty();
    });
    if (!texts) {
        if (toolButtonStyle() != Qt::ToolButtonIconOnly)
            setToolButtonStyle(Qt::ToolButtonIconOnly);
        return;
    }
    // Back to texts only with a little room to spare, so that a width near the edge does not
    // switch to and fro.
    const int spare = toolButtonStyle() == Qt::ToolButtonIconOnly ? 8 : 0;
    const Qt::ToolButtonStyle style =
        width() < widthWithTexts() + spare ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon;
    if (style != toolButtonStyle())
        setToolButtonStyle(style);
}

// Callers check the name first: insert() would replace an entry already there, while its action
// stayed on the bar without a name.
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
    // Checked before the action is created, so that a refused call leaves no unused child on the
    // toolbar.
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
    // take() also frees the name for another action, and gives null for a name not on file.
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

// signal and method are the strings of Qt's SIGNAL() and SLOT() macros, matched at run time. False
// means an unknown name or a connection Qt refused.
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
    // The order of the names is the order of the buttons.
    for (const QString &name : names)
        addActionByName(name, YVQAction::createSysAction(name, this));
}
