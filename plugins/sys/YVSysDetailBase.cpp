/*
 * Shows one record in a grid of fields and refreshes it from the server as the selected key
 * changes. A subclass first sets the request and the failure text, adds its fields and calls
 * setUpDetail(); after that changeByKey() starts each round, which runs through sendRequest() and
 * reply() to fillDetail(). While an answer is awaited no further request goes out for a new
 * selection; the key is only remembered, and the latest one is asked for once the old answer has
 * come. A failed send, a failed answer and an unreadable one all leave the fields empty.
 */
#include "YVSysDetailBase.h"

#include "YVSysForm.h"

#include "YVQAppWinBase.h"
#include "YVQReply.h"

#include "YVQLabel.h"
#include "YVQLineEdit.h"
#include "YVQMessageBox.h"
#include "YVQTextEdit.h"

#include <YVQDtoObject.h>

#include <QGridLayout>

#include <memory>

class YVSysDetailBase::Private
{
public:
    YVQAppWinBase *owner = nullptr;
    QString key;     // the key now selected
    QString sentKey; // the key of the request under way
    // True from a successful send until the answer arrives. Clearing the selection does not reset
    // it, since the answer is still on its way.
    bool pending = false;
    QString getId;
    QString keyProperty;
    QString listKey;
    QString failureText;
    QString failureDetail;
    QGridLayout *grid = nullptr;
    QStringList properties;
    // Input widgets by property name, for lookup; the pane is their parent and deletes them.
    QMap<QString, QWidget *> fields;
};

YVSysDetailBase::YVSysDetailBase(YVQAppWinBase *owner, QWidget *parent)
    : YVQWidget(parent)
    , d(new Private)
{
    d->owner = owner;
    d->grid = new QGridLayout(this);
    d->grid->setContentsMargins(0, 0, 0, 0);
}

YVSysDetailBase::~YVSysDetailBase()
{
    delete d;
}

YVQAppWinBase *YVSysDetailBase::owningWindow() const
{
    return d->owner;
}

QString YVSysDetailBase::currentKey() const
{
    return d->key;
}

// Returns null for a property that was never added.
QWidget *YVSysDetailBase::field(const QString &property) const
{
    return d->fields.value(property);
}

QString YVSysDetailBase::fieldText(const QString &property) const
{
    return YVSysForm::text(field(property));
}

QGridLayout *YVSysDetailBase::grid() const
{
    return d->grid;
}

void YVSysDetailBase::setRequest(const QString &getId, const QString &keyProperty, const QString &listKey)
{
    d->getId = getId;
    d->keyProperty = keyProperty;
    d->listKey = listKey;
}

// Without a detail the text itself is used for both parts of the message box.
void YVSysDetailBase::setFailureText(const QString &text, const QString &detail)
{
    d->failureText = text;
    d->failureDetail = detail.isEmpty() ? text : detail;
}

// Uses two grid columns, the caption in the given one and the edit in the next, so a second field
// on the same row starts at column 2. Add a property once only: a second add would replace the
// first widget in the map, and the first would no longer be filled or cleared.
YVQLineEdit *YVSysDetailBase::addLineField(const QString &property, const QString &text, int row, int column)
{
    d->grid->addWidget(YVSysForm::caption(text, false, this), row, column);
    YVQLineEdit *edit = new YVQLineEdit(this);
    edit->setObjectName(property);
    edit->setReadOnly(true);
    d->grid->addWidget(edit, row, column + 1);
    d->properties.append(property);
    d->fields.insert(property, edit);
    return edit;
}

// The span counts the memo box alone, not its caption: at column 0 with a span of 3, the caption
// is in column 0 and the box covers columns 1 to 3.
YVQTextEdit *YVSysDetailBase::addMemoField(const QString &property, const QString &text, int row, int column,
                                           int columnSpan, bool readOnly)
{
    d->grid->addWidget(YVSysForm::caption(text, false, this), row, column);
    YVQTextEdit *memo = new YVQTextEdit(this);
    memo->setObjectName(property);
    memo->setReadOnly(readOnly);
    d->grid->addWidget(memo, row, column + 1, 1, columnSpan);
    d->properties.append(property);
    d->fields.insert(property, memo);
    return memo;
}

void YVSysDetailBase::setUpDetail()
{
    if (d->owner)
        connect(d->owner, &YVQAppWinBase::requestEnd, this, &YVSysDetailBase::reply);
}

// The key is stored before anything else so that reply() can tell a stale answer. If A is asked
// for and B selected meanwhile, A's answer no longer matches and B is requested; if the selection
// has returned to A by then, the answer is used.
void YVSysDetailBase::changeByKey(QString key)
{
    d->key = key;
    if (key.isEmpty() || !d->owner) {
        clearDetail(false);
        return;
    }
    // An answer under way is for another key: it is dropped and this key asked for after it.
    if (!d->pending)
        sendRequest(key);
}

void YVSysDetailBase::sendRequest(const QString &key)
{
    const char *cls = metaObject()->className();
    if (!d->owner) {
        qWarning("%s: Parent window is NULL, could not exec data request.", cls);
        return;
    }
    QMap<QString, QString> params;
    params.insert(d->keyProperty, key);
    if (!d->owner->request(d->getId, QStringLiteral("sys"), d->getId, d->listKey, params)) {
        qWarning("%s: %s request could not be sent.", cls, qUtf8Printable(d->getId));
        // What is shown belongs to another record.
        clearDetail(false);
        return;
    }
    // Set only after a successful send, so a failed one does not block the next selection.
    d->pending = true;
    d->sentKey = key;
    qDebug("%s: %s request has been sent.", cls, qUtf8Printable(d->getId));
}

// The window's signal also reports requests of others, hence the test of the name.
void YVSysDetailBase::reply(QString requestId, YVQReply *reply)
{
    if (!reply || !d->pending || requestId != d->getId)
        return;
    d->pending = false;
    qDebug("%s: %s request got reply.", metaObject()->className(), qUtf8Printable(d->getId));
    if (d->sentKey != d->key) {
        // The window frees the request's name once this answer has been delivered.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Checked again because the call runs later: by then a new selection may have sent
                // its own request, or the selection may be empty.
                if (!d->pending && !d->key.isEmpty())
                    sendRequest(d->key);
            },
            Qt::QueuedConnection);
        return;
    }
    if (reply->rtnStatus() != YVQReplySuccess) {
        clearDetail(true);
        return;
    }
    fillDetail(reply->bodyData());
}

void YVSysDetailBase::fillDetail(const QVariant &data)
{
    const std::unique_ptr<YVQDtoObject> record(createRecord());
    // An empty or unreadable answer must not leave the previous record's values on show.
    if (!record || !record->parse(data, 0)) {
        clearDetail(true);
        return;
    }
    for (const QString &property : std::as_const(d->properties))
        YVSysForm::setText(d->fields.value(property), record->getPropertyValue(property).toString());
}

// The warning is for answers that failed; an empty selection or a failed send clears the fields
// silently.
void YVSysDetailBase::clearDetail(bool warn)
{
    for (QWidget *widget : std::as_const(d->fields))
        YVSysForm::clear(widget);
    if (warn)
        showFailure(d->failureText, d->failureDetail);
}

void YVSysDetailBase::showFailure(const QString &text, const QString &detail)
{
    YVQMessageBox::show(this, tr("Warning"), text, detail, QMessageBox::Warning, QMessageBox::Ok,
                        QMessageBox::Ok);
}
