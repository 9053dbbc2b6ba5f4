/*
 * Runs a window-modal dialog that adds a record or edits an existing one. A subclass sets
 * requests, texts and checks, adds its inputs and then calls setUpDialog(), which in edit mode
 * loads the record. Values pass between the inputs and the record through exchangeData(), and
 * saveInfo() builds its parameters from the record, not from the widgets. Control follows the
 * window state: busy while a request runs, ready when input can be saved, done when the dialog is
 * to close. Answers come in through reply(), which hands each to its handler by request name.
 */
#include "YVSysDialogBase.h"

#include "YVSysForm.h"

#include "YVQReply.h"

#include "YVQEditToolBar.h"
#include "YVQLabel.h"
#include "YVQLineEdit.h"
#include "YVQMessageBox.h"
#include "YVQTextEdit.h"

#include <YVQDtoObject.h>
#include <YVQDtoRtn.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <memory>

class YVSysDialogBase::Private
{
public:
    YVQAppWinBase *owner = nullptr;
    int mode = AddMode;
    QString key;
    int winState = StateNew;
    int loadFlags = 0;
    // The load bits that must all be set before a busy dialog becomes ready. The record's own load
    // is enough unless setRequiredLoadMask() says otherwise.
    int requiredMask = GetLoaded;
    // "1" after a successful save; getSaveOrNot() reads it and puts it back to "0".
    QString savedFlag = QStringLiteral("0");
    // Null until setUpDialog() creates it, so record() returns null before that. The dialog keeps
    // ownership.
    std::unique_ptr<YVQDtoObject> record;
    Requests requests;
    Texts texts;
    QList<Check> checks; // the code check first, then the name check
    // In the order the inputs were added; loading, saving and filling go by this list.
    QStringList properties;
    QMap<QString, QWidget *> inputs;
    QVBoxLayout *layout = nullptr;
    QHBoxLayout *toolBarRow = nullptr;
    YVQEditToolBar *toolBar = nullptr;
    QGridLayout *grid = nullptr;
};

YVSysDialogBase::YVSysDialogBase(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key)
    : YVQAppSubWin(parent, Qt::Dialog)
    , d(new Private)
{
    d->owner = owner;
    d->mode = mode;
    d->key = key;
    setWindowModality(Qt::WindowModal);
    // Has no parent yet: it is installed on the dialog only when setUpDialog() passes it to
    // setAppLayout(), after the inputs have been added to the grid.
    d->layout = new QVBoxLayout;
    d->layout->setContentsMargins(6, 6, 6, 6);
    d->toolBarRow = new QHBoxLayout;
    d->toolBar = new YVQEditToolBar(this);
    d->toolBarRow->addWidget(d->toolBar);
    d->layout->addLayout(d->toolBarRow);
    d->grid = new QGridLayout;
    d->layout->addLayout(d->grid);
}

YVSysDialogBase::~YVSysDialogBase()
{
    delete d;
}

int YVSysDialogBase::mode() const
{
    return d->mode;
}

QString YVSysDialogBase::key() const
{
    return d->key;
}

int YVSysDialogBase::winState() const
{
    return d->winState;
}

int YVSysDialogBase::loadFlags() const
{
    return d->loadFlags;
}

QString YVSysDialogBase::savedFlag() const
{
    return d->savedFlag;
}

YVQAppWinBase *YVSysDialogBase::owningWindow() const
{
    return d->owner;
}

YVQEditToolBar *YVSysDialogBase::editToolBar() const
{
    return d->toolBar;
}

YVQDtoObject *YVSysDialogBase::record() const
{
    return d->record.get();
}

QWidget *YVSysDialogBase::input(const QString &property) const
{
    return d->inputs.value(property);
}

QGridLayout *YVSysDialogBase::grid() const
{
    return d->grid;
}

void YVSysDialogBase::setRequests(const Requests &requests)
{
    d->requests = requests;
}

void YVSysDialogBase::setTexts(const Texts &texts)
{
    d->texts = texts;
}

// Put at the front whichever of the two setters is called first, because setUpDialog() and
// resetFocus() take the first check to be the one for the code.
void YVSysDialogBase::setCodeCheck(const QString &property, int length, const QString &hint,
                                   const QString &reason)
{
    d->checks.prepend({property, length, hint, reason});
}

// A length of 0 marks a check that only asks for some text; validate() and setUpDialog() tell the
// two kinds apart by it.
void YVSysDialogBase::setNameCheck(const QString &property, const QString &hint, const QString &reason)
{
    d->checks.append({property, 0, hint, reason});
}

void YVSysDialogBase::setRequiredLoadMask(int mask)
{
    d->requiredMask = mask;
}

// A byte limit of 0 or less gives an edit without one, and an empty pattern gives no validator.
// The validator is a child of its edit and goes with it. As in the detail pane, the caption takes
// one column and the edit the next.
YVQLineEdit *YVSysDialogBase::addLineInput(const QString &property, const QString &caption, bool required,
                                           int row, int column, int byteLimit, const QString &pattern,
                                           const QString &statusTip)
{
    d->grid->addWidget(YVSysForm::caption(caption, required, this), row, column);
    YVQLineEdit *edit = byteLimit > 0 ? new YVQLineEdit(this, byteLimit) : new YVQLineEdit(this);
    edit->setObjectName(property);
    if (!pattern.isEmpty())
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    edit->setStatusTip(statusTip);
    d->grid->addWidget(edit, row, column + 1);
    d->properties.append(property);
    d->inputs.insert(property, edit);
    return edit;
}

YVQTextEdit *YVSysDialogBase::addMemoInput(const QString &property, const QString &caption, int row,
                                           int column, int columnSpan, const QString &statusTip)
{
    d->grid->addWidget(YVSysForm::caption(caption, false, this), row, column);
    YVQTextEdit *edit = new YVQTextEdit(this);
    edit->setObjectName(property);
    edit->setStatusTip(statusTip);
    d->grid->addWidget(edit, row, column + 1, 1, columnSpan);
    d->properties.append(property);
    d->inputs.insert(property, edit);
    return edit;
}

// Call this last in the set-up: it reads the texts, the checks and the inputs, and ends by sending
// the load request in edit mode.
void YVSysDialogBase::setUpDialog(int width, int height)
{
    d->record.reset(createRecord());
    setName(d->mode == AddMode ? d->texts.addTitle : d->texts.editTitle);
    // The code is the record's identity, so it can be typed only when adding. A first check of
    // length 0 is a name check, and then nothing is locked.
    if (!d->checks.isEmpty() && d->checks.first().length > 0) {
        if (YVQLineEdit *code = qobject_cast<YVQLineEdit *>(input(d->checks.first().property)))
            code->setReadOnly(d->mode != AddMode);
    }
    d->toolBar->connectActionByName(QStringLiteral("YVQSYSACTION_SAVE"), SIGNAL(triggered()), this,
                                    SLOT(saveInfo()));
    d->toolBar->connectActionByName(QStringLiteral("YVQSYSACTION_RESET"), SIGNAL(triggered()), this,
                                    SLOT(resetInput()));
    // Connected to the dialog's own signal, since sendRequest() sends through the dialog and not
    // through the owner. It has to precede loadInfo() so that the answer finds its receiver.
    connect(this, &YVQAppWinBase::requestEnd, this, &YVSysDialogBase::reply);
    setAppLayout(d->layout);
    resize(width, height);
    loadInfo();
}

// Adding needs nothing from the server, so setInitValue() is called at once; when editing it waits
// until setLoadFlag() has seen all required loads.
void YVSysDialogBase::loadInfo()
{
    if (d->mode == AddMode) {
        setInitValue();
        return;
    }
    sendGet();
}

// The result is not needed here: sendRequest() itself warns and closes the dialog when a load
// cannot be sent.
void YVSysDialogBase::sendGet()
{
    QMap<QString, QString> params;
    params.insert(d->requests.keyProperty, d->key);
    sendRequest(d->requests.getId, d->requests.listKey, params);
}

// When several loads fail, only the first shows a message, because the state is done from then on.
void YVSysDialogBase::loadFailed(YVQReply *reply)
{
    if (d->winState == StateDone)
        return;
    showReturnRecord(reply);
    setWinState(StateDone);
}

// Returns true once the request is out and the dialog is busy. The request name decides what a
// failure means, so the load must not share its name with the add or the edit.
bool YVSysDialogBase::sendRequest(const QString &requestId, const QString &listKey,
                                  const QMap<QString, QString> &params)
{
    const char *cls = metaObject()->className();
    const bool save = requestId == d->requests.addId || requestId == d->requests.editId;
    bool sent = false;
    if (!d->owner)
        qWarning("%s: Parent window is NULL, could not exec data request.", cls);
    else
        sent = request(requestId, QStringLiteral("sys"), requestId, listKey, params);
    if (sent) {
        qDebug("%s: %s request has been sent.", cls, qUtf8Printable(requestId));
        setWinState(StateBusy);
        return true;
    }
    qWarning("%s: %s request could not be sent.", cls, qUtf8Printable(requestId));
    // Never a locked dialog: a save can be tried again with the input as typed; a dialog whose
    // record cannot be loaded closes rather than offer blank fields to save.
    if (save) {
        warn(tr("The request could not be sent."), tr("Nothing has been saved. Please try again."));
        setWinState(StateReady);
    } else {
        warn(tr("The data could not be loaded."), tr("The request could not be sent."));
        setWinState(StateDone);
    }
    return false;
}

void YVSysDialogBase::setWinState(int state)
{
    // Also keeps a repeated done state from queuing a second close.
    if (state == d->winState)
        return;
    d->winState = state;
    if (state == StateNew || state == StateBusy)
        d->toolBar->setEnabled(false);
    else if (state == StateReady)
        d->toolBar->setEnabled(true);
    else if (state == StateDone)
        // Closed from the event loop: the list that opened the dialog has registered and shown it
        // by then, and a reply being delivered is finished.
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
}

// Bits add up, so the answers may come in any order. With a mask of 3, bit 1 alone gives 1 & 3 = 1
// and the dialog stays busy; when bit 2 follows, 3 & 3 = 3 and it becomes ready. Only a busy
// dialog makes this change.
void YVSysDialogBase::setLoadFlag(int bits)
{
    d->loadFlags |= bits;
    if (d->winState == StateBusy && (d->loadFlags & d->requiredMask) == d->requiredMask) {
        setWinState(StateReady);
        setInitValue();
    }
}

// An empty name is dropped first because a request name that was not set is empty too and would
// match it.
void YVSysDialogBase::reply(QString requestId, YVQReply *reply)
{
    if (!reply || requestId.isEmpty())
        return;
    if (requestId == d->requests.getId)
        getReply(reply);
    else if (requestId == d->requests.addId)
        saveReply(true, reply);
    else if (requestId == d->requests.editId)
        saveReply(false, reply);
    else
        otherReply(requestId, reply);
}

// Does nothing here; it receives the answers whose names are none of the three requests above.
void YVSysDialogBase::otherReply(const QString &, YVQReply *) {}

void YVSysDialogBase::getReply(YVQReply *reply)
{
    qDebug("%s: %s request got reply.", metaObject()->className(), qUtf8Printable(d->requests.getId));
    if (reply->rtnStatus() != YVQReplySuccess) {
        loadFailed(reply);
        return;
    }
    if (!d->record || !d->record->parse(reply->bodyData(), 0)) {
        // The record is gone (deleted meanwhile): blank fields must not be offered for saving.
        warn(tr("The record could not be found."), tr("It may have been deleted meanwhile."));
        setWinState(StateDone);
        return;
    }
    // The inputs are filled before the flag is set, because setting it may call setInitValue(),
    // which then finds the loaded values in place.
    exchangeData(false);
    setLoadFlag(GetLoaded);
}

// A refused save shows the server's message and makes the dialog ready again with the input as
// typed. A successful one shows its message, marks the save, tells the listeners and then closes.
void YVSysDialogBase::saveReply(bool add, YVQReply *reply)
{
    const QString id = add ? d->requests.addId : d->requests.editId;
    qDebug("%s: %s request got reply.", metaObject()->className(), qUtf8Printable(id));
    if (reply->rtnStatus() != YVQReplySuccess) {
        showReturnRecord(reply);
        setWinState(StateReady);
        return;
    }
    showSaved(add ? d->texts.added : d->texts.edited);
    d->savedFlag = QStringLiteral("1");
    // An edit reports the key the dialog was opened with; only an add takes it from the record.
    QString key = d->key;
    if (add) {
        // The stored record as the server keeps it; without one the typed values stand.
        if (d->record)
            d->record->parse(reply->bodyData());
        key = addedKey();
    }
    emit updatedSignal(key, add ? AddMode : EditMode);
    setWinState(StateDone);
}

// Gives an empty string when there is no record.
QString YVSysDialogBase::addedKey() const
{
    return d->record ? d->record->getPropertyValue(d->requests.keyProperty).toString() : QString();
}

void YVSysDialogBase::showSaved(const QString &text)
{
    YVQMessageBox::show(this, tr("Information"), text, text, QMessageBox::Information, QMessageBox::Ok,
                        QMessageBox::Ok);
}

// An answer may carry no return record; an empty one is shown then, so that the message box always
// gets an object.
void YVSysDialogBase::showReturnRecord(YVQReply *reply)
{
    YVQDtoRtn empty;
    YVQMessageBox::show(this, reply->rtn() ? reply->rtn() : &empty, QMessageBox::Warning, QMessageBox::Ok,
                        QMessageBox::Ok);
}

void YVSysDialogBase::warn(const QString &text, const QString &detail)
{
    YVQMessageBox::show(this, tr("Warning"), text, detail, QMessageBox::Warning, QMessageBox::Ok,
                        QMessageBox::Ok);
}

// Stops at the first check that fails, so the user sees one message and finds the focus in that
// input. With a length of 6, "USD" has 3 characters and fails; with a length of 0, a text of
// blanks only is trimmed to nothing and fails as well.
bool YVSysDialogBase::validate()
{
    for (const Check &check : std::as_const(d->checks)) {
        QWidget *widget = input(check.property);
        const QString text = YVSysForm::text(widget).trimmed();
        const bool ok = check.length > 0 ? text.size() == check.length : !text.isEmpty();
        if (ok)
            continue;
        warn(check.hint, check.reason);
        if (widget)
            widget->setFocus();
        return false;
    }
    return true;
}

QStringList YVSysDialogBase::savedProperties() const
{
    return d->properties;
}

void YVSysDialogBase::saveInfo()
{
    // One save at a time; a dialog that is done saves nothing more.
    if (d->winState == StateBusy || d->winState == StateDone || !d->record)
        return;
    if (!validate())
        return;
    // Has to come before the parameters are gathered, which are read from the record.
    exchangeData(true);
    const QString &keyProperty = d->requests.keyProperty;
    QMap<QString, QString> params;
    if (d->mode == AddMode) {
        // Only the add puts the prefix before its names: with a prefix of "p." the property memo
        // is sent as "p.memo".
        for (const QString &property : savedProperties())
            params.insert(d->requests.addPrefix + property, d->record->getPropertyValue(property).toString());
        sendRequest(d->requests.addId, d->requests.recordKey, params);
        return;
    }
    // The key the dialog was opened with goes in first as a fallback: inserting the same name
    // again replaces it, but the loop skips an empty key value. Other properties are sent even
    // when empty, so that an edit can blank a field.
    params.insert(keyProperty, d->key);
    for (const QString &property : savedProperties()) {
        const QString value = d->record->getPropertyValue(property).toString();
        if (property != keyProperty || !value.isEmpty())
            params.insert(property, value);
    }
    sendRequest(d->requests.editId, QString(), params);
}

// Copies in one direction for every added input, to the record or from it, and does nothing
// without a record.
void YVSysDialogBase::exchangeData(bool toRecord)
{
    if (!d->record)
        return;
    for (const QString &property : std::as_const(d->properties)) {
        QWidget *widget = d->inputs.value(property);
        if (toRecord)
            d->record->setProperty(property.toLatin1().constData(), YVSysForm::text(widget));
        else
            // Text already shown is left alone: setting it again would count as a change once
            // changes are watched.
            YVSysForm::setText(widget, d->record->getPropertyValue(property).toString());
    }
}

// The code's input if there is a code check, otherwise the first checked one; null without checks,
// and the focus then stays where it is.
QWidget *YVSysDialogBase::resetFocus() const
{
    return d->checks.isEmpty() ? nullptr : input(d->checks.first().property);
}

// Editing refills the inputs from the record as it stands, without a new request; adding empties
// them.
void YVSysDialogBase::resetInput()
{
    if (d->mode != AddMode) {
        exchangeData(false);
    } else {
        for (QWidget *widget : std::as_const(d->inputs))
            YVSysForm::clear(widget);
    }
    if (QWidget *focus = resetFocus())
        focus->setFocus();
}

// More than a question: it also clears both modified marks. Changed content gives true when
// nothing has been saved; after a save the flag is used up and the result is false.
bool YVSysDialogBase::getSaveOrNot()
{
    if (!contentIsModify())
        return false;
    setWindowModified(false);
    setContentModified(false);
    if (d->savedFlag != QLatin1String("1"))
        return true;
    d->savedFlag = QStringLiteral("0");
    return false;
}
