/*
 * Builds a form from a family description, loads one record into it and sends the inputs back as
 * an add or an edit. Requests go out through sendOwn(), which makes the dialog busy, and answers
 * come back through reply(), which sorts them by request id. Values pass between inputs and record
 * in exchangeData(): after a load towards the inputs, before a save towards the record, from which
 * saveParams() then reads. Two shared values steer the rest: the window state, and the load flags,
 * which must cover the required mask before a waiting dialog becomes ready.
 */
#include "YVQRecordDialog.h"

#include "YVQFieldBinding.h"
#include "YVQPaneRequest.h"
#include "YVQReply.h"

#include "YVQAction.h"
#include "YVQCheckBox.h"
#include "YVQComboBox.h"
#include "YVQDateEdit.h"
#include "YVQEditToolBar.h"
#include "YVQLabel.h"
#include "YVQLineEdit.h"
#include "YVQMessageBox.h"
#include "YVQTextEdit.h"

#include <YVQDtoModel.h>
#include <YVQDtoObject.h>
#include <YVQDtoRtn.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <memory>

class YVQRecordDialog::Private
{
public:
    YVQRecordFamily family;
    YVQAppWinBase *owner = nullptr;
    YVQPaneRequest *requests = nullptr;
    int mode = AddMode;
    QString key;
    int winState = StateNew;
    int loadFlags = 0;
    // Bits that loadFlags must contain before setLoadFlag() makes the dialog ready.
    int requiredMask = 0;
    // Set once the record load has been started, so that later lookup answers do not start it
    // again.
    bool getSent = false;
    // "1" from a successful save until getSaveOrNot() consumes it.
    QString savedFlag = QStringLiteral("0");
    std::unique_ptr<YVQDtoObject> record;
    QStringList properties;
    QMap<QString, QWidget *> inputs;
    QVBoxLayout *layout = nullptr;
    QHBoxLayout *toolBarRow = nullptr;
    YVQEditToolBar *toolBar = nullptr;
    QGridLayout *grid = nullptr;
    bool built = false;
};

YVQRecordDialog::YVQRecordDialog(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                 const YVQRecordFamily &family)
    : YVQRecordDialog(owner, parent, mode, key, family, Deferred)
{
    // Virtual calls made from here reach this class's own hooks, because a derived part does not
    // exist yet. That is why a class with overrides has to call setUp() from its own constructor.
    setUp();
}

YVQRecordDialog::YVQRecordDialog(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                 const YVQRecordFamily &family, Construction)
    : YVQAppSubWin(parent, mode == Embedded ? Qt::WindowFlags() : Qt::WindowFlags(Qt::Dialog))
    , d(new Private)
{
    d->family = family;
    d->owner = owner;
    d->mode = mode;
    d->key = key;
    d->requests = new YVQPaneRequest(this, this);
    d->layout = new QVBoxLayout;
    d->layout->setContentsMargins(6, 6, 6, 6);
    d->toolBarRow = new QHBoxLayout;
    d->toolBar = new YVQEditToolBar(this);
    if (mode == Embedded)
        d->toolBar->removeActionByName(QStringLiteral("YVQSYSACTION_CLOSE"));
    d->toolBarRow->addWidget(d->toolBar);
    d->layout->addLayout(d->toolBarRow);
    d->grid = new QGridLayout;
    d->layout->addLayout(d->grid);
    // Takes up the spare height of the pane, so the rows stay together at the top.
    if (mode == Embedded)
        d->layout->addStretch(1);
}

YVQRecordDialog::~YVQRecordDialog()
{
    delete d;
}

void YVQRecordDialog::setUp()
{
    // An existing record marks the form as set up; a second run would add the inputs and
    // connections twice.
    if (d->record)
        return;
    // Without a record factory the record stays null: saveInfo() then does nothing and getReply()
    // treats the load as not found.
    if (d->family.record)
        d->record.reset(d->family.record());
    buildForm();
    d->built = true;
    if (d->mode != Embedded)
        setName(text(title()));
    // The key of a record being edited is not the user's to change, whatever the checks say.
    for (const YVQFieldSpec &field : std::as_const(d->family.inputs)) {
        // In CopyMode the key stays open to typing, since the save adds a new record.
        if (field.keyField)
            YVQFieldBinding::setReadOnly(input(field.property), d->mode == EditMode || d->mode == Embedded);
    }
    if (YVQAction *save = d->toolBar->findActionByName(QStringLiteral("YVQSYSACTION_SAVE")))
        connect(save, &QAction::triggered, this, &YVQRecordDialog::saveInfo);
    if (YVQAction *reset = d->toolBar->findActionByName(QStringLiteral("YVQSYSACTION_RESET")))
        connect(reset, &QAction::triggered, this, &YVQRecordDialog::resetInput);
    // Connected before loadInfo() sends anything, so that no answer arrives without a receiver.
    connect(this, &YVQAppWinBase::requestEnd, this, &YVQRecordDialog::reply);
    setAppLayout(d->layout);
    if (d->mode == Embedded) {
        hideStatusBar();
        d->toolBar->setEnabled(false);
    } else {
        // The family's size, grown where its inputs need more room so none opens squashed.
        const QSize size = d->family.dialogSize.expandedTo(sizeHint());
        // The larger value counts in each direction: a family size of 400 x 200 with a size hint
        // of 520 x 180 opens at 520 x 200.
        resize(size.width(), size.height());
    }
    // Must be set before loadInfo(), because sendLookup() adds its bits to this mask: an edit with
    // a lookup of bit 2 waits for 1 | 2 = 3.
    d->requiredMask = d->mode == AddMode ? 0 : GetLoaded;
    loadInfo();
}

void YVQRecordDialog::buildForm()
{
    for (const YVQFieldSpec &field : std::as_const(d->family.inputs)) {
        QWidget *widget = nullptr;
        switch (field.kind) {
        case YVQFieldSpec::Line: {
            YVQLineEdit *edit =
                field.byteLimit > 0 ? new YVQLineEdit(this, field.byteLimit) : new YVQLineEdit(this);
            // The pattern already limits what can be typed, apart from any check at save time. The
            // validator belongs to the edit and is deleted with it.
            if (!field.pattern.isEmpty())
                edit->setValidator(new QRegularExpressionValidator(QRegularExpression(field.pattern), edit));
            widget = edit;
            break;
        }
        case YVQFieldSpec::Memo:
            widget = field.byteLimit > 0 ? new YVQTextEdit(this, field.byteLimit) : new YVQTextEdit(this);
            break;
        case YVQFieldSpec::Combo:
            widget = new YVQComboBox(this);
            break;
        case YVQFieldSpec::Check:
            widget = new YVQCheckBox(this);
            break;
        case YVQFieldSpec::Date: {
            YVQDateEdit *date = new YVQDateEdit(this);
            date->setCalendarPopup(true);
            date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
            widget = date;
            break;
        }
        case YVQFieldSpec::Custom:
            widget = createInput(field);
            break;
        }
        // A field without a widget gets no caption and no entry in the property list, so it is
        // neither loaded nor saved.
        if (!widget)
            continue;
        // The caption takes the field's column and the input starts one further: column 2 with a
        // span of 3 puts the caption in column 2 and the input in columns 3 to 5.
        d->grid->addWidget(YVQFieldBinding::caption(text(field.caption), field.required, this, field.caption),
                           field.row, field.column);
        widget->setObjectName(field.property);
        widget->setStatusTip(text(field.statusTip));
        d->grid->addWidget(widget, field.row, field.column + 1, 1, field.columnSpan);
        // The list keeps the family's order for exchanging and sending values, whereas the map
        // sorts by name and serves for lookup.
        d->properties.append(field.property);
        d->inputs.insert(field.property, widget);
    }
}

QWidget *YVQRecordDialog::createInput(const YVQFieldSpec &)
{
    return nullptr;
}

const YVQRecordFamily &YVQRecordDialog::family() const
{
    return d->family;
}

int YVQRecordDialog::mode() const
{
    return d->mode;
}

QString YVQRecordDialog::key() const
{
    return d->key;
}

int YVQRecordDialog::winState() const
{
    return d->winState;
}

int YVQRecordDialog::loadFlags() const
{
    return d->loadFlags;
}

QString YVQRecordDialog::savedFlag() const
{
    return d->savedFlag;
}

YVQAppWinBase *YVQRecordDialog::owningWindow() const
{
    return d->owner;
}

YVQEditToolBar *YVQRecordDialog::editToolBar() const
{
    return d->toolBar;
}

YVQPaneRequest *YVQRecordDialog::requests() const
{
    return d->requests;
}

YVQDtoObject *YVQRecordDialog::record() const
{
    return d->record.get();
}

QWidget *YVQRecordDialog::input(const QString &property) const
{
    return d->inputs.value(property);
}

QStringList YVQRecordDialog::properties() const
{
    return d->properties;
}

QGridLayout *YVQRecordDialog::grid() const
{
    return d->grid;
}

QHBoxLayout *YVQRecordDialog::toolBarRow() const
{
    return d->toolBarRow;
}

QString YVQRecordDialog::title() const
{
    if (d->mode == EditMode)
        return d->family.editTitle;
    if (d->mode == CopyMode && !d->family.copyTitle.isEmpty())
        return d->family.copyTitle;
    return d->family.addTitle;
}

bool YVQRecordDialog::event(QEvent *event)
{
    // While a constructor runs, metaObject() names the class under construction, so texts set
    // there may have used a base class's translation context. The polish event comes once the
    // object is complete and before it is first shown, so captions and title are translated again
    // here.
    if (event->type() == QEvent::Polish) {
        YVQFieldBinding::retranslateCaptions(this, [this](const QString &source) { return text(source); });
        if (d->built && d->mode != Embedded)
            setName(text(title()));
    }
    return YVQAppSubWin::event(event);
}

QString YVQRecordDialog::text(const QString &source) const
{
    // The context is the object's actual class, so a family class finds its texts under its own
    // name.
    return source.isEmpty()
               ? QString()
               : QCoreApplication::translate(metaObject()->className(), source.toUtf8().constData());
}

void YVQRecordDialog::setRequiredLoadMask(int mask)
{
    // Replaces the whole mask, GetLoaded and lookup bits included. Call it after setUp() has set
    // its own mask and before sendLookup() adds to it, for example at the start of a loadInfo()
    // override.
    d->requiredMask = mask;
}

void YVQRecordDialog::loadInfo()
{
    // A plain add sends nothing and stays in StateNew, from which saveInfo() accepts a save.
    if (d->mode == AddMode) {
        if (!d->family.has(YVQRecordFamily::AddWithoutBaseline))
            setInitValue();
        return;
    }
    loadRecord();
}

void YVQRecordDialog::loadRecord()
{
    // Set before sending, so that setLoadFlag() goes on to its second stage whatever becomes of
    // the request.
    d->getSent = true;
    sendOwn(d->family.dialogGet, loadParams(), false);
}

QMap<QString, QString> YVQRecordDialog::loadParams() const
{
    return {{d->family.keyProperty, d->key}};
}

bool YVQRecordDialog::fillLookupCombo(const QString &property, YVQReply *reply, YVQDtoObject *prototype,
                                      const QString &keyProperty, const QString &nameProperty)
{
    // Changes the caller's prototype itself, so its earlier key and shown properties are lost.
    prototype->setKeyProperty(keyProperty);
    prototype->setShowProperties({nameProperty});
    auto *combo = qobject_cast<YVQComboBox *>(input(property));
    auto *model = new YVQDtoModel(this, prototype);
    QVariant body = reply->bodyData();
    // On failure the combo keeps the model it had and the new one is deleted here. No load flag is
    // set, so the caller has to decide how the dialog goes on.
    if (!combo || !model->fillDataToList(&body)) {
        delete model;
        d->requests->warning(QStringLiteral("Could not fill the choices of %1.").arg(property));
        return false;
    }
    combo->setDtoModel(model, 0);
    combo->setCurrentIndex(-1);
    return true;
}

bool YVQRecordDialog::sendLookup(const YVQRequestSpec &request, const QMap<QString, QString> &params, int bit)
{
    // The bit must differ from GetLoaded and from the bits of other lookups, and otherReply() has
    // to report it through setLoadFlag(); otherwise the dialog stays busy.
    d->requiredMask |= bit;
    return sendOwn(request, params, false);
}

bool YVQRecordDialog::sendOwn(const YVQRequestSpec &request, const QMap<QString, QString> &params, bool save)
{
    // Without an owner the window state is left alone and only the log tells of it.
    if (!d->owner) {
        d->requests->warning(QStringLiteral("Parent window is NULL, could not exec data request."));
        return false;
    }
    if (d->requests->send(request, d->family.moduleOf(request), params, YVQPaneRequest::Once)) {
        setWinState(StateBusy);
        return true;
    }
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

void YVQRecordDialog::setWinState(int state)
{
    // Ignoring a repeated state also means that StateDone queues a single close.
    if (state == d->winState)
        return;
    if (state == StateDone && d->mode == Embedded) {
        // A form in a pane never closes; it stays as it is.
        return;
    }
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

void YVQRecordDialog::setLoadFlag(int bits)
{
    d->loadFlags |= bits;
    const int lookups = d->requiredMask & ~GetLoaded;
    // First stage, with the record not yet requested: it is loaded when all lookups are in, so
    // that combos have their entries before a value is set. With lookup bits 2 and 4 the mask is 7
    // and lookups is 7 & ~1 = 6; flags of 2 keep waiting, flags of 6 start the load, and GetLoaded
    // then completes 7.
    if (d->mode != AddMode && !d->getSent) {
        if ((d->loadFlags & lookups) == lookups)
            loadRecord();
        return;
    }
    // Second stage. Just a new or busy dialog becomes ready, so a late answer cannot revive one
    // that is done.
    if ((d->winState == StateBusy || d->winState == StateNew) &&
        (d->loadFlags & d->requiredMask) == d->requiredMask) {
        setWinState(StateReady);
        // Comes after the inputs have been filled, so the loaded values are the starting point for
        // detecting changes.
        if (d->mode != Embedded)
            setInitValue();
    }
}

void YVQRecordDialog::reply(QString requestId, YVQReply *reply)
{
    if (!d->requests->accept(requestId, reply))
        return;
    // The first matching id takes the answer, so the family's load, add and edit requests need
    // different ids.
    if (requestId == d->family.dialogGet.id)
        getReply(reply);
    else if (requestId == d->family.dialogAdd.id)
        saveReply(true, reply);
    else if (requestId == d->family.dialogEdit.id)
        saveReply(false, reply);
    else
        otherReply(requestId, reply);
}

void YVQRecordDialog::otherReply(const QString &, YVQReply *) {}

void YVQRecordDialog::getReply(YVQReply *reply)
{
    if (reply->rtnStatus() != YVQReplySuccess) {
        loadFailed(reply);
        return;
    }
    if (!d->record || !d->record->parse(reply->bodyData(), 0)) {
        if (d->mode == Embedded)
            return; // nothing to show; the form stays empty and disabled
        // The record is gone (deleted meanwhile): blank fields must not be offered for saving.
        warn(tr("The record could not be found."), tr("It may have been deleted meanwhile."));
        setWinState(StateDone);
        return;
    }
    // The inputs must be filled before the flag is set, because the flag may start the watching
    // for changes.
    exchangeData(false);
    setLoadFlag(GetLoaded);
}

void YVQRecordDialog::loadFailed(YVQReply *reply)
{
    // When several requests fail, the first failure has already set StateDone and the later ones
    // show no further box.
    if (d->winState == StateDone)
        return;
    showReturnRecord(reply);
    if (d->mode == Embedded) {
        d->toolBar->setEnabled(false);
        return;
    }
    setWinState(StateDone);
}

void YVQRecordDialog::saveReply(bool add, YVQReply *reply)
{
    // Back to ready with the inputs untouched, so the user can correct them and save again.
    if (reply->rtnStatus() != YVQReplySuccess) {
        showReturnRecord(reply);
        setWinState(StateReady);
        return;
    }
    const QString saved = text(add ? d->family.added : d->family.edited);
    if (d->family.has(YVQRecordFamily::SavedBoxOneLine))
        YVQMessageBox::information(this, tr("Information"), saved, QMessageBox::Ok);
    else
        YVQMessageBox::show(this, tr("Information"), saved, saved, QMessageBox::Information, QMessageBox::Ok,
                            QMessageBox::Ok);
    // An embedded form is ready for the next save at once; it sets no saved flag and emits no
    // updatedSignal.
    if (d->mode == Embedded) {
        setWinState(StateReady);
        return;
    }
    // Set before the close is queued, so that getSaveOrNot() does not report the saved input as
    // unsaved.
    d->savedFlag = QStringLiteral("1");
    QString key = d->key;
    if (add) {
        // The stored record as the server keeps it; without one the typed values stand.
        if (d->record)
            d->record->parse(reply->bodyData());
        key = addedKey();
    }
    // An edit reports the dialog's own key, an add or copy the result of addedKey(). The close is
    // queued afterwards, so receivers can still query the dialog.
    emit updatedSignal(key, d->mode);
    setWinState(StateDone);
}

QString YVQRecordDialog::addedKey() const
{
    if (d->family.has(YVQRecordFamily::AddReselectsFirstRow))
        return d->key;
    return d->record ? d->record->getPropertyValue(d->family.keyProperty).toString() : QString();
}

void YVQRecordDialog::showReturnRecord(YVQReply *reply)
{
    // Stands in when the reply carries no return record; it lives until the call below returns.
    YVQDtoRtn empty;
    YVQMessageBox::show(this, reply->rtn() ? reply->rtn() : &empty, QMessageBox::Warning, QMessageBox::Ok,
                        QMessageBox::Ok);
}

void YVQRecordDialog::warn(const QString &text, const QString &detail)
{
    YVQMessageBox::show(this, tr("Warning"), text, detail, QMessageBox::Warning, QMessageBox::Ok,
                        QMessageBox::Ok);
}

bool YVQRecordDialog::validate()
{
    for (const YVQCheckSpec &check : std::as_const(d->family.checks)) {
        QWidget *widget = input(check.property);
        bool ok = true;
        if (check.rule == YVQCheckSpec::Custom) {
            // A custom check without a test function passes.
            ok = !check.test || check.test(this);
        } else {
            QString value = YVQFieldBinding::value(widget);
            // Trimming affects the judgement alone: " USD " has 5 characters and passes an
            // ExactLength of 3, while exchangeData() reads the input anew.
            if (check.trimmed)
                value = value.trimmed();
            switch (check.rule) {
            case YVQCheckSpec::ExactLength:
                ok = value.size() == check.length;
                break;
            case YVQCheckSpec::NotEmpty:
                ok = !value.isEmpty();
                break;
            case YVQCheckSpec::MaxLength:
                // size() counts UTF-16 units, unlike a field's byteLimit: "é" is 1 here but 2
                // bytes there.
                ok = value.size() <= check.length;
                break;
            case YVQCheckSpec::Matches:
                // Anchored, so that the pattern "[A-Z]{3}" rejects "USDX" although part of it
                // matches.
                ok = QRegularExpression(QRegularExpression::anchoredPattern(check.pattern))
                         .match(value)
                         .hasMatch();
                break;
            case YVQCheckSpec::Custom:
                break;
            }
        }
        if (ok)
            continue;
        warn(text(check.text), text(check.detail.isEmpty() ? check.text : check.detail));
        if (widget && check.moveFocus)
            widget->setFocus();
        return false;
    }
    return checkMore();
}

bool YVQRecordDialog::checkMore()
{
    return true;
}

QMap<QString, QString> YVQRecordDialog::saveParams() const
{
    QMap<QString, QString> params;
    if (!d->record)
        return params;
    const QString &keyProperty = d->family.keyProperty;
    // Reads the record, not the inputs, so exchangeData(true) has to run first. With the default
    // prefix the property "name" is sent as "TDto.name".
    if (d->mode == AddMode || d->mode == CopyMode) {
        for (const QString &property : std::as_const(d->properties))
            params.insert(d->family.addPrefix + property, d->record->getPropertyValue(property).toString());
        return params;
    }
    // An edit names its record by the dialog's key; the key input, where there is one, agrees.
    if (!keyProperty.isEmpty())
        params.insert(keyProperty, d->key);
    for (const QString &property : std::as_const(d->properties)) {
        const QString value = d->record->getPropertyValue(property).toString();
        // A key input may replace the key inserted above. With dialog key "7" and input "8", "8"
        // is sent; an empty input or the EditSendsKey option keeps "7".
        if (property != keyProperty || (!value.isEmpty() && !d->family.has(YVQRecordFamily::EditSendsKey)))
            params.insert(property, value);
    }
    return params;
}

void YVQRecordDialog::saveInfo()
{
    // One save at a time; a dialog that is done saves nothing more.
    if (d->winState == StateBusy || d->winState == StateDone || !d->record)
        return;
    if (!validate())
        return;
    // Runs after validation, so rejected input does not reach the record, and before saveParams()
    // reads the record.
    exchangeData(true);
    const bool add = d->mode == AddMode || d->mode == CopyMode;
    sendOwn(add ? d->family.dialogAdd : d->family.dialogEdit, saveParams(), true);
}

void YVQRecordDialog::exchangeData(bool toRecord)
{
    if (!d->record)
        return;
    for (const QString &property : std::as_const(d->properties)) {
        QWidget *widget = d->inputs.value(property);
        // Property names pass through Latin-1 on the way to the record, so they must not contain
        // other characters.
        if (toRecord)
            d->record->setProperty(property.toLatin1().constData(), YVQFieldBinding::value(widget));
        else
            YVQFieldBinding::setValue(widget, d->record->getPropertyValue(property).toString());
    }
}

void YVQRecordDialog::resetInput()
{
    if (d->mode != AddMode) {
        // Returns to the record's values, which after a failed save are those of that attempt,
        // since saveInfo() has written them there.
        exchangeData(false);
    } else {
        for (QWidget *widget : std::as_const(d->inputs))
            YVQFieldBinding::clear(widget);
    }
    if (d->family.has(YVQRecordFamily::NoResetFocus))
        return;
    // A name that matches no input falls through to the search below, which passes over read-only
    // inputs such as the key of an edit.
    if (QWidget *widget = input(d->family.resetFocus)) {
        widget->setFocus();
        return;
    }
    for (const YVQFieldSpec &field : std::as_const(d->family.inputs)) {
        QWidget *widget = input(field.property);
        if (widget && !YVQFieldBinding::isReadOnly(widget)) {
            widget->setFocus();
            return;
        }
    }
}

bool YVQRecordDialog::getSaveOrNot()
{
    // A form in a pane is never closed by the user, so it never asks.
    if (d->mode == Embedded || !contentIsModify())
        return false;
    // Both marks are cleared before the answer is given, so the same changes are not reported
    // again.
    setWindowModified(false);
    setContentModified(false);
    if (d->savedFlag != QLatin1String("1"))
        return true;
    // The saved flag excuses one call; changes made after that count as unsaved again.
    d->savedFlag = QStringLiteral("0");
    return false;
}
