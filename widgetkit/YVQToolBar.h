#ifndef YVQTOOLBAR_H
#define YVQTOOLBAR_H

#include "yvqtgui_global.h"

#include <QMap>
#include <QToolBar>

class YVQAction;

// A toolbar that files its actions under names, so code can add, remove, find and wire them by
// name. The name is a lookup key of this toolbar only; the overloads that take an objectName also
// set the action's object name, which the framework reads as the action's right name.
class YVQTGUI_EXPORT YVQToolBar : public QToolBar
{
    Q_OBJECT
public:
    explicit YVQToolBar(QWidget *parent = nullptr);

    // Each returns false and changes nothing when the action is null or the name is taken.
    bool addActionByName(const QString &name, YVQAction *action);
    bool addActionByName(const QString &name, YVQAction *action, const QString &objectName);
    // These create the action (parent the toolbar) with the icon of the installation's set of that
    // file name (YVQAction::installedIcon()).
    bool addActionByName(const QString &name, const QString &text, const QString &iconPath);
    bool addActionByName(const QString &name, const QString &text, const QString &iconPath,
                         const QString &objectName);
    // Takes the action off the toolbar; the action object itself stays alive.
    bool removeActionByName(const QString &name);
    YVQAction *findActionByName(const QString &name) const;
    bool connectActionByName(const QString &name, const char *signal, const QObject *receiver,
                             const char *method, Qt::ConnectionType type = Qt::AutoConnection);

protected:
    // Creates each named system action (parent this toolbar) and files it under its name.
    void addSysActions(const QStringList &names);

private:
    bool file(const QString &name, YVQAction *action);
    YVQAction *createAction(const QString &text, const QString &iconPath);

    QMap<QString, YVQAction *> m_actions;
};

#endif
