/*
 * Builds actions from names by looking them up in two fixed tables, one for the panes' own words
 * and one for the standard system actions. Both ways take their icons through installedIcon(),
 * which turns a bare file name into an icon of the installation. An unknown name is no error: the
 * action is still made, only without an icon.
 */
#include "YVQAction.h"

#include "YVQImagePath_p.h"

#include <QIcon>

YVQAction::YVQAction(QObject *parent)
    : QAction(parent)
{}

YVQAction::YVQAction(const QString &text, QObject *parent)
    : QAction(text, parent)
{}

YVQAction::YVQAction(const QIcon &icon, const QString &text, QObject *parent)
    : QAction(icon, text, parent)
{}

QString YVQAction::ownActionIcon(const QString &name)
{
    // The words panes use for their own actions, each with the icon of the set in res/images.
    static const QList<QPair<const char *, const char *>> icons = {
        {"COPY", "copy.png"},         {"OK", "ok.png"},           {"CONFIRM", "ok.png"},
        {"CONFIG", "config.png"},     {"CONFIGMENU", "config.png"}, {"CONFIGACTION", "config.png"},
        {"CONFIGREPORT", "config.png"}, {"ENABLED", "enabled.png"}, {"DISABLED", "disabled.png"},
        {"RESETPWD", "resetPwd.png"}, {"PSNDETAIL", "detail.png"}, {"DETAIL", "detail.png"},
        {"PREVIEW", "preview.png"},   {"TOTALTIME", "sumtime.png"}, {"SUBMIT", "submit.png"},
        {"APPROVE", "approved.png"},  {"REJECT", "reject.png"},   {"FILED", "filed.png"}};
    // The table's words are in capitals and the comparison is exact, so "Copy" finds copy.png only
    // through this conversion; a new entry must be in capitals too.
    const QString word = name.toUpper();
    for (const auto &icon : icons) {
        if (word == QLatin1String(icon.first))
            return QLatin1String(icon.second);
    }
    return QString();
}

YVQAction *YVQAction::createOwnAction(const QString &name, const QString &text, QObject *parent)
{
    // An empty file name means the word is unknown, and the action then gets its text alone.
    const QString icon = ownActionIcon(name);
    return icon.isEmpty() ? new YVQAction(text, parent)
                          : new YVQAction(YVQAction::installedIcon(icon), text, parent);
}

QIcon YVQAction::installedIcon(const QString &file)
{
    // An empty name or one ending in a slash, such as "images/", names no file and gives a null
    // icon.
    if (QFileInfo(file).fileName().isEmpty())
        return QIcon();
    return QIcon(yvqIconFile(file));
}

YVQAction *YVQAction::createSysAction(const QString &name, QObject *parent)
{
    struct SysAction
    {
        const char *name;
        const char *icon;
        const char *text;
    };
    // QT_TR_NOOP only marks the texts for translation; the table is built once, and tr() below
    // translates at each call, with the translator installed by then.
    static const SysAction actions[] = {
        {"YVQSYSACTION_ADD", "add.png", QT_TR_NOOP("Add")},
        {"YVQSYSACTION_EDIT", "edit.png", QT_TR_NOOP("Edit")},
        {"YVQSYSACTION_DEL", "del.png", QT_TR_NOOP("Delete")},
        {"YVQSYSACTION_SEARCH", "search.png", QT_TR_NOOP("Search")},
        {"YVQSYSACTION_RESET", "reset.png", QT_TR_NOOP("Reset")},
        {"YVQSYSACTION_PRINT", "print.png", QT_TR_NOOP("Print")},
        {"YVQSYSACTION_REFRESH", "refresh.png", QT_TR_NOOP("Refresh")},
        {"YVQSYSACTION_SAVE", "save.png", QT_TR_NOOP("Save")},
        {"YVQSYSACTION_CLOSE", "close.png", QT_TR_NOOP("Close")},
    };
    // Made before the search, so that a name without a match still returns an action, owned by the
    // parent.
    YVQAction *action = new YVQAction(parent);
    for (const SysAction &sys : actions) {
        // Letter case counts here, unlike in ownActionIcon(): "yvqsysaction_add" matches nothing.
        if (name == QLatin1String(sys.name)) {
            action->setIcon(installedIcon(QLatin1String(sys.icon)));
            action->setText(tr(sys.text));
            break;
        }
    }
    return action;
}
