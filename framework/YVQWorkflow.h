#ifndef YVQWORKFLOW_H
#define YVQWORKFLOW_H

#include "YVQRecordFamily.h"
#include "yvqtcore_global.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class QAbstractItemModel;
class YVQAppWinBase;
class YVQRecordDialog;

// The description of a status workflow: the statuses a record goes through and the commands that
// move it on, as a command strip (YVQWorkflowCommands) offers them for the selected row. The
// server decides every move (a "transition" route of the stand-in); the client only offers the
// commands that fit the row's status and sends what the user decided.
//
// Texts are source texts, translated where they are shown: a command's texts in the context of
// the class of the widget that carries the commands (the strip, the list) unless the workflow names
// a context, a dialog's texts in the context of the dialog's class.

// One status: its code (as the server stores it), caption (the legend's), colour (of its rows and
// its legend swatch) and whether a record in it is still open.
struct YVQStatusSpec
{
    YVQStatusSpec(const QString &code = QString(), const QString &caption = QString(),
                  const QColor &colour = QColor(), bool open = true)
        : code(code)
        , caption(caption)
        , colour(colour)
        , open(open)
    {}
    QString code;
    QString caption;
    QColor colour;
    bool open = true;
};

// The comment (or reason) a transition asks for in a small dialog of its own.
struct YVQCommentSpec
{
    QString caption; // the label, marked required
    QString initial; // the text the comment starts with, and a reset brings back
    QString statusTip;
    QString missing; // the warning when the comment is empty
    QString title;   // the dialog's title
    QString param = QStringLiteral("comment");
    int byteLimit = 0;    // UTF-8 bytes; 0: none
    bool trimmed = false; // blanks alone count as empty
    QSize size = QSize(400, 200);
};

// One command of the strip. A transition sends its request for the selected row (the row's key,
// its work item when asked, the fixed parameters and what its dialog holds), directly after an
// optional question, or from a dialog: the comment dialog, or a form the module makes. A command
// with `run` does what the module gives it instead (open a window, print).
struct YVQTransition
{
    enum Input { Direct, Comment, Form };

    QString name; // the toolbar's name of the action; its text when `text` is empty
    QString text;
    QString icon;      // an icon file of the installation's set ("submit.png"), as toolbars take it
    QString sysAction; // a system action ("YVQSYSACTION_PRINT") instead of text and icon
    QString right;     // the action's right name (its object name)
    bool separatorBefore = false;

    // Which rows it acts on: a row's status among `from` (any when empty) and not among `except`,
    // and `when` (when given) true. A command that needs no row is always enabled.
    bool needsRow = true;
    QStringList from;
    QStringList except;
    std::function<bool(const QVariantMap &row)> when;
    // Another text for rows of a status ("200004" -> "Improve").
    QMap<QString, QString> textByStatus;
    QString selectFirst; // the warning when no row is chosen
    QString to;          // the status the server moves the record to (empty: it stays)

    YVQRequestSpec request;
    QString keyParam; // the parameter of the row's key (empty: the workflow's key property)
    QMap<QString, QString> params;
    // Parameters read, when the command runs, from the list the commands follow: request parameter
    // -> the list's parameter (a value from upstream, such as the node chosen in a tree beside it).
    QMap<QString, QString> listParams;
    QString workItemParam; // the parameter the row's work item goes with (approvals); empty: none
    QString question;      // asked before sending (Direct: by the strip; else by the dialog)
    QString done;          // the information shown after success
    QString title;         // the dialog's title (Form: empty keeps the form's)

    Input input = Direct;
    YVQCommentSpec comment;
    // The dialog of a Form transition (or a module's own comment dialog), for the row, with the
    // owner window as owner and parent. Null: the command does nothing.
    std::function<YVQRecordDialog *(YVQAppWinBase *owner, const QVariantMap &row)> dialog;
    // A command that is no transition.
    std::function<void(const QVariantMap &row)> run;
};

struct YVQTCORE_EXPORT YVQWorkflow
{
    // Module of the requests that name none of their own.
    QString module;
    // The translation context of the commands' and statuses' texts; empty: the class of the widget
    // that shows them.
    QByteArray textContext;
    // Properties of a row: its key, status and work item (a list binds them).
    QString keyProperty;
    QString statusProperty;
    QString workItemProperty = QStringLiteral("workItemId");
    QList<YVQStatusSpec> statuses;
    QList<YVQTransition> transitions;

    const YVQStatusSpec *status(const QString &code) const;
    // The colour of a status; invalid for a code the workflow does not list.
    QColor colour(const QString &code) const;
    YVQTransition *transition(const QString &name);
    const YVQTransition *transition(const QString &name) const;
    // Gives every cell of a list model's rows its status's colour (the status read from the row's
    // bound values); rows of a status not listed stay as they are.
    void paintRows(QAbstractItemModel *model) const;
    // Whether a command may act on the row (see YVQTransition).
    bool allows(const YVQTransition &transition, const QVariantMap &row) const;

    QString moduleOf(const YVQRequestSpec &request) const
    {
        return request.module.isEmpty() ? module : request.module;
    }
};

#endif
