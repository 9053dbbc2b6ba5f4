#include "YVQRecordDialog.h"

#include "YVQAppMainWin.h"
#include "YVQClock.h"
#include "YVQComboInput.h"
#include "YVQFieldBinding.h"
#include "YVQFollower.h"
#include "YVQFormGroups.h"
#include "YVQInput.h"
#include "YVQInputForm.h"
#include "YVQOwnSize.h"
#include "YVQPaneRequest.h"
#include "YVQPickerWinBase.h"
#include "YVQRecordFamily.h"
#include "YVQReply.h"
#include "YVQSession.h"
#include "YVQUnitChoices.h"
#include "YVQUnitLength.h"

#include "YVQAction.h"
#include "YVQEditToolBar.h"
#include "YVQLabel.h"
#include "YVQMessageBox.h"
#include "YVQNoticeLine.h"

#include <YVQDtoObject.h>
#include <YVQDtoRtn.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace {
// Declared lookups take load bits from here up, clear of the bits a dialog class uses itself.
constexpr int kFirstDeclaredBit = 1 << 16;

// A frameless scroll area that asks for its whole form, so a dialog opens as large as its inputs
// need, yet may be made smaller (by the screen) and then scrolls.
class FormScroll : public QScrollArea
{
public:
    explicit FormScroll(QWidget *parent)
        : QScrollArea(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
    }
    QSize sizeHint() const override
    {
        const QSize form = widget() ? widget()->sizeHint() : QSize();
        return form + QSize(2 * frameWidth(), 2 * frameWidth());
    }
    QSize minimumSizeHint() const override { return QSize(80, 40); }
};

// The record an answer brings (the first, where it brings a list).
QVariantMap answeredRecord(YVQReply *reply)
{
    const QVariant body = reply->bodyData();
    return (body.typeId() == QMetaType::QVariantList ? body.toList().value(0) : body).toMap();
}
} // namespace

// The dialog's state, and what its inputs ask of the form.
class YVQRecordDialog::Private : public YVQInputForm
{
public:
    explicit Private(YVQRecordDialog *dialog)
        : q(dialog)
    {}

    // Whether closing asks about values changed since they were taken: a form in a pane never
    // asks, and an add of a family that starts without them does not take them.
    bool watchesInputs() const
    {
        return mode != Embedded && !(mode == AddMode && family.has(YVQRecordFamily::AddWithoutBaseline));
    }

    YVQWidget *formWidget() const override { return q; }
    YVQRecordDialog *dialog() const override { return q; }
    YVQAppWinBase *ownerWindow() const override { return owner; }
    bool adding() const override { return mode == AddMode; }
    bool takesDefault(const YVQFieldSpec &field) const override
    {
        return mode == AddMode || (mode == CopyMode && field.defaultForCopies);
    }
    QString text(const QString &source) const override { return q->text(source); }
    QString resolve(const YVQValueSpec &value) const override { return q->resolve(value); }
    QMap<QString, QString> resolveParams(const YVQParamSpecs &params) const override
    {
        return q->resolveParams(params);
    }
    QString moduleOf(const YVQRequestSpec &request) const override { return family.moduleOf(request); }
    QWidget *input(const QString &property) const override { return q->input(property); }
    YVQDtoObject *record() const override { return current.get(); }
    QWidget *customInput(const YVQFieldSpec &field) override { return q->createInput(field); }
    void openPicker(const QString &property) override { q->openPicker(property); }
    void takePick(const QString &property, const QVariantMap &values) override
    {
        q->takePick(property, values);
    }
    bool upload(const YVQRequestSpec &request, const QString &file,
                const QMap<QString, QString> &params) override
    {
        const QString service = request.service.isEmpty() ? request.id : request.service;
        return q->upload(request.id, family.moduleOf(request), service, request.listKey, file, params);
    }
    void setWaiting(bool waiting) override { q->setWinState(waiting ? StateBusy : StateReady); }
    void save() override { q->saveInfo(); }
    void warn(const QString &text, const QString &detail) override { q->warn(text, detail); }
    void showReturnRecord(YVQReply *reply) override { q->showReturnRecord(reply); }

    // The input of a property (null: none).
    YVQInput *inputOf(const QString &property) const { return inputs.value(property); }

    YVQRecordDialog *q;
    YVQRecordFamily family;
    QMap<QString, QString> context;
    YVQAppWinBase *owner = nullptr;
    YVQPaneRequest *requests = nullptr;
    int mode = AddMode;
    QString key;
    int winState = StateNew;
    int loadFlags = 0;
    int requiredMask = 0;
    bool getSent = false;
    QString savedFlag = QStringLiteral("0");
    // The record being edited.
    std::unique_ptr<YVQDtoObject> current;
    QStringList properties;
    // The properties a save sends: the inputs but the shown name of a pick, and the properties a
    // pick hands back into the record.
    QStringList saved;
    // The form's inputs in the order of declaration, and by property.
    std::vector<std::unique_ptr<YVQInput>> ordered;
    QMap<QString, YVQInput *> inputs;
    // Declared lookups by request name: their load bit and the inputs that show the answer.
    QMap<QString, int> lookupBits;
    QMap<QString, QList<YVQInput *>> lookupInputs;
    QMap<QString, QVariant> lookupAnswers;
    // Declared reads of the dialog's mode by request name, and their load bits.
    QMap<QString, YVQFormRead> reads;
    QMap<QString, int> readBits;
    QMap<QString, QPointer<QWidget>> pickWindows;
    QVBoxLayout *layout = nullptr;
    QHBoxLayout *toolBarRow = nullptr;
    YVQEditToolBar *toolBar = nullptr;
    QGridLayout *grid = nullptr;
    // The layout the grid stands in, where the boxes of a grouped form go below it.
    QVBoxLayout *formLayout = nullptr;
    YVQFormGroups *groups = nullptr;
    QWidget *form = nullptr;
    YVQLabel *linesHint = nullptr;
    YVQLabel *formHint = nullptr;
    // Says where the records are made that an input offers none of (a lookup's madeIn()).
    YVQNoticeLine *noChoices = nullptr;
    QMap<QString, QString> noChoiceTexts; // property -> the text
    QWidget *lines = nullptr;
    bool built = false;
    // The starting values the close question measures against are taken again when the dialog is
    // first shown: the constructors of the class that makes it are done by then, and the user has
    // not had it in hand.
    bool shown = false;
    bool startPending = false;
    bool refitQueued = false;
    QString linesKey;
    QMap<QString, QWidget *> captions;
    const QMetaObject *texts = nullptr;
};

YVQRecordDialog::YVQRecordDialog(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                 const YVQRecordFamily &family, const QMap<QString, QString> &context)
    : YVQRecordDialog(staticMetaObject, owner, parent, mode, key, family, context)
{}

YVQRecordDialog::YVQRecordDialog(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent, int mode,
                                 const QString &key, const YVQRecordFamily &family,
                                 const QMap<QString, QString> &context)
    : YVQRecordDialog(texts, owner, parent, mode, key, family, Deferred, context)
{
    setUp();
}

YVQRecordDialog::YVQRecordDialog(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent, int mode,
                                 const QString &key, const YVQRecordFamily &family, Construction,
                                 const QMap<QString, QString> &context)
    : YVQAppSubWin(parent, mode == Embedded ? Qt::WindowFlags() : Qt::WindowFlags(Qt::Dialog))
    , d(new Private(this))
{
    d->texts = &texts;
    d->family = family;
    d->context = context;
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
    if (!family.formHint.isEmpty()) {
        d->formHint = new YVQLabel(this);
        d->formHint->setObjectName(QStringLiteral("yvFormHint"));
        d->formHint->setWordWrap(true);
        d->layout->addWidget(d->formHint);
    }
    d->noChoices = new YVQNoticeLine(this);
    d->noChoices->setObjectName(QStringLiteral("yvNoChoices"));
    d->layout->addWidget(d->noChoices);
    d->grid = new QGridLayout;
    if (mode == Embedded) {
        d->layout->addLayout(d->grid);
        d->layout->addStretch(1);
        d->formLayout = d->layout;
    } else {
        // The form scrolls where the screen is too small for it; the toolbar stays in view.
        auto *form = new QWidget;
        d->formLayout = new QVBoxLayout(form);
        d->formLayout->setContentsMargins(0, 0, 0, 0);
        d->formLayout->addLayout(d->grid);
        d->grid->setContentsMargins(0, 0, 0, 0);
        auto *scroll = new FormScroll(this);
        scroll->setObjectName(QStringLiteral("yvFormScroll"));
        scroll->setWidget(form);
        d->form = scroll;
        if (family.lines) {
            d->linesHint = new YVQLabel(this);
            d->linesHint->setObjectName(QStringLiteral("yvLinesHint"));
            d->linesHint->setWordWrap(true);
            d->linesHint->setText(text(family.linesHint));
            d->layout->addWidget(d->linesHint);
            d->layout->addWidget(scroll);
        } else {
            d->layout->addWidget(scroll, 1);
        }
    }
}

YVQRecordDialog::~YVQRecordDialog()
{
    delete d;
}

void YVQRecordDialog::setUp()
{
    if (d->current)
        return;
    if (d->family.record)
        d->current.reset(d->family.record());
    if (d->current) {
        for (auto it = d->family.startValues.cbegin(); it != d->family.startValues.cend(); ++it)
            d->current->setProperty(it.key().toLatin1().constData(), resolve(it.value()));
    }
    buildForm();
    if (d->family.lines && d->mode != Embedded) {
        d->lines = d->family.lines(this);
        if (d->lines) {
            d->layout->addWidget(d->lines, 1);
            d->lines->setEnabled(false);
        }
    }
    d->built = true;
    if (d->mode != Embedded)
        setName(text(title()));
    if (d->formHint)
        d->formHint->setText(text(d->family.formHint));
    // The key of a record being edited is not the user's to change, whatever the checks say.
    for (const YVQFieldSpec &field : std::as_const(d->family.inputs)) {
        if (field.keyField)
            YVQFieldBinding::setReadOnly(input(field.property), d->mode == EditMode || d->mode == Embedded);
    }
    if (YVQAction *save = d->toolBar->findActionByName(QStringLiteral("YVQSYSACTION_SAVE")))
        connect(save, &QAction::triggered, this, &YVQRecordDialog::saveInfo);
    if (YVQAction *reset = d->toolBar->findActionByName(QStringLiteral("YVQSYSACTION_RESET")))
        connect(reset, &QAction::triggered, this, [this] {
            // What a reset puts back, with all a dialog's own reset adds, is no change of the user's:
            // the values are taken again once the whole reset is done. The reset may have closed the
            // dialog (a box it opened runs the event loop).
            QPointer<YVQRecordDialog> alive(this);
            resetInput();
            if (alive && d->watchesInputs())
                takeStartingValues();
        });
    connect(this, &YVQAppWinBase::requestEnd, this, &YVQRecordDialog::reply);
    YVQCommandSpec::apply(d->toolBar, d->family.commands,
                          [this](const QString &source) { return text(source); });
    setAppLayout(d->layout);
    if (d->mode == Embedded) {
        hideStatusBar();
        d->toolBar->setEnabled(false);
    } else {
        if (auto *scroll = qobject_cast<QScrollArea *>(d->form)) {
            new YVQOwnSize(scroll->widget());
            scroll->widget()->installEventFilter(this);
        }
        fitToForm();
    }
    d->requiredMask = d->mode == AddMode ? 0 : GetLoaded;
    loadInfo();
}

void YVQRecordDialog::buildForm()
{
    int nextBit = kFirstDeclaredBit;
    if (!d->family.groups.isEmpty())
        d->groups = new YVQFormGroups(
            d->family.groups, [this](const QString &source) { return text(source); }, this, d->formLayout,
            d->formLayout->indexOf(d->grid) + 1);
    for (const YVQFieldSpec &field : std::as_const(d->family.inputs)) {
        std::unique_ptr<YVQInput> made = field.makeInput();
        if (!made->standsIn(*d))
            continue;
        QWidget *widget = made->build(*d);
        if (!widget)
            continue;
        YVQInput *in = made.get();
        d->ordered.push_back(std::move(made));
        QGridLayout *grid = d->grid;
        if (d->groups && d->groups->grid(field.group))
            grid = d->groups->grid(field.group);
        if (!field.beside) {
            YVQLabel *caption = YVQFieldBinding::caption(text(field.caption), field.isRequired, this);
            grid->addWidget(caption, field.row, field.column);
            d->captions.insert(field.property, caption);
        }
        widget->setObjectName(field.property);
        widget->setStatusTip(text(field.statusTip));
        QWidget *placed = in->cell();
        if (!field.unitLabel.isEmpty()) {
            auto *withUnit = new QWidget(this);
            auto *row = new QHBoxLayout(withUnit);
            row->setContentsMargins(0, 0, 0, 0);
            row->addWidget(placed, 1);
            YVQLabel *unit = YVQFieldBinding::caption(text(field.unitLabel), false, withUnit);
            unit->setObjectName(field.property + QStringLiteral("Unit"));
            row->addWidget(unit);
            placed = withUnit;
        }
        // Beside the input before it, in its cell (the two share a box: the same grid). It takes
        // the width it asks for (a unit box its longest unit), the input before it the rest.
        YVQInput *previous = d->properties.isEmpty() ? nullptr : d->inputOf(d->properties.last());
        QHBoxLayout *besideRow =
            field.beside && previous ? YVQFieldBinding::rowInCell(previous->cell()) : nullptr;
        if (besideRow)
            besideRow->addWidget(placed);
        else
            grid->addWidget(placed, field.row, field.column + 1, 1, field.columnSpan);
        in->setCell(placed);
        in->placed(*d, grid);
        d->properties.append(field.property);
        d->inputs.insert(field.property, in);
        if (field.alwaysReadOnly)
            YVQFieldBinding::setReadOnly(widget, true);
        if (field.maxHeight > 0)
            widget->setMaximumHeight(field.maxHeight);
        for (const QString &property : in->savedProperties()) {
            if (!d->saved.contains(property))
                d->saved.append(property);
        }
        if (const YVQLookupSpec *lookup = in->lookup()) {
            const QString id = lookup->request.id;
            if (!d->lookupBits.contains(id)) {
                d->lookupBits.insert(id, nextBit);
                nextBit <<= 1;
            }
            d->lookupInputs[id].append(in);
        }
    }
    for (const YVQFormRead &read : std::as_const(d->family.reads)) {
        if (read.addingOnly && d->mode != AddMode)
            continue;
        d->reads.insert(read.request.id, read);
        d->readBits.insert(read.request.id, nextBit);
        nextBit <<= 1;
    }
    // What stands beside an input once the whole form is there (a count beside its amount, with
    // the currency).
    for (const std::unique_ptr<YVQInput> &in : d->ordered)
        in->formBuilt(*d);
    setDeclaredTabOrder();
}

void YVQRecordDialog::setDeclaredTabOrder()
{
    if (d->family.tabOrder.isEmpty())
        return;
    QStringList order = d->family.tabOrder;
    for (const QString &property : std::as_const(d->properties)) {
        if (!order.contains(property))
            order.append(property);
    }
    // Each input, then what else of its cell takes the focus ("...", a count, a file's button).
    QList<QWidget *> chain;
    for (const QString &property : std::as_const(order)) {
        YVQInput *in = d->inputOf(property);
        QWidget *widget = in ? in->widget() : nullptr;
        if (!widget)
            continue;
        chain.append(widget);
        QWidget *cell = in->cell();
        if (!cell || cell == widget)
            continue;
        const QList<QWidget *> parts = cell->findChildren<QWidget *>();
        for (QWidget *part : parts) {
            if (part != widget && !widget->isAncestorOf(part) && (part->focusPolicy() & Qt::TabFocus))
                chain.append(part);
        }
    }
    for (int i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
}

void YVQRecordDialog::chooseFile(const QString &property)
{
    if (YVQInput *in = d->inputOf(property))
        in->chooseFile(*d);
}

void YVQRecordDialog::setInputShown(const QString &property, bool shown)
{
    YVQInput *in = d->inputOf(property);
    for (QWidget *widget : {d->captions.value(property), in ? in->cell() : nullptr}) {
        if (widget)
            widget->setVisible(shown);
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
    return d->current.get();
}

QWidget *YVQRecordDialog::input(const QString &property) const
{
    YVQInput *in = d->inputOf(property);
    return in ? in->widget() : nullptr;
}

QStringList YVQRecordDialog::properties() const
{
    return d->properties;
}

QMap<QString, QString> YVQRecordDialog::context() const
{
    return d->context;
}

QString YVQRecordDialog::contextValue(const QString &name) const
{
    return d->context.value(name);
}

QWidget *YVQRecordDialog::pickWindow(const QString &property) const
{
    return d->pickWindows.value(property);
}

QString YVQRecordDialog::resolveOutside(const YVQValueSpec &value, YVQAppWinBase *owner)
{
    switch (value.source) {
    case YVQValueSpec::Text:
        return value.text;
    case YVQValueSpec::Today:
        return YVQClock::today().addDays(value.text.toInt()).toString(QStringLiteral("yyyy-MM-dd"));
    case YVQValueSpec::OwnerShip: {
        QString ship;
        if (auto *window = qobject_cast<YVQAppMainWin *>(owner))
            ship = window->getShipNo();
        if (ship.isEmpty() && YVQSession::instance())
            ship = YVQSession::instance()->getShipNo();
        return ship;
    }
    case YVQValueSpec::Session:
        return YVQSession::instance() ? YVQSession::instance()->getAppSession(value.text).toString()
                                      : QString();
    default:
        return QString();
    }
}

QString YVQRecordDialog::resolve(const YVQValueSpec &value) const
{
    switch (value.source) {
    case YVQValueSpec::DocumentNumber: {
        QString prefix = value.text;
        for (const QString &part : value.parts)
            prefix += d->context.value(part);
        return YVQClock::documentNumber(prefix);
    }
    case YVQValueSpec::Context:
        return d->context.value(value.text);
    case YVQValueSpec::Key:
        return d->key;
    case YVQValueSpec::Record:
        return d->current ? YVQDtoObject::sentText(d->current->getPropertyValue(value.text)) : QString();
    default:
        return resolveOutside(value, d->owner);
    }
}

QMap<QString, QString> YVQRecordDialog::resolveParams(const YVQParamSpecs &params) const
{
    // A parameter without a value is left out: a filter without a value filters nothing.
    QMap<QString, QString> resolved;
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        const QString value = resolve(it.value());
        if (!value.isEmpty())
            resolved.insert(it.key(), value);
    }
    return resolved;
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
    if (event->type() == QEvent::Show && !d->shown) {
        d->shown = true;
        if (d->built && d->mode != Embedded)
            fitToForm();
        if (d->startPending) {
            d->startPending = false;
            setInitValue();
        }
    }
    return YVQAppSubWin::event(event);
}

void YVQRecordDialog::fitToForm()
{
    // The family's size, grown where its inputs (and a picture beside them) need more room so none
    // opens squashed; where the screen is smaller, the form scrolls instead. Taken again when the
    // dialog is first shown: by then its texts are in their language, its style is applied and the
    // class that makes it has added what it adds.
    auto *scroll = qobject_cast<QScrollArea *>(d->form);
    if (scroll) {
        scroll->widget()->layout()->activate();
        scroll->updateGeometry();
    }
    layout()->activate();
    const QSize size = d->family.dialogSize.expandedTo(sizeHint());
    resizeScrolling(size.width(), size.height());
    // The hint of the whole may lag behind the form's own: what the form still lacks is added.
    layout()->activate();
    growByFormLack();
}

void YVQRecordDialog::growByFormLack()
{
    // What the form needs beyond the room its scroll area gives it without scroll bars: the form's
    // own size, which never follows the dialog's.
    auto *scroll = qobject_cast<QScrollArea *>(d->form);
    if (!scroll || !scroll->widget())
        return;
    const QSize lack = (scroll->widget()->sizeHint() - scroll->maximumViewportSize()).expandedTo(QSize(0, 0));
    if (lack.width() > 0 || lack.height() > 0)
        resizeScrolling(width() + lack.width(), height() + lack.height());
}

bool YVQRecordDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The form needs more once it is shown (the choices arrive, an input shows): the dialog grows by
    // what it lacks, within the screen, rather than scroll.
    auto *scroll = qobject_cast<QScrollArea *>(d->form);
    if (event->type() == QEvent::LayoutRequest && d->shown && scroll && watched == scroll->widget() &&
        !d->refitQueued) {
        d->refitQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                d->refitQueued = false;
                growByFormLack();
            },
            Qt::QueuedConnection);
    }
    return YVQAppSubWin::eventFilter(watched, event);
}

void YVQRecordDialog::takeStartingValues()
{
    // What the form's own constructors set after this is no change of the user's: before it is
    // shown, the values are taken again when it is.
    setInitValue();
    d->startPending = !d->shown;
}

QString YVQRecordDialog::text(const QString &source) const
{
    if (source.isEmpty())
        return QString();
    const QByteArray utf8 = source.toUtf8();
    if (!d->family.textContext.isEmpty())
        return QCoreApplication::translate(d->family.textContext.constData(), utf8.constData());
    // A module's class named after its dialog, over a kit dialog, speaks the kit dialog's texts
    // where it has none of its own.
    for (const QMetaObject *meta = d->texts; meta; meta = meta->superClass()) {
        const QString translated = QCoreApplication::translate(meta->className(), utf8.constData());
        if (translated != source || meta == &YVQRecordDialog::staticMetaObject)
            return translated;
    }
    return source;
}

QVariant YVQRecordDialog::lookupAnswer(const QString &requestId) const
{
    return d->lookupAnswers.value(requestId);
}

void YVQRecordDialog::setRequiredLoadMask(int mask)
{
    d->requiredMask = mask;
}

void YVQRecordDialog::applyDefaults()
{
    for (const std::unique_ptr<YVQInput> &in : d->ordered) {
        if (!in->field().defaultValue.isNull() && d->takesDefault(in->field()))
            in->applyDefault(*d);
    }
}

void YVQRecordDialog::loadInfo()
{
    if (d->mode == AddMode)
        applyDefaults();
    if (!d->lookupBits.isEmpty() || !d->readBits.isEmpty()) {
        // The record of a copy or an edit is loaded once every lookup and read is in (setLoadFlag).
        sendDeclaredLookups();
        return;
    }
    if (d->mode == AddMode) {
        if (d->watchesInputs())
            takeStartingValues();
        return;
    }
    loadRecord();
}

void YVQRecordDialog::sendDeclaredLookups()
{
    for (auto it = d->lookupBits.cbegin(); it != d->lookupBits.cend(); ++it) {
        const YVQLookupSpec &lookup = *d->lookupInputs.value(it.key()).constFirst()->lookup();
        if (!sendLookup(lookup.request, resolveParams(lookup.params), it.value()))
            return; // the dialog is closing: it said why
    }
    for (auto it = d->readBits.cbegin(); it != d->readBits.cend(); ++it) {
        const YVQFormRead &read = d->reads[it.key()];
        const QMap<QString, QString> params = resolveParams(read.params);
        if (!read.needed.isEmpty() && params.size() < read.params.size()) {
            // What the read names is missing: there is nothing to read, and the form cannot stand.
            warn(text(read.missing), text(read.missing));
            setWinState(StateDone);
            return;
        }
        if (!sendLookup(read.request, params, it.value()))
            return;
    }
}

bool YVQRecordDialog::readReply(const QString &requestId, YVQReply *reply)
{
    if (!d->readBits.contains(requestId))
        return false;
    if (reply->rtnStatus() != YVQReplySuccess) {
        loadFailed(reply);
        return true;
    }
    const YVQFormRead &read = d->reads[requestId];
    QVariant body = reply->bodyData();
    if (body.typeId() == QMetaType::QVariantList)
        body = body.toList().value(0);
    const QVariantMap answered = body.toMap();
    if (!read.needed.isEmpty() && answered.value(read.needed).toString().trimmed().isEmpty()) {
        warn(text(read.missing), text(read.missing));
        setWinState(StateDone);
        return true;
    }
    for (auto it = read.inputs.cbegin(); it != read.inputs.cend(); ++it) {
        if (answered.contains(it.key()))
            YVQFieldBinding::setValue(input(it.value()),
                                      YVQFieldBinding::shownValue(answered.value(it.key()), -1));
    }
    for (auto it = read.values.cbegin(); it != read.values.cend(); ++it)
        d->context.insert(it.value(), YVQDtoObject::sentText(answered.value(it.key())));
    emit formRead(requestId);
    setLoadFlag(d->readBits.value(requestId));
    return true;
}

void YVQRecordDialog::loadRecord()
{
    d->getSent = true;
    // A family that names no load has nothing to load: the inputs show the record as it was made.
    if (d->family.dialogGet.isEmpty()) {
        exchangeData(false);
        setLoadFlag(GetLoaded);
        return;
    }
    sendOwn(d->family.dialogGet, loadParams(), false);
}

QMap<QString, QString> YVQRecordDialog::loadParams() const
{
    QMap<QString, QString> params{
        {d->family.keyProperty, d->family.getKey.isNull() ? d->key : resolve(d->family.getKey)}};
    for (auto it = d->family.getParams.cbegin(); it != d->family.getParams.cend(); ++it)
        params.insert(it.key(), resolve(it.value()));
    return params;
}

bool YVQRecordDialog::fillLookupCombo(const QString &property, YVQReply *reply, YVQDtoObject *prototype,
                                      const QString &keyProperty, const QString &nameProperty)
{
    YVQLookupSpec lookup;
    lookup.keyProperty = keyProperty;
    lookup.nameProperty = nameProperty;
    lookup.record = [prototype] {
        return prototype->getInstance();
    };
    if (!YVQComboInput::fill(input(property), lookup, reply->bodyData())) {
        choicesNotFilled(property);
        return false;
    }
    if (YVQInput *in = d->inputOf(property))
        in->chooseFirst();
    return true;
}

void YVQRecordDialog::choicesNotFilled(const QString &property)
{
    QWidget *widget = input(property);
    d->requests->warning(
        QStringLiteral("Could not fill the choices of %1.").arg(widget ? widget->objectName() : QString()));
}

void YVQRecordDialog::keepStoredChoices()
{
    if (!d->current)
        return;
    for (const QList<YVQInput *> &inputs : std::as_const(d->lookupInputs)) {
        for (YVQInput *in : inputs) {
            const QString &property = in->field().property;
            if (!in->keepStored(d->current->getPropertyValue(property).toString()))
                choicesNotFilled(property);
        }
    }
}

bool YVQRecordDialog::lookupReply(const QString &requestId, YVQReply *reply)
{
    if (!d->lookupBits.contains(requestId))
        return false;
    if (reply->rtnStatus() != YVQReplySuccess) {
        loadFailed(reply);
        return true;
    }
    const QVariant body = reply->bodyData();
    d->lookupAnswers.insert(requestId, body);
    for (YVQInput *in : d->lookupInputs.value(requestId)) {
        if (!in->takeChoices(*d, body))
            choicesNotFilled(in->field().property);
        else if (in->field().lookup.oneKind)
            YVQUnitChoices::keepToOneKind(qobject_cast<QComboBox *>(in->widget()), body,
                                          in->field().lookup.keyProperty);
        sayWhereChoicesAreMade(*in);
    }
    setLoadFlag(d->lookupBits.value(requestId));
    return true;
}

// An input whose lookup says where its choices are made and that offers none says so above the form
// (and in its tooltip): a required choice the user cannot make otherwise leads nowhere.
void YVQRecordDialog::sayWhereChoicesAreMade(const YVQInput &in)
{
    const QString &whereMade = in.field().lookup.whereMade;
    auto *combo = qobject_cast<QComboBox *>(in.widget());
    if (whereMade.isEmpty() || !combo)
        return;
    const bool none = combo->count() == 0;
    if (none)
        d->noChoiceTexts.insert(in.field().property, text(whereMade));
    else
        d->noChoiceTexts.remove(in.field().property);
    d->noChoices->say(QStringList(d->noChoiceTexts.values()).join(QLatin1Char('\n')));
    if (none)
        combo->setToolTip(text(whereMade));
    else if (combo->toolTip() == text(whereMade))
        combo->setToolTip(QString());
}

bool YVQRecordDialog::sendLookup(const YVQRequestSpec &request, const QMap<QString, QString> &params, int bit)
{
    d->requiredMask |= bit;
    return sendOwn(request, params, false);
}

bool YVQRecordDialog::sendOwn(const YVQRequestSpec &request, const QMap<QString, QString> &params, bool save)
{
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
    else if (state == StateSaved)
        openLines();
    else if (state == StateDone)
        // Closed from the event loop: the list that opened the dialog has registered and shown it
        // by then, and a reply being delivered is finished.
        QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
}

void YVQRecordDialog::setLoadFlag(int bits)
{
    d->loadFlags |= bits;
    const int lookups = d->requiredMask & ~GetLoaded;
    if (d->mode != AddMode && !d->getSent) {
        if ((d->loadFlags & lookups) == lookups)
            loadRecord();
        return;
    }
    if ((d->winState == StateBusy || d->winState == StateNew) &&
        (d->loadFlags & d->requiredMask) == d->requiredMask) {
        setWinState(StateReady);
        if (d->mode != Embedded)
            takeStartingValues();
    }
}

void YVQRecordDialog::reply(QString requestId, YVQReply *reply)
{
    // An input's own request (an upload before the save) is the input's.
    for (const std::unique_ptr<YVQInput> &in : d->ordered) {
        if (in->takeReply(*d, requestId, reply))
            return;
    }
    if (!d->requests->accept(requestId, reply))
        return;
    if (requestId == d->family.dialogGet.id)
        getReply(reply);
    else if (requestId == d->family.dialogAdd.id)
        saveReply(true, reply);
    else if (requestId == d->family.dialogEdit.id)
        saveReply(false, reply);
    else if (!lookupReply(requestId, reply) && !readReply(requestId, reply))
        otherReply(requestId, reply);
}

void YVQRecordDialog::otherReply(const QString &, YVQReply *) {}

void YVQRecordDialog::getReply(YVQReply *reply)
{
    if (reply->rtnStatus() != YVQReplySuccess) {
        loadFailed(reply);
        return;
    }
    if (!d->current || !d->current->parse(reply->bodyData(), 0)) {
        if (d->mode == Embedded)
            return; // nothing to show; the form stays empty and disabled
        // The record is gone (deleted meanwhile): blank fields must not be offered for saving.
        warn(tr("The record could not be found."), tr("It may have been deleted meanwhile."));
        setWinState(StateDone);
        return;
    }
    exchangeData(false);
    applyDefaults();
    setLoadFlag(GetLoaded);
}

void YVQRecordDialog::loadFailed(YVQReply *reply)
{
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
    if (reply->rtnStatus() != YVQReplySuccess) {
        if (d->family.saveFailed.isEmpty()) {
            showReturnRecord(reply);
        } else {
            // The server's reason (too short, for example) is what the user can act on.
            const QString failed = text(d->family.saveFailed);
            const QString reason = reply->rtn() ? reply->rtn()->message() : QString();
            warn(failed, reason.isEmpty() ? failed : reason);
        }
        setWinState(StateReady);
        return;
    }
    QString key = d->key;
    bool answered = true;
    if (add && d->mode != Embedded) {
        // The stored record as the server keeps it; without one the typed values stand.
        answered = d->current && d->current->parse(reply->bodyData());
        key = addedKey();
        if (!d->family.addedKeyAnswer.isEmpty())
            key = answeredRecord(reply).value(d->family.addedKeyAnswer).toString();
    }
    if (d->lines && (!answered || key.isEmpty())) {
        // Lines hang on the saved record's key: without one there is nothing to add them to.
        warn(tr("The server did not say which number the record has."),
             tr("Its lines cannot be added. Please look for it in the list before saving again."));
        setWinState(StateReady);
        return;
    }
    const QString saved = text(add ? d->family.added : d->family.edited);
    const QString detail = add || d->family.editedDetail.isEmpty() ? saved : text(d->family.editedDetail);
    if (d->family.has(YVQRecordFamily::SavedBoxOneLine))
        YVQMessageBox::information(this, tr("Information"), saved, QMessageBox::Ok);
    else
        YVQMessageBox::show(this, tr("Information"), saved, detail, QMessageBox::Information, QMessageBox::Ok,
                            QMessageBox::Ok);
    if (d->mode == Embedded) {
        setWinState(StateReady);
        return;
    }
    d->savedFlag = QStringLiteral("1");
    emit updatedSignal(key, d->mode);
    if (d->lines) {
        d->linesKey = key;
        setWinState(StateSaved);
        return;
    }
    setWinState(StateDone);
}

void YVQRecordDialog::openLines()
{
    // The record is saved: it is no longer changed here, and its lines are.
    d->toolBar->setEnabled(true);
    for (const char *name : {"YVQSYSACTION_SAVE", "YVQSYSACTION_RESET"}) {
        if (YVQAction *action = d->toolBar->findActionByName(QLatin1String(name)))
            action->setEnabled(false);
    }
    if (d->form)
        d->form->setEnabled(false);
    for (YVQInput *in : std::as_const(d->inputs))
        in->widget()->setEnabled(false);
    if (d->linesHint)
        d->linesHint->hide();
    d->lines->setEnabled(true);
    if (auto *follower = qobject_cast<YVQFollower *>(d->lines))
        follower->follow({{d->family.linesParam, d->linesKey}});
}

QWidget *YVQRecordDialog::linesPane() const
{
    return d->lines;
}

QString YVQRecordDialog::addedKey() const
{
    if (d->family.has(YVQRecordFamily::AddReselectsFirstRow))
        return d->key;
    return d->current ? d->current->getPropertyValue(d->family.keyProperty).toString() : QString();
}

void YVQRecordDialog::showReturnRecord(YVQReply *reply)
{
    YVQDtoRtn empty;
    YVQMessageBox::show(this, reply->rtn() ? reply->rtn() : &empty, QMessageBox::Warning, QMessageBox::Ok,
                        QMessageBox::Ok);
}

void YVQRecordDialog::warn(const QString &text, const QString &detail)
{
    YVQMessageBox::show(this, tr("Warning"), text, detail, QMessageBox::Warning, QMessageBox::Ok,
                        QMessageBox::Ok);
}

// Whether the user can type into the input: enabled and not read-only.
static bool typedInto(const QWidget *widget)
{
    return widget && widget->isEnabled() && !widget->property("readOnly").toBool();
}

bool YVQRecordDialog::validate()
{
    for (const YVQCheckSpec &check : std::as_const(d->family.checks)) {
        QWidget *widget = input(check.property);
        bool ok = true;
        const char *refusal = nullptr;
        if (check.rule == YVQCheckSpec::Custom) {
            ok = !check.test || check.test(this);
        } else if (!typedInto(widget) &&
                   (check.rule == YVQCheckSpec::ExactLength || check.rule == YVQCheckSpec::MaxLength ||
                    check.rule == YVQCheckSpec::Matches)) {
            // A value's form is a rule for what a user types: a value he cannot change (a stored
            // code shown greyed) never blocks a save.
            continue;
        } else {
            QString value = YVQFieldBinding::value(widget);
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
                ok = value.size() <= check.length;
                break;
            case YVQCheckSpec::Matches:
                ok = QRegularExpression(QRegularExpression::anchoredPattern(check.pattern))
                         .match(value)
                         .hasMatch();
                break;
            case YVQCheckSpec::NotAfter: {
                // Dates as inputs give them ("yyyy-MM-dd", with a time after it) compare as text.
                const QString later = YVQFieldBinding::value(input(check.other)).trimmed();
                ok = value.isEmpty() || later.isEmpty() || value <= later;
                break;
            }
            case YVQCheckSpec::LengthOfTime: {
                // The standards the unit is measured against, as far as the lookup's units go.
                const YVQUnitLength::Rows units = [&](const QString &unitNo) {
                    return choiceRow(check.property, unitNo);
                };
                refusal = YVQUnitLength::countRefusal(YVQFieldBinding::value(input(check.other)), value,
                                                      units, check.cycle, true);
                ok = !refusal;
                break;
            }
            case YVQCheckSpec::UnitExchange:
                ok = YVQUnitLength::exchangeAboveZero(value);
                refusal = ok ? nullptr : YVQUnitLength::exchangeNotAboveZero();
                break;
            case YVQCheckSpec::Custom:
                break;
            }
        }
        if (ok)
            continue;
        const QString said = refusal ? QString::fromLatin1(refusal) : check.text;
        warn(text(said), text(check.detail.isEmpty() ? said : check.detail));
        if (widget && check.moveFocus)
            widget->setFocus();
        return false;
    }
    // A key the user types names the new record: left empty, it is asked for by its caption (the
    // server refuses a record without it, and could not say which input that is).
    for (const YVQFieldSpec &field : std::as_const(d->family.inputs)) {
        QWidget *widget = input(field.property);
        if (!field.keyField || !typedInto(widget) || !YVQFieldBinding::value(widget).trimmed().isEmpty())
            continue;
        const QString said = tr("Please input the %1.").arg(text(field.caption).trimmed());
        warn(said, said);
        widget->setFocus();
        return false;
    }
    return checkMore();
}

QVariantMap YVQRecordDialog::choiceRow(const QString &property, const QString &key) const
{
    for (const YVQFieldSpec &field : std::as_const(d->family.inputs)) {
        if (field.property != property || field.lookup.isEmpty())
            continue;
        for (const QVariant &row : lookupAnswer(field.lookup.request.id).toList()) {
            const QVariantMap map = row.toMap();
            if (!key.isEmpty() && map.value(field.lookup.keyProperty).toString() == key)
                return map;
        }
    }
    return {};
}

bool YVQRecordDialog::checkMore()
{
    return true;
}

QMap<QString, QString> YVQRecordDialog::saveParams() const
{
    QMap<QString, QString> params;
    if (!d->current)
        return params;
    const QString &keyProperty = d->family.keyProperty;
    if (d->mode == AddMode || d->mode == CopyMode) {
        for (const QString &property : std::as_const(d->saved))
            params.insert(d->family.addPrefix + property,
                          YVQDtoObject::sentText(d->current->getPropertyValue(property)));
        for (auto it = d->family.addParams.cbegin(); it != d->family.addParams.cend(); ++it)
            params.insert(d->family.addPrefix + it.key(), resolve(it.value()));
        return params;
    }
    // An edit names its record by the dialog's key; the key input, where there is one, agrees.
    if (!keyProperty.isEmpty())
        params.insert(keyProperty, d->key);
    for (const QString &property : std::as_const(d->saved)) {
        const QString value = YVQDtoObject::sentText(d->current->getPropertyValue(property));
        if (property != keyProperty || (!value.isEmpty() && !d->family.has(YVQRecordFamily::EditSendsKey)))
            params.insert(property, value);
    }
    for (auto it = d->family.editParams.cbegin(); it != d->family.editParams.cend(); ++it)
        params.insert(it.key(), resolve(it.value()));
    return params;
}

void YVQRecordDialog::saveInfo()
{
    // One save at a time; a dialog that is done (or saved with its lines open) saves nothing more.
    if (d->winState == StateBusy || d->winState == StateDone || d->winState == StateSaved || !d->current)
        return;
    if (d->family.has(YVQRecordFamily::CopyBeforeChecks))
        exchangeData(true);
    if (!validate())
        return;
    // What inputs send first goes first (files: the record names where the server stored them).
    for (const std::unique_ptr<YVQInput> &in : d->ordered) {
        if (in->sendsBeforeSave(*d))
            return;
    }
    exchangeData(true);
    const bool add = d->mode == AddMode || d->mode == CopyMode;
    sendOwn(add ? d->family.dialogAdd : d->family.dialogEdit, saveParams(), true);
}

void YVQRecordDialog::exchangeData(bool toRecord)
{
    if (!d->current)
        return;
    if (!toRecord)
        keepStoredChoices();
    for (const QString &property : std::as_const(d->properties)) {
        YVQInput *in = d->inputOf(property);
        if (toRecord)
            in->store(*d->current, d->saved.contains(property));
        else
            in->load(*d->current);
    }
}

void YVQRecordDialog::resetInput()
{
    if (d->mode != AddMode) {
        exchangeData(false);
        applyDefaults();
    } else {
        for (const std::unique_ptr<YVQInput> &in : d->ordered) {
            if (!in->field().keptByReset)
                in->setValue(QString());
        }
        // What a pick handed back into the record goes with the pick, a stored file with its input.
        if (d->current) {
            for (const std::unique_ptr<YVQInput> &in : d->ordered)
                in->resetRecord(*d->current);
            for (const QString &property : std::as_const(d->saved)) {
                if (!d->inputs.contains(property))
                    d->current->setProperty(property.toLatin1().constData(), QString());
            }
        }
        applyDefaults();
        for (const QList<YVQInput *> &inputs : std::as_const(d->lookupInputs)) {
            for (YVQInput *in : inputs)
                in->preselect();
        }
        for (const std::unique_ptr<YVQInput> &in : d->ordered) {
            if (in->field().presetsFirstOnReset && !in->field().keptByReset)
                in->chooseFirst();
        }
    }
    if (d->family.has(YVQRecordFamily::NoResetFocus))
        return;
    const QString focus = d->mode != AddMode && !d->family.resetFocusEdit.isEmpty() ? d->family.resetFocusEdit
                                                                                    : d->family.resetFocus;
    if (QWidget *widget = input(focus)) {
        widget->setFocus();
        return;
    }
    for (const std::unique_ptr<YVQInput> &in : d->ordered) {
        if (!YVQFieldBinding::isReadOnly(in->widget())) {
            in->widget()->setFocus();
            return;
        }
    }
}

void YVQRecordDialog::openPicker(const QString &property)
{
    const YVQInput *in = d->inputOf(property);
    const YVQFieldPicker *picker = in ? in->picker() : nullptr;
    if (picker && !picker->isPickField())
        openPicker(property, *picker);
}

void YVQRecordDialog::openPicker(const QString &property, const YVQFieldPicker &spec)
{
    // A window for new records only stays shut in an edit, called by name as by its button.
    if (spec.isPickField() || spec.isEmpty() || (spec.addOnly && d->mode != AddMode))
        return;
    // A lent window works through the dialog that borrowed it.
    QVariantMap lentArgs = spec.lentArgs;
    if (!lentArgs.contains(QStringLiteral("param")))
        lentArgs.insert(QStringLiteral("param"), QVariant());
    YVQPickerWinBase *window =
        spec.makeWindow ? spec.makeWindow(this)
                        : YVQPickerWinBase::borrow(spec.appKey, spec.newCommand, this, this, lentArgs);
    if (!window)
        return;
    connect(window, &YVQPickerWinBase::picked, this,
            [this, property, spec](const QVariantMap &values) { takePick(property, spec, values); });
    YVQAppWinBase *keeper = spec.ownerKeepsWindow && d->owner ? d->owner : this;
    keeper->addChildWin(window);
    if (keeper == this)
        window->setWindowModality(Qt::NonModal);
    d->pickWindows.insert(property, window);
    window->show();
}

void YVQRecordDialog::takePick(const QString &property, const QVariantMap &values)
{
    const YVQInput *in = d->inputOf(property);
    if (const YVQFieldPicker *picker = in ? in->picker() : nullptr)
        takePick(property, *picker, values);
}

void YVQRecordDialog::takePick(const QString &property, const YVQFieldPicker &spec, const QVariantMap &values)
{
    // A window's pick for new records only changes nothing in an edit (its button is disabled).
    if (!spec.isPickField() && spec.addOnly && d->mode != AddMode)
        return;
    if (!spec.isPickField() && values.contains(spec.nameProperty))
        YVQFieldBinding::setValue(input(property), values.value(spec.nameProperty).toString());
    for (auto it = spec.handBack.cbegin(); it != spec.handBack.cend(); ++it) {
        // An empty picked value leaves what the form holds.
        const QString value = values.value(it.key()).toString();
        if (value.isEmpty())
            continue;
        if (QWidget *target = input(it.value()))
            YVQFieldBinding::setValue(target, value);
        else if (d->current)
            d->current->setProperty(it.value().toLatin1().constData(), value);
    }
}

bool YVQRecordDialog::getSaveOrNot()
{
    // A form in a pane is never closed by the user, so it never asks.
    if (d->mode == Embedded || !contentIsModify())
        return false;
    setWindowModified(false);
    setContentModified(false);
    if (d->savedFlag != QLatin1String("1"))
        return true;
    d->savedFlag = QStringLiteral("0");
    return false;
}
