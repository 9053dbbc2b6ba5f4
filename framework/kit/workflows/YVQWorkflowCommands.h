#ifndef YVQWORKFLOWCOMMANDS_H
#define YVQWORKFLOWCOMMANDS_H

#include "YVQWorkflow.h"
#include "yvqtcore_global.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

class QWidget;
class YVQAppWinBase;
class YVQPaneRequest;
class YVQRecordDialog;
class YVQRecordListPane;
class YVQReply;
class YVQToolBar;

// The commands of a workflow on a toolbar (a command strip's or a list's), following the row the
// user has chosen; a status may give a command another text. The commands stay enabled (the
// rights hide those the user may not use).
//
// Triggered, a command that needs a row warns without one (its selectFirst text), and one whose
// refusals the row meets warns with the refusal's message; then nothing is asked, opened or sent.
// Otherwise one with `run` runs it; a transition opens its dialog (registered with the owner
// window, not modal) or, when it is direct, asks its question and sends its request through the
// owner window. A transition that the server accepted says so (its `done` text) and is reported
// with transitionDone; a refusal of the server shows its return record and changes nothing.
//
// A command whose action the toolbar holds already (named in a family's toolbar) takes that action
// where it stands, with its right and icon; the others are added.
//
// The host is the widget the commands belong to: message boxes open over it. The class `texts`
// (the host's, given as its staticMetaObject since the host may not be whole yet) names the log
// lines, and its context translates the commands' texts where the workflow names none; they are
// translated again when the host's language changes.
class YVQTCORE_EXPORT YVQWorkflowCommands : public QObject
{
    Q_OBJECT
public:
    YVQWorkflowCommands(const QMetaObject &texts, const YVQWorkflow &workflow, YVQAppWinBase *owner,
                        YVQToolBar *toolBar, QWidget *host);
    ~YVQWorkflowCommands() override;

    const YVQWorkflow &workflow() const;
    // The row the commands act on: the followed list's current row (empty while the list has
    // none, whatever it announced before), else the row last set (empty before the first).
    QVariantMap row() const;
    // Follows the list's current row, and reads the list again after a transition, the moved
    // record's row chosen again where the list still holds it.
    void follow(YVQRecordListPane *list);

public slots:
    // The row announced (of commands that follow no list); texts and greying follow it.
    void setRow(const QVariantMap &announced);
    // What the command's action does. False, with an error in the log, when the workflow has no
    // command of that name.
    bool trigger(const QString &name);
    // The transition of the command for the current row (a command's `run` may end in it); its
    // refusals hold here too. False as trigger() is.
    bool start(const QString &name);
    // An answer of the owner window: the commands take the one to their own pending request.
    void reply(QString requestId, YVQReply *reply);

signals:
    // The server moved the record of the key (to the transition's status).
    void transitionDone(QString key, QString to);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString text(const QString &source) const;
    void retranslate();
    // Warns and answers true when the command may not act on the current row.
    bool refused(const YVQTransition &transition);
    void warn(const QString &message, const QString &detail);
    void go(const YVQTransition &transition);
    void showDialog(YVQRecordDialog *dialog, const QString &to);

    class Private;
    Private *d;
};

#endif
