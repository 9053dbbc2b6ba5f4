#ifndef YVQDECISION_H
#define YVQDECISION_H

#include "YVQWorkflow.h"

// A command of a workflow by its named parts (YVQTransition). By default a decision on a record
// that waits for the user (approve, reject, a check with its idea): a transition taken in the kit's
// comment dialog (YVQTransitionDialog), whose save asks the question and sends the request with the
// record's key, the decision's flag, the comment and the work item the user holds. A module writes
// what its commands share once and each command from it:
//
//     const YVQDecision decide = YVQDecision()
//         .request({"YVPrtApproveAdd_Approve"})
//         .withoutRowSaying(QT_TRANSLATE_NOOP("YVPrtApproveList", "Please select ..."))
//         .asking(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Are you sure to approve ...?"))
//         .commentCaption(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Approve Comments"))
//         .commentMissing(QT_TRANSLATE_NOOP("YVQTransitionDialog", "Please input ..."));
//     w.transitions << decide.named("APPROVE", QT_TRANSLATE_NOOP("YVPrtApproveList", "Approve"))
//                          .flag("approveFlag", "true").leadsTo(Approved).commentStartingWith("Pass")
//                          .transition();
//
// The comment dialog's title is the command's text unless titled() names another; the work item
// goes as "workItemId" unless withoutWorkItem() (a check of a record nobody holds). Other commands
// of a strip are named the same way: a change made in a form of the module's (inDialog()), one sent
// at once after its question (sentDirectly()), or a command that is no transition (withoutRow(),
// its work given by the strip's owner, YVQWorkflow::runs()).
class YVQDecision
{
public:
    YVQDecision()
    {
        m_t.input = YVQTransition::Comment;
        m_t.workItemParam = QStringLiteral("workItemId");
    }

    // The command's action name and text (the comment dialog's title too).
    YVQDecision &named(const QString &name, const QString &text)
    {
        m_t.name = name;
        m_t.text = text;
        return *this;
    }
    YVQDecision &icon(const QString &file)
    {
        m_t.icon = file;
        return *this;
    }
    YVQDecision &right(const QString &name)
    {
        m_t.right = name;
        return *this;
    }
    YVQDecision &request(const YVQRequestSpec &spec)
    {
        m_t.request = spec;
        return *this;
    }
    // A fixed parameter of the request (the approve flag).
    YVQDecision &flag(const QString &param, const QString &value)
    {
        m_t.params.insert(param, value);
        return *this;
    }
    // The status the server moves the record to (empty: it stays).
    YVQDecision &leadsTo(const QString &status)
    {
        m_t.to = status;
        return *this;
    }
    YVQDecision &withoutRowSaying(const QString &text, const QString &detail = QString())
    {
        m_t.selectFirst = text;
        m_t.selectFirstDetail = detail;
        return *this;
    }
    YVQDecision &asking(const QString &question)
    {
        m_t.question = question;
        return *this;
    }
    YVQDecision &saying(const QString &done, const QString &detail = QString())
    {
        m_t.done = done;
        m_t.doneDetail = detail;
        return *this;
    }
    YVQDecision &withoutWorkItem()
    {
        m_t.workItemParam.clear();
        return *this;
    }
    // The decision's refusals (see YVQRefusing).
    YVQDecision &refusedIn(const QStringList &statuses, const QString &message)
    {
        m_t.refusedIn(statuses, message);
        return *this;
    }
    YVQDecision &onlyWhile(const QStringList &statuses, const QString &message)
    {
        m_t.onlyWhile(statuses, message);
        return *this;
    }
    YVQDecision &refusedWhere(const QString &property, const QStringList &values, const QString &message)
    {
        m_t.refusedWhere(property, values, message);
        return *this;
    }

    YVQDecision &refuse(const YVQRefusal &refusal)
    {
        m_t.refuse(refusal);
        return *this;
    }
    // Greyed while a refusal holds for the row, instead of refusing with its message.
    YVQDecision &greying()
    {
        m_t.greying();
        return *this;
    }

    // Its place on the toolbar: after a separator; a system action ("YVQSYSACTION_PRINT") in place
    // of text and icon; another text for rows of a status.
    YVQDecision &separated()
    {
        m_t.separatorBefore = true;
        return *this;
    }
    YVQDecision &systemAction(const QString &name)
    {
        m_t.sysAction = name;
        return *this;
    }
    YVQDecision &textFor(const QString &status, const QString &text)
    {
        m_t.textByStatus.insert(status, text);
        return *this;
    }

    // Taken in a form of the module's, made for the row with the owner window as owner and parent;
    // titled() then names the form's title (empty: the form's own).
    YVQDecision &inDialog(std::function<YVQRecordDialog *(YVQAppWinBase *owner, const QVariantMap &row)> make)
    {
        m_t.input = YVQTransition::Form;
        m_t.dialog = std::move(make);
        return *this;
    }
    // Sent at once, after its question when it asks one.
    YVQDecision &sentDirectly()
    {
        m_t.input = YVQTransition::Direct;
        return *this;
    }
    // Acts without a chosen row.
    YVQDecision &withoutRow()
    {
        m_t.needsRow = false;
        return *this;
    }

    // The comment dialog (or the form).
    YVQDecision &titled(const QString &title)
    {
        m_title = title;
        return *this;
    }
    YVQDecision &commentCaption(const QString &caption)
    {
        m_t.comment.caption = caption;
        return *this;
    }
    YVQDecision &commentTip(const QString &tip)
    {
        m_t.comment.statusTip = tip;
        return *this;
    }
    YVQDecision &commentMissing(const QString &warning, const QString &detail = QString())
    {
        m_t.comment.missing = warning;
        m_t.comment.missingDetail = detail;
        return *this;
    }
    // The comment the record holds, read before the dialog is ready, is the one it starts with.
    YVQDecision &commentStored(const YVQRequestSpec &request)
    {
        m_t.comment.stored = request;
        return *this;
    }
    YVQDecision &commentStartingWith(const QString &initial)
    {
        m_t.comment.initial = initial;
        return *this;
    }
    // The request parameter the comment goes under (default "comment").
    YVQDecision &commentAs(const QString &param)
    {
        m_t.comment.param = param;
        return *this;
    }
    YVQDecision &commentBytes(int limit)
    {
        m_t.comment.byteLimit = limit;
        return *this;
    }
    // A comment of blanks alone is missing.
    YVQDecision &commentTrimmed()
    {
        m_t.comment.trimmed = true;
        return *this;
    }

    // The comment dialog is the module's thin class (see YVQTransition::commentIn).
    template<class Dialog> YVQDecision &shownIn()
    {
        m_t.commentIn<Dialog>();
        return *this;
    }

    YVQTransition transition() const
    {
        YVQTransition t = m_t;
        t.comment.title = m_title.isEmpty() ? t.text : m_title;
        if (t.input == YVQTransition::Form)
            t.title = m_title;
        return t;
    }

private:
    YVQTransition m_t;
    QString m_title;
};

#endif
