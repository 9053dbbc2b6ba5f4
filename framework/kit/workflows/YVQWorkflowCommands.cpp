/*
 * Puts a workflow's transitions on a toolbar and carries a chosen one through from click to
 * answer. The constructor ties the actions to trigger(), which looks the command up, lets
 * refused() object, and then calls the command's own run or go(). From go() two paths lead to
 * transitionDone: a dialog that reports through updatedSignal, or a request sent directly, whose
 * name and key stay pending until reply() recognises the answer. The current row, taken from the
 * followed list when there is one, decides texts, greying and refusals alike.
 */
#include "YVQWorkflowCommands.h"

#include "YVQAppWinBase.h"
#include "YVQPaneRequest.h"
#include "YVQRecordFamily.h"
#include "YVQRecordListPane.h"
#include "YVQReply.h"
#include "YVQTransitionDialog.h"

#include "YVQAction.h"
#include "YVQMessageBox.h"
#include "YVQToolBar.h"

#include <YVQDtoRtn.h>

#include <QCoreApplication>
#include <QEvent>

class YVQWorkflowCommands::Private
{
public:
    YVQWorkflow workflow;
    QPointer<YVQAppWinBase> owner;
    YVQToolBar *toolBar = nullptr;
    QWidget *host = nullptr;
    YVQPaneRequest *requests = nullptr;
    QVariantMap row;
    // The list the commands follow; its parameters feed a transition's listParams.
    QPointer<YVQRecordListPane> list;
    // The direct transition whose answer is awaited, and the record it moves.
    QString pending;
    // Kept from the moment of sending, since the user may choose another row before the answer
    // comes.
    QString pendingKey;
    // Points into the meta-object of the class given as texts and is not copied; command lookups
    // receive it along with the name.
    const char *hostClass = nullptr;
    QByteArray textContext;

    // The transition with its request's module and key parameter filled in.
    YVQTransition resolved(const YVQTransition &t) const
    {
        YVQTransition r = t;
        r.request.module = workflow.moduleOf(t.request);
        // With a key property orderNo and no key parameter of its own, the transition sends the
        // key as orderNo.
        if (r.keyParam.isEmpty())
            r.keyParam = workflow.keyProperty;
        // List values go in over the fixed parameters, so one replaces a fixed value of the same
        // name. Without a list the parameter is still present, with an empty value.
        for (auto it = t.listParams.cbegin(); it != t.listParams.cend(); ++it)
            r.params.insert(it.key(), list ? list->listParam(it.value()) : QString());
        return r;
    }
};

YVQWorkflowCommands::YVQWorkflowCommands(const QMetaObject &texts, const YVQWorkflow &workflow,
                                         YVQAppWinBase *owner, YVQToolBar *toolBar, QWidget *host)
    : QObject(host)
    , d(new Private)
{
    d->hostClass = texts.className();
    d->textContext = workflow.textContext.isEmpty() ? QByteArray(d->hostClass) : workflow.textContext;
    d->workflow = workflow;
    d->owner = owner;
    d->toolBar = toolBar;
    d->host = host;
    d->requests = new YVQPaneRequest(host, owner);
    for (const YVQTransition &t : std::as_const(d->workflow.transitions)) {
        // A command the toolbar names already (a family's own action) takes that action: its
        // place, right and icon.
        if (YVQAction *own = toolBar->findActionByName(t.name)) {
            // The handler holds a copy of the name, not the loop's reference, and trigger() looks
            // the transition up anew at every click.
            const QString name = t.name;
            connect(own, &QAction::triggered, this, [this, name] { trigger(name); });
            continue;
        }
        if (t.separatorBefore)
            toolBar->addSeparator();
        if (!t.sysAction.isEmpty()) {
            YVQAction *action = YVQAction::createSysAction(t.sysAction, toolBar);
            if (t.right.isEmpty())
                toolBar->addActionByName(t.name, action);
            else
                toolBar->addActionByName(t.name, action, t.right);
        } else if (t.right.isEmpty()) {
            // The text stays empty here because retranslate() fills it once all commands are on
            // the toolbar.
            toolBar->addActionByName(t.name, QString(), t.icon);
        } else {
            toolBar->addActionByName(t.name, QString(), t.icon, t.right);
        }
        if (YVQAction *action = toolBar->findActionByName(t.name)) {
            const QString name = t.name;
            connect(action, &QAction::triggered, this, [this, name] { trigger(name); });
        }
    }
    // Must come after the loop, as it finds the actions by name on the toolbar.
    retranslate();
    host->installEventFilter(this);
    if (owner)
        connect(owner, &YVQAppWinBase::requestEnd, this, &YVQWorkflowCommands::reply);
}

YVQWorkflowCommands::~YVQWorkflowCommands()
{
    // Only the holder goes: its pointers to the toolbar, the host and the request helper are plain
    // ones, so those objects are not deleted with it.
    delete d;
}

const YVQWorkflow &YVQWorkflowCommands::workflow() const
{
    return d->workflow;
}

QVariantMap YVQWorkflowCommands::row() const
{
    // A list's commands act on the row the list holds now: an emptied list has none, whatever it
    // told before or the panes below still show.
    if (d->list)
        return d->list->getCurrentRowData();
    return d->row;
}

void YVQWorkflowCommands::follow(YVQRecordListPane *list)
{
    d->list = list;
    connect(list, &YVQRecordListPane::rowSelected, this, &YVQWorkflowCommands::setRow);
    // The list is the context of this connection, so Qt drops it when the list is destroyed and
    // the captured pointer is not used afterwards.
    connect(this, &YVQWorkflowCommands::transitionDone, list,
            [list](const QString &key) { list->reloadSelecting(key, YVQRecordDialog::EditMode); });
}

QString YVQWorkflowCommands::text(const QString &source) const
{
    // An empty source is not looked up but stays empty; refused() relies on this to notice a
    // refusal that has no message.
    if (source.isEmpty())
        return QString();
    return QCoreApplication::translate(d->textContext.constData(), source.toUtf8().constData());
}

bool YVQWorkflowCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == d->host && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}

void YVQWorkflowCommands::retranslate()
{
    const QString status = row().value(d->workflow.statusProperty).toString();
    for (const YVQTransition &t : std::as_const(d->workflow.transitions)) {
        YVQAction *action = d->toolBar->findActionByName(t.name);
        // A system action keeps the text it came with. Other actions, including those the toolbar
        // held before, take theirs from the workflow.
        if (!action || !t.sysAction.isEmpty())
            continue;
        // If status 20 maps to Resubmit and the text is Submit, a row in status 20 shows Resubmit
        // and other rows show Submit; with no text either, the name is shown.
        const QString source = t.textByStatus.value(status, t.text.isEmpty() ? t.name : t.text);
        action->setText(text(source));
    }
}

void YVQWorkflowCommands::setRow(const QVariantMap &announced)
{
    d->row = announced;
    // Asked for again instead of using the announced row, because a followed list's own current
    // row takes precedence.
    const QVariantMap row = this->row();
    const bool chosen = !row.value(d->workflow.keyProperty).toString().isEmpty();
    QPointer<YVQRecordListPane> list = d->list;
    for (const YVQTransition &t : std::as_const(d->workflow.transitions)) {
        if (!t.greys)
            continue;
        // Without a chosen row the command stays enabled, so that a click can still reach
        // refused() and its select-first warning.
        if (YVQAction *action = d->toolBar->findActionByName(t.name))
            action->setEnabled(!chosen || !d->workflow.refusal(t, row, [list](const QString &name) {
                return list ? list->listValue(name) : QString();
            }));
    }
    retranslate();
}

bool YVQWorkflowCommands::refused(const YVQTransition &t)
{
    QPointer<YVQRecordListPane> list = d->list;
    // What must be chosen first is asked before the row (see YVQRefusing::needs).
    if (const YVQRefusal *missing = yvqMissingChoice(
            t.refusals, [list](const QString &name) { return list ? list->listValue(name) : QString(); })) {
        warn(text(missing->message), text(missing->detail.isEmpty() ? missing->message : missing->detail));
        return true;
    }
    const QVariantMap row = this->row();
    // Comes before the workflow's refusals, so that a command needing a row is not judged against
    // an empty one.
    if (t.needsRow && row.value(d->workflow.keyProperty).toString().isEmpty()) {
        warn(text(t.selectFirst), text(t.selectFirstDetail.isEmpty() ? t.selectFirst : t.selectFirstDetail));
        return true;
    }
    const YVQRefusal *refusal = d->workflow.refusal(
        t, row, [list](const QString &name) { return list ? list->listValue(name) : QString(); });
    if (!refusal)
        return false;
    QString message = text(refusal->message);
    // A refusal without a message is explained by the row's status: a caption Closed gives: This
    // cannot be done while the status is "Closed".
    if (message.isEmpty()) {
        const QString status = row.value(d->workflow.statusProperty).toString();
        message = tr("This cannot be done while the status is \"%1\".").arg(text(d->workflow.caption(status)));
    }
    warn(message, refusal->detail.isEmpty() ? message : text(refusal->detail));
    return true;
}

void YVQWorkflowCommands::warn(const QString &message, const QString &detail)
{
    YVQMessageBox::show(d->host, tr("Warning"), message, detail, QMessageBox::Warning, QMessageBox::Ok,
                        QMessageBox::Ok);
}

bool YVQWorkflowCommands::trigger(const QString &name)
{
    const YVQTransition *t = d->workflow.command(name, d->hostClass);
    if (!t)
        return false;
    // A refused command still answers true, because the result only tells whether the command
    // exists.
    if (refused(*t))
        return true;
    // This calls go() and not start(), since the refusals have just been checked and would
    // otherwise be checked twice.
    if (t->run)
        t->run(row());
    else
        go(*t);
    return true;
}

bool YVQWorkflowCommands::start(const QString &name)
{
    const YVQTransition *t = d->workflow.command(name, d->hostClass);
    if (!t)
        return false;
    if (!refused(*t))
        go(*t);
    return true;
}

void YVQWorkflowCommands::go(const YVQTransition &found)
{
    if (!d->owner)
        return;
    const YVQTransition t = d->resolved(found);
    const QVariantMap row = this->row();
    const QString key = row.value(d->workflow.keyProperty).toString();
    const QString workItem = row.value(d->workflow.workItemProperty).toString();
    if (t.input != YVQTransition::Direct) {
        // The transition's own dialog comes first. If it yields none, only a Comment transition
        // falls back to a comment dialog; for other inputs showDialog() gets null and does
        // nothing.
        YVQRecordDialog *dialog = t.dialog ? t.dialog(d->owner, row) : nullptr;
        if (!dialog && t.input == YVQTransition::Comment)
            dialog = t.commentDialog ? t.commentDialog(d->owner, t, key, workItem)
                                     : new YVQTransitionDialog(YVQTransitionDialog::staticMetaObject,
                                                               d->owner, d->owner, t, key, workItem);
        showDialog(dialog, t.to);
        return;
    }
    if (!t.question.isEmpty() &&
        YVQMessageBox::question(d->host, tr("Confirm"), text(t.question), QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::Yes) != QMessageBox::Yes)
        return;
    // The order settles name clashes: the record's key replaces a parameter of the same name, and
    // the work item replaces either.
    QMap<QString, QString> params = t.params;
    params.insert(t.keyParam, key);
    if (!t.workItemParam.isEmpty())
        params.insert(t.workItemParam, workItem);
    // The transition becomes pending only if the request was sent; otherwise the previous pending
    // state stays as it was.
    if (d->requests->send(t.request, t.request.module, params, YVQPaneRequest::Once)) {
        d->pending = t.name;
        d->pendingKey = key;
    }
}

void YVQWorkflowCommands::showDialog(YVQRecordDialog *dialog, const QString &to)
{
    if (!dialog)
        return;
    d->owner->addChildWin(dialog);
    // Not modal: several may be open while the list stays usable.
    dialog->setWindowModality(Qt::NonModal);
    // The target status is captured by value because the dialog outlives the resolved transition
    // in go(). This path does not touch the pending fields or reply().
    connect(dialog, &YVQRecordDialog::updatedSignal, this,
            [this, to](const QString &key) { emit transitionDone(key, to); });
    dialog->show();
}

void YVQWorkflowCommands::reply(QString requestId, YVQReply *reply)
{
    const YVQTransition *t = d->workflow.transition(d->pending);
    // accept() stands last, so it is asked only about an answer whose id matches the pending
    // transition's request.
    if (!reply || !t || requestId != t->request.id || !d->requests->accept(requestId, reply))
        return;
    // Cleared for success and failure alike. The transition pointer stays valid, as it refers to
    // the workflow and not to this name.
    d->pending.clear();
    if (reply->rtnStatus() != YVQReplySuccess) {
        // Stands in when the answer carries no return record, so the message box has one to show.
        YVQDtoRtn empty;
        YVQMessageBox::show(d->host, reply->rtn() ? reply->rtn() : &empty, QMessageBox::Warning,
                            QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    if (!t->done.isEmpty()) {
        const QString done = text(t->done);
        const QString detail = t->doneDetail.isEmpty() ? done : text(t->doneDetail);
        YVQMessageBox::show(d->host, tr("Information"), done, detail, QMessageBox::Information, QMessageBox::Ok,
                            QMessageBox::Ok);
    }
    emit transitionDone(d->pendingKey, t->to);
}
