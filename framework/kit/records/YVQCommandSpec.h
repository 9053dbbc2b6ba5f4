#ifndef YVQCOMMANDSPEC_H
#define YVQCOMMANDSPEC_H

#include <QList>
#include <QString>

#include <functional>

class YVQToolBar;

// A command of a dialog's toolbar (Save, Reset, Close) as the family shows it instead of the
// kit's own: under its own text (a source text, translated like the family's texts) and icon file
// of the installation's icon set (empty: its own icon), or left off the toolbar. What a command
// does stays the kit's: Save still saves under the text "OK".
struct YVQCommandSpec
{
    QString action;
    QString text;
    QString icon;
    bool dropped = false;

    static YVQCommandSpec shownAs(const QString &action, const QString &text, const QString &icon = QString())
    {
        return {action, text, icon, false};
    }
    static YVQCommandSpec without(const QString &action) { return {action, QString(), QString(), true}; }

    // Puts the commands on the toolbar, texts through `translate`.
    static void apply(YVQToolBar *toolBar, const QList<YVQCommandSpec> &commands,
                      const std::function<QString(const QString &)> &translate);
};

#endif
