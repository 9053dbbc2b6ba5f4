#ifndef YVQACTION_H
#define YVQACTION_H

#include "yvqtgui_global.h"

#include <QAction>

// An action of the system. createSysAction builds the standard actions by name:
// "YVQSYSACTION_ADD", "_EDIT", "_DEL", "_SEARCH", "_RESET", "_PRINT", "_REFRESH", "_SAVE" and
// "_CLOSE", each with its icon from res/images and its translated text.
class YVQTGUI_EXPORT YVQAction : public QAction
{
    Q_OBJECT
public:
    explicit YVQAction(QObject *parent = nullptr);
    YVQAction(const QString &text, QObject *parent);
    YVQAction(const QIcon &icon, const QString &text, QObject *parent);

    // Never null; an unknown name gives an action without icon or text.
    static YVQAction *createSysAction(const QString &name, QObject *parent);
    // An action a pane names itself, with the text given and the icon of the name where the kit
    // knows one ("COPY", "CONFIG", "ENABLED", "PREVIEW" ...; letter case aside).
    static YVQAction *createOwnAction(const QString &name, const QString &text, QObject *parent);
    // The icon file (of the installation's set, "copy.png") of such a name; empty when none.
    static QString ownActionIcon(const QString &name);
    // The icon of the installation's set with that file name ("submit.png"), found under the
    // installation root whatever the working folder; folders before the name are ignored.
    static QIcon installedIcon(const QString &file);
};

#endif
