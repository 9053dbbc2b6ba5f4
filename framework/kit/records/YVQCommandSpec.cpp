/*
 * Adjusts the actions a toolbar already has from a list of commands, in list order: one is taken
 * off, another gets a new text or icon.
 */
#include "YVQCommandSpec.h"
#include "YVQRecordFamily.h"

#include "YVQAction.h"
#include "YVQToolBar.h"

void YVQCommandSpec::apply(YVQToolBar *toolBar, const QList<YVQCommandSpec> &commands,
                           const std::function<QString(const QString &)> &translate)
{
    if (!toolBar)
        return;
    for (const YVQCommandSpec &command : commands) {
        if (command.dropped) {
            toolBar->removeActionByName(command.action);
            continue;
        }
        YVQAction *action = toolBar->findActionByName(command.action);
        if (!action)
            continue;
        // An empty text or icon leaves the action's own; with no translate function the source
        // text is shown untranslated.
        if (!command.text.isEmpty())
            action->setText(translate ? translate(command.text) : command.text);
        if (!command.icon.isEmpty())
            action->setIcon(YVQAction::installedIcon(command.icon));
    }
}
