/*
 * Turns a workflow transition into an edit dialog on top of YVQRecordDialog. The transition is
 * first folded into a record family, which the base class is constructed with, and the overrides
 * then add what a family can't express. For a comment, loadInfo may ask for the stored text,
 * otherReply puts the answer into the record, the input and m_initialComment, and resetInput goes
 * back to that text. On saving, validate asks the transition's question and saveParams adds the
 * transition's own parameters.
 */
#include "YVQTransitionDialog.h"

#include "YVQFieldBinding.h"
#include "YVQRecordFamily.h"
#include "YVQReply.h"

#include "YVQMessageBox.h"

#include <YVQDtoObject.h>

#include <QCoreApplication>

namespace {
// The load bit of the stored comment (below the bits of declared lookups).
constexpr int kStoredComment = 1 << 8;

// The record of a comment dialog: the comment alone.
class YVQTransitionNote : public YVQDtoObject
{
    Q_OBJECT
    Q_PROPERTY(QString comment MEMBER m_comment)
public:
    YVQDtoObject *getInstance() override { return new YVQTransitionNote; }

private:
    QString m_comment;
};
} // namespace

YVQRecordFamily YVQTransitionDialog::formFamily(const YVQTransition &transition, YVQRecordFamily form)
{
    form.dialogEdit = transition.request;
    // Both texts change together: with a new message, an empty doneDetail clears the form's detail
    // too, so the old detail can't stay beside it.
    if (!transition.done.isEmpty()) {
        form.edited = transition.done;
        form.editedDetail = transition.doneDetail;
    }
    if (!transition.title.isEmpty())
        form.editTitle = transition.title;
    // Here the form wins: keyParam only fills a key property left empty.
    if (form.keyProperty.isEmpty())
        form.keyProperty = transition.keyParam;
    return form;
}

YVQRecordFamily YVQTransitionDialog::commentFamily(const YVQTransition &transition, const QString &initial)
{
    const YVQCommentSpec &c = transition.comment;
    YVQRecordFamily f;
    // No text context: a module's thin class shows its own translation of a text where it has one,
    // and this class's otherwise (YVQRecordDialog::text).
    f.record = [initial] {
        // The text is captured by value, as the family keeps this function after commentFamily has
        // returned.
        auto *note = new YVQTransitionNote;
        note->setProperty("comment", initial);
        return note;
    };
    f.inputs = {YVQFieldSpec::memo(QStringLiteral("comment"), c.caption)
                    .required()
                    .bytes(c.byteLimit)
                    .tip(c.statusTip)};
    YVQCheckSpec missing = YVQCheckSpec::notEmpty(QStringLiteral("comment"), c.missing);
    missing.detailed(c.missingDetail);
    // Without trimmed the text is judged as typed, so three blanks pass; with it they count as
    // missing.
    if (!c.trimmed)
        missing.asTyped();
    f.checks = {missing};
    f.editTitle = c.title;
    f.dialogSize = c.size;
    f.resetFocus = QStringLiteral("comment");
    // Applied last, so a title set on the transition itself replaces the comment's title from
    // above.
    return formFamily(transition, f);
}

namespace {
// Only the transition's own text is translated here; a given one is used as it is. An empty one
// counts as not given, so it can't be used to ask for a blank start.
QString startingComment(const YVQTransition &transition, const QString &given)
{
    return given.isEmpty() ? QCoreApplication::translate("YVQTransitionDialog",
                                                         transition.comment.initial.toUtf8().constData())
                           : given;
}
} // namespace

// The starting text is worked out twice, because the base class needs it in its family before
// m_initialComment exists.
YVQTransitionDialog::YVQTransitionDialog(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                                         const YVQTransition &transition, const QString &key,
                                         const QString &workItem, const QString &initialComment)
    : YVQRecordDialog(texts, owner, parent, EditMode, key,
                      commentFamily(transition, startingComment(transition, initialComment)), Deferred)
    , m_transition(transition)
    , m_workItem(workItem)
    , m_initialComment(startingComment(transition, initialComment))
{
    // Must be set before setUp(): the overrides test input, and a transition left at the default
    // Direct would miss the comment's handling. The set-up itself waits until here because virtual
    // calls made from the base constructor would not reach this class, nor would its members exist
    // yet.
    m_transition.input = YVQTransition::Comment;
    setUp();
}

YVQTransitionDialog::YVQTransitionDialog(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent,
                                         const YVQTransition &transition, const QString &key,
                                         const QString &workItem, const YVQRecordFamily &form,
                                         const QMap<QString, QString> &context)
    : YVQRecordDialog(texts, owner, parent, EditMode, key, formFamily(transition, form), context)
    , m_transition(transition)
    , m_workItem(workItem)
{}

const YVQTransition &YVQTransitionDialog::transition() const
{
    return m_transition;
}

QString YVQTransitionDialog::workItem() const
{
    return m_workItem;
}

void YVQTransitionDialog::resetInput()
{
    YVQRecordDialog::resetInput();
    // The comment starts again from its first text, also after a save that failed.
    if (m_transition.input == YVQTransition::Comment)
        YVQFieldBinding::setValue(input(QStringLiteral("comment")), m_initialComment);
}

void YVQTransitionDialog::loadInfo()
{
    YVQRequestSpec stored = m_transition.comment.stored;
    if (m_transition.input == YVQTransition::Comment && !stored.isEmpty()) {
        // Filled in on a copy, so the transition keeps its request as declared.
        if (stored.module.isEmpty())
            stored.module = m_transition.request.module;
        if (!sendLookup(stored, {{family().keyProperty, key()}}, kStoredComment))
            return; // the dialog is closing: it said why
    }
    YVQRecordDialog::loadInfo();
}

void YVQTransitionDialog::otherReply(const QString &requestId, YVQReply *reply)
{
    if (m_transition.input != YVQTransition::Comment || requestId != m_transition.comment.stored.id) {
        YVQRecordDialog::otherReply(requestId, reply);
        return;
    }
    if (reply->rtnStatus() != YVQReplySuccess) {
        loadFailed(reply);
        return;
    }
    // A record without a comment (or none at all) keeps the comment the dialog starts with.
    const QVariantList records = reply->bodyData().toList();
    // With param "reason", the answer [{"reason": "late"}] gives "late"; an empty list or a record
    // without that field gives an empty string.
    const QString stored =
        records.isEmpty() ? QString() : records.first().toMap().value(m_transition.comment.param).toString();
    if (!stored.isEmpty()) {
        // All three change together: the record and the input must agree, and a later reset has to
        // bring back the stored text, not the one the dialog was made with.
        m_initialComment = stored;
        record()->setProperty("comment", stored);
        YVQFieldBinding::setValue(input(QStringLiteral("comment")), stored);
    }
    // Set for an empty comment as well, since the answer has arrived either way.
    setLoadFlag(kStoredComment);
}

bool YVQTransitionDialog::validate()
{
    if (!YVQRecordDialog::validate())
        return false;
    // Asked only after the base checks have passed, so nobody confirms input that is then turned
    // down. Answering No returns false, just like a failed check.
    if (m_transition.question.isEmpty())
        return true;
    return YVQMessageBox::question(this, tr("Confirm"), text(m_transition.question),
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

QMap<QString, QString> YVQTransitionDialog::saveParams() const
{
    QMap<QString, QString> params = YVQRecordDialog::saveParams();
    // The input is always named "comment", while the request may want another name: with param
    // "reason", {"comment": "late"} becomes {"reason": "late"}.
    if (m_transition.input == YVQTransition::Comment &&
        m_transition.comment.param != QLatin1String("comment"))
        params.insert(m_transition.comment.param, params.take(QStringLiteral("comment")));
    // Inserting replaces a value of the same name, so fixed parameters win over the dialog's
    // inputs, and the work item below wins over both.
    for (auto it = m_transition.params.cbegin(); it != m_transition.params.cend(); ++it)
        params.insert(it.key(), it.value());
    if (!m_transition.workItemParam.isEmpty())
        params.insert(m_transition.workItemParam, m_workItem);
    return params;
}

#include "YVQTransitionDialog.moc"
