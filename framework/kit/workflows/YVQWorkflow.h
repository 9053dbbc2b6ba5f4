#ifndef YVQWORKFLOW_H
#define YVQWORKFLOW_H

#include "YVQRefusal.h"
#include "YVQRequestSpec.h"
#include "yvqtcore_global.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

struct YVQRecordFamily;
class QAbstractItemModel;
class YVQAppWinBase;
class YVQRecordDialog;
class YVQTransitionDialog;

// The description of a status workflow: the statuses a record goes through and the commands that
// move it on, as a command strip (YVQWorkflowCommands) offers them for the selected row. The
// server decides every move (a "transition" route of the stand-in, which declares the same
// refusals); the client refuses, with the message its declaration gives, what the row's status
// does not allow, and sends what the user decided.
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
    QString missing;       // the warning when the comment is empty
    QString missingDetail; // its detail line (empty: the warning again)
    QString title;         // the dialog's title
    QString param = QStringLiteral("comment");
    // The record's stored comment, read by the row's key before the dialog is ready: the first
    // record of the answer holds it under `param`, and the dialog starts with it (and a reset
    // brings it back) in place of `initial` when it is not empty. Empty: nothing is read.
    YVQRequestSpec stored;
    int byteLimit = 0;    // UTF-8 bytes; 0: none
    bool trimmed = false; // blanks alone count as empty
    QSize size = QSize(400, 200);
};

// One command of the strip. A transition sends its request for the selected row (the row's key,
// its work item when asked, the fixed parameters and what its dialog holds), directly after an
// optional question, or from a dialog: the comment dialog, or a form the module makes. A command
// with `run` does what the module gives it instead (open a window, print).
//
// Commands stay enabled: one that needs a row warns with `selectFirst` while none is chosen, and
// its refusals (refusedIn(), onlyWhile(), refusedWhere(), needs(); see YVQRefusal) warn with their
// messages for a row in a status (or state) the command does not act on. Either way nothing is
// asked, opened or sent. A status no refusal names is the server's to judge.
struct YVQTransition : YVQRefusing<YVQTransition>
{
    enum Input { Direct, Comment, Form };

    QString name; // the toolbar's name of the action; its text when `text` is empty
    QString text;
    QString icon;      // an icon file of the installation's set ("submit.png"), as toolbars take it
    QString sysAction; // a system action ("YVQSYSACTION_PRINT") instead of text and icon
    QString right;     // the action's right name (its object name)
    bool separatorBefore = false;

    bool needsRow = true;
    // Where a Part greys the command instead of refusing it: disabled while a refusal holds for
    // the row, enabled again when none does (and while no row is chosen).
    bool greys = false;
    // Another text for rows of a status ("200004" -> "Improve").
    QMap<QString, QString> textByStatus;
    QString selectFirst; // the warning when no row is chosen
    QString selectFirstDetail; // its detail (empty: selectFirst)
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
    QString doneDetail;    // its detail (empty: done)
    QString title;         // the dialog's title (Form: empty keeps the form's)

    Input input = Direct;
    YVQCommentSpec comment;
    // The dialog of a Form transition (or a module's own comment dialog), for the row, with the
    // owner window as owner and parent. Null: the command does nothing.
    std::function<YVQRecordDialog *(YVQAppWinBase *owner, const QVariantMap &row)> dialog;
    // The comment dialog's class, where a thin class of the module's stands for the kit's (its
    // Part names it): made with the owner window, the transition as it runs for the row, the row's
    // key and work item. Empty: YVQTransitionDialog itself.
    std::function<YVQTransitionDialog *(YVQAppWinBase *owner, const YVQTransition &transition,
                                        const QString &key, const QString &workItem)>
        commentDialog;
    // A command that is no transition.
    std::function<void(const QVariantMap &row)> run;

    YVQTransition &greying()
    {
        greys = true;
        return *this;
    }
    // The comment dialog is a Dialog (a YVQTransitionDialog with the comment constructor's
    // arguments).
    template<class Dialog> YVQTransition &commentIn()
    {
        commentDialog = [](YVQAppWinBase *owner, const YVQTransition &t, const QString &key,
                           const QString &workItem) -> YVQTransitionDialog * {
            return new Dialog(owner, owner, t, key, workItem);
        };
        return *this;
    }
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
    // The command of that name, asked for by someone who counts on it being there (a forward, a
    // strip): null, with an error in the log naming the asker, when the workflow has none.
    YVQTransition *command(const QString &name, const char *asker);
    const YVQTransition *command(const QString &name, const char *asker) const;
    // Gives the named command the work it does (a command that is no transition); false, with the
    // error in the log, when the workflow has no such command.
    bool runs(const QString &name, std::function<void(const QVariantMap &row)> run);
    // Gives every cell of a record model's rows its status's colour (the status read from the row's
    // bound values), as a role the cells answer when a view paints them (YVQDtoModel::setRowRole):
    // rows of a status not listed stay as they are, rows nobody shows cost nothing.
    void paintRows(QAbstractItemModel *model) const;
    // The refusal a command meets for the row and the values of the list it stands on (null: it
    // may go on); listValue may be empty.
    const YVQRefusal *refusal(const YVQTransition &transition, const QVariantMap &row,
                              const std::function<QString(const QString &)> &listValue = {}) const;
    // The caption of a status (source text), or the code itself for a status not listed.
    QString caption(const QString &code) const;

    QString moduleOf(const YVQRequestSpec &request) const
    {
        return request.module.isEmpty() ? module : request.module;
    }
};

#endif
