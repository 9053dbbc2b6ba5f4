#include "YVQRecordDialog.h"

#include "YVQAppMainWin.h"
#include "YVQClock.h"
#include "YVQFieldBinding.h"
#include "YVQDeptSelect.h"
#include "YVQFormGroups.h"
#include "YVQMoneyEdit.h"
#include "YVQOwnSize.h"
#include "YVQPaneRequest.h"
#include "YVQFollower.h"
#include "YVQPickerWinBase.h"
#include "YVQRecordFamily.h"
#include "YVQReply.h"
#include "YVQSelect.h"
#include "YVQSession.h"

#include "YVQAction.h"
#include "YVQCheckBox.h"
#include "YVQComboBox.h"
#include "YVQDateEdit.h"
#include "YVQDateTimeEdit.h"
#include "YVQDialogSeam.h"
#include "YVQEditToolBar.h"
#include "YVQLabel.h"
#include "YVQLineEdit.h"
#include "YVQMessageBox.h"
#include "YVQPushButton.h"
#include "YVQTextEdit.h"
#include "YVQToolButton.h"

#include <YVQDtoModel.h>
#include <YVQDtoObject.h>
#include <YVQDtoRtn.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {
// Declared lookups take load bits from here up, clear of the bits a dialog class uses itself.
constexpr int kFirstDeclaredBit = 1 << 16;
const char *const kTipSource = "yvTipSource";
// Lines of text a memo box asks room for; it grows with the dialog beyond that.
constexpr int kMemoLines = 3;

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

// A read-only box with "..." beside it, in a cell of their own (the box's parent).
YVQLineEdit *boxWithButton(QWidget *parent, YVQToolButton **button)
{
    auto *cell = new QWidget(parent);
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    auto *shown = new YVQLineEdit(cell);
    shown->setReadOnly(true);
    *button = new YVQToolButton(cell);
    (*button)->setText(QStringLiteral("..."));
    row->addWidget(shown, 1);
    row->addWidget(*button);
    return shown;
}
// The record an answer brings (the first, where it brings a list).
QVariantMap answeredRecord(YVQReply *reply)
{
    const QVariant body = reply->bodyData();
    return (body.typeId() == QMetaType::QVariantList ? body.toList().value(0) : body).toMap();
}
} // namespace

class YVQRecordDialog::Private
{
public:
    // Whether closing asks about values changed since they were taken: a form in a pane never
    // asks, and an add of a family that starts without them does not take them.
    bool watchesInputs() const
    {
        return mode != Embedded && !(mode == AddMode && family.has(YVQRecordFamily::AddWithoutBaseline));
    }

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
    std::unique_ptr<YVQDtoObject> record;
    QStringList properties;
    // The properties a save sends: the inputs but the shown name of a pick, and the properties a
    // pick hands back into the record.
    QStringList saved;
    QMap<QString, QWidget *> inputs;
    // What stands in the grid for each input: the input, or the cell holding it with its button,
    // count or unit.
    QMap<QString, QPointer<QWidget>> cells;
    // Declared lookups by request name: their load bit and the inputs that show the answer.
    QMap<QString, int> lookupBits;
    QMap<QString, QList<YVQFieldSpec>> lookupFields;
    QMap<QString, QVariant> lookupAnswers;
    // The choices each combo input offers (after its filter and what it withholds).
    QMap<QString, QVariantList> offered;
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
    QWidget *lines = nullptr;
    bool built = false;
    // The starting values the close question measures against are taken again when the dialog is
    // first shown: the constructors of the class that makes it are done by then, and the user has
    // not had it in hand.
    bool shown = false;
    bool startPending = false;
    bool refitQueued = false;
    QString linesKey;
    // File inputs: the one whose upload is under way, and the file each last sent.
    QString uploading;
    QMap<QString, QString> uploaded;
    // The pictures beside file inputs that declare one.
    QMap<QString, QWidget *> previews;
    QMap<QString, QWidget *> captions;

    const YVQFieldSpec *field(const QString &property) const
    {
        for (const YVQFieldSpec &f : family.inputs) {
            if (f.property == property)
                return &f;
        }
        return nullptr;
    }
};

YVQRecordDialog::YVQRecordDialog(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                 const YVQRecordFamily &family, const QMap<QString, QString> &context)
    : YVQRecordDialog(owner, parent, mode, key, family, Deferred, context)
{
    setUp();
}

YVQRecordDialog::YVQRecordDialog(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                                 const YVQRecordFamily &family, Construction,
                                 const QMap<QString, QString> &context)
    : YVQAppSubWin(parent, mode == Embedded ? Qt::WindowFlags() : Qt::WindowFlags(Qt::Dialog))
    , d(new Private)
{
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
        d->layout->addWidget(d->formHint);
    }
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
    if (d->record)
        return;
    if (d->family.record)
        d->record.reset(d->family.record());
    if (d->record) {
        for (auto it = d->family.startValues.cbegin(); it != d->family.startValues.cend(); ++it)
            d->record->setProperty(it.key().toLatin1().constData(), resolve(it.value()));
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
    YVQCommandSpec::apply(d->toolBar, d->family.commands, [this](const QString &source) { return text(source); });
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
        d->groups = new YVQFormGroups(d->family.groups, this, d->formLayout, d->formLayout->indexOf(d->grid) + 1);
    for (const YVQFieldSpec &field : std::as_const(d->family.inputs)) {
        if (field.kind == YVQFieldSpec::File && field.upload.addingOnly && d->mode != AddMode)
            continue;
        QWidget *widget = nullptr;
        QWidget *cell = nullptr;
        switch (field.kind) {
        case YVQFieldSpec::Line: {
            YVQLineEdit *edit =
                field.byteLimit > 0 ? new YVQLineEdit(this, field.byteLimit) : new YVQLineEdit(this);
            if (!field.pattern.isEmpty())
                edit->setValidator(new QRegularExpressionValidator(QRegularExpression(field.pattern), edit));
            if (field.unseen)
                edit->setEchoMode(QLineEdit::Password);
            widget = edit;
            break;
        }
        case YVQFieldSpec::Memo: {
            auto *memo = field.byteLimit > 0 ? new YVQTextEdit(this, field.byteLimit) : new YVQTextEdit(this);
            memo->setHintLines(kMemoLines);
            widget = memo;
            break;
        }
        case YVQFieldSpec::Combo:
            widget = new YVQComboBox(this);
            break;
        case YVQFieldSpec::Check: {
            auto *box = new YVQCheckBox(this);
            YVQFieldBinding::setBoxText(box, text(field.boxText), field.boxText);
            widget = box;
            break;
        }
        case YVQFieldSpec::Date: {
            YVQDateEdit *date = new YVQDateEdit(this);
            date->setCalendarPopup(true);
            date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
            // No date until one is chosen or given: the minimum stands for it and shows blank, so
            // an empty date is never sent as a date nobody picked.
            date->setSpecialValueText(QStringLiteral(" "));
            date->setDate(date->minimumDate());
            YVQFieldBinding::openCalendarAtToday(date);
            widget = date;
            break;
        }
        case YVQFieldSpec::DateTime: {
            auto *edit = new YVQDateTimeEdit(this);
            edit->setDisplayFormat(field.displayFormat);
            edit->setCalendarPopup(true);
            edit->setCurrentSection(QDateTimeEdit::YearSection);
            YVQFieldBinding::clear(edit);
            widget = edit;
            break;
        }
        case YVQFieldSpec::Department:
            // Its lookups go through the owner window.
            widget = new YVQDeptSelect(d->owner);
            break;
        case YVQFieldSpec::Money: {
            auto *amount = new YVQLineEdit(this);
            amount->setValidator(
                new QRegularExpressionValidator(QRegularExpression(YVQMoneyEdit::amountPattern()), amount));
            widget = amount;
            break;
        }
        case YVQFieldSpec::File:
            widget = buildFileInput(field);
            cell = widget->parentWidget();
            break;
        case YVQFieldSpec::Picker:
            widget = buildPicker(field);
            if (widget && !field.pick.isPickField())
                cell = widget->parentWidget();
            break;
        case YVQFieldSpec::Custom:
            widget = createInput(field);
            break;
        }
        if (!widget)
            continue;
        QGridLayout *grid = d->grid;
        if (d->groups && d->groups->grid(field.group))
            grid = d->groups->grid(field.group);
        if (!field.beside) {
            YVQLabel *caption = YVQFieldBinding::caption(text(field.caption), field.isRequired, this, field.caption);
            grid->addWidget(caption, field.row, field.column);
            d->captions.insert(field.property, caption);
        }
        widget->setObjectName(field.property);
        widget->setProperty(kTipSource, field.statusTip);
        widget->setStatusTip(text(field.statusTip));
        QWidget *placed = cell ? cell : widget;
        if (!field.unitLabel.isEmpty()) {
            auto *withUnit = new QWidget(this);
            auto *row = new QHBoxLayout(withUnit);
            row->setContentsMargins(0, 0, 0, 0);
            row->addWidget(placed, 1);
            YVQLabel *unit = YVQFieldBinding::caption(text(field.unitLabel), false, withUnit, field.unitLabel);
            unit->setObjectName(field.property + QStringLiteral("Unit"));
            row->addWidget(unit);
            placed = withUnit;
        }
        // Beside the input before it, in its cell (the two share a box: the same grid).
        QHBoxLayout *besideRow = field.beside && !d->properties.isEmpty()
                                     ? YVQFieldBinding::rowInCell(d->cells.value(d->properties.last()))
                                     : nullptr;
        if (besideRow)
            besideRow->addWidget(placed, 1);
        else
            grid->addWidget(placed, field.row, field.column + 1, 1, field.columnSpan);
        if (field.kind == YVQFieldSpec::File) {
            if (!field.upload.inputName.isEmpty())
                widget->setObjectName(field.upload.inputName);
            const YVQFileUpload &upload = field.upload;
            if (QWidget *preview = upload.makePreview ? upload.makePreview(this) : nullptr) {
                grid->addWidget(preview, upload.previewRow, upload.previewColumn, upload.previewRows,
                                upload.previewColumns);
                d->previews.insert(field.property, preview);
            }
        }
        d->properties.append(field.property);
        d->inputs.insert(field.property, widget);
        d->cells.insert(field.property, placed);
        if (field.alwaysReadOnly)
            YVQFieldBinding::setReadOnly(widget, true);
        if (field.maxHeight > 0)
            widget->setMaximumHeight(field.maxHeight);
        // The shown name of a window's or a lent pick is not the record's; what a pick hands back is.
        QStringList saved;
        if ((field.kind != YVQFieldSpec::Picker || field.pick.isPickField()) && !field.unsaved)
            saved.append(field.property);
        if (field.kind == YVQFieldSpec::Picker)
            saved += field.pick.handBack.values();
        for (const QString &property : std::as_const(saved)) {
            if (!d->saved.contains(property))
                d->saved.append(property);
        }
        if (field.kind == YVQFieldSpec::Combo && !field.lookup.isEmpty()) {
            const QString id = field.lookup.request.id;
            if (!d->lookupBits.contains(id)) {
                d->lookupBits.insert(id, nextBit);
                nextBit <<= 1;
            }
            d->lookupFields[id].append(field);
        }
    }
    for (const YVQFormRead &read : std::as_const(d->family.reads)) {
        if (read.addingOnly && d->mode != AddMode)
            continue;
        d->reads.insert(read.request.id, read);
        d->readBits.insert(read.request.id, nextBit);
        nextBit <<= 1;
    }
    // The count stands beside its amount once the whole form (with the currency) is there.
    for (const YVQFieldSpec &field : std::as_const(d->family.inputs)) {
        if (field.kind != YVQFieldSpec::Money)
            continue;
        QLineEdit *count = YVQMoneyEdit::countBeside(qobject_cast<QLineEdit *>(input(field.property)),
                                                     qobject_cast<QComboBox *>(input(field.currencyInput)),
                                                     text(field.currencyName));
        if (!count)
            continue;
        if (!field.countName.isEmpty())
            count->setObjectName(field.countName);
        count->setReadOnly(field.countReadOnly);
        d->cells.insert(field.property, count->parentWidget());
    }
    setDeclaredTabOrder();
    showStoredFiles();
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
        QWidget *widget = d->inputs.value(property);
        if (!widget)
            continue;
        chain.append(widget);
        QWidget *cell = d->cells.value(property);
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

QWidget *YVQRecordDialog::buildPicker(const YVQFieldSpec &field)
{
    const YVQFieldPicker &spec = field.pick;
    if (spec.isPickField()) {
        std::unique_ptr<YVQDtoObject> prototype(spec.record ? spec.record() : nullptr);
        if (!prototype)
            return nullptr;
        prototype->setKeyProperty(spec.keyProperty);
        QStringList shown;
        QMap<QString, int> widths;
        QMap<QString, QString> titles = prototype->getPropertyAlias();
        for (const YVQColumnSpec &column : spec.columns) {
            shown.append(column.property);
            widths.insert(column.property, column.width);
            titles.insert(column.property, pickTitle(spec, column.title));
        }
        prototype->setPropertyAlias(titles);
        if (shown.isEmpty())
            shown = QStringList{spec.keyProperty, spec.nameProperty};
        prototype->setShowProperties(shown);
        QStringList bound = shown;
        for (const QString &property : {spec.keyProperty, spec.nameProperty}) {
            if (!bound.contains(property))
                bound.append(property);
        }
        for (auto it = spec.handBack.cbegin(); it != spec.handBack.cend(); ++it) {
            if (!bound.contains(it.key()))
                bound.append(it.key());
        }
        prototype->setBindProperties(bound);
        // The pick field sends through the owner window: its requests never touch the dialog's state.
        auto *select = new YVQSelect(d->owner, this, spec.request.id, spec.request.listKey,
                                     d->family.moduleOf(spec.request), resolveParams(spec.params),
                                     prototype.get(), spec.keyProperty, spec.nameProperty);
        select->setColWidths(widths);
        if (!spec.handBack.isEmpty()) {
            const QString property = field.property;
            connect(select, &YVQSelect::itemPicked, this,
                    [this, property](const QVariantMap &values) { takePick(property, values); });
        }
        return select;
    }
    // A read-only box with the picked name and "..." beside it.
    YVQToolButton *button = nullptr;
    YVQLineEdit *shown = boxWithButton(this, &button);
    if (!spec.buttonName.isEmpty())
        button->setObjectName(spec.buttonName);
    button->setEnabled(!spec.addOnly || d->mode == AddMode);
    const QString property = field.property;
    connect(button, &QToolButton::clicked, this, [this, property] { openPicker(property); });
    return shown;
}

QWidget *YVQRecordDialog::buildFileInput(const YVQFieldSpec &field)
{
    // The chosen file in a read-only box with its button ("..." unless declared) beside it.
    const YVQFileUpload &upload = field.upload;
    auto *cell = new QWidget(this);
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    auto *shown = new YVQLineEdit(cell);
    shown->setReadOnly(true);
    QAbstractButton *button = nullptr;
    if (upload.button == YVQFileUpload::PushButton)
        button = new YVQPushButton(cell);
    else
        button = new YVQToolButton(cell);
    YVQFieldBinding::setBoxText(button, text(upload.buttonText), upload.buttonText);
    button->setObjectName(upload.buttonName.isEmpty() ? field.property + QStringLiteral("Browse")
                                                      : upload.buttonName);
    row->addWidget(shown, 1);
    row->addWidget(button);
    const QString property = field.property;
    connect(button, &QAbstractButton::clicked, this, [this, property] { chooseFile(property); });
    return shown;
}

void YVQRecordDialog::chooseFile(const QString &property)
{
    const YVQFieldSpec *field = d->field(property);
    QWidget *shown = input(property);
    if (!field || field->kind != YVQFieldSpec::File || !shown)
        return;
    const QString folder = field->upload.picturesFolder
                               ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                               : QDir::homePath();
    const QString path = YVQDialogSeam::getOpenFileName(this, tr("Browse File"), folder, text(field->upload.filter));
    if (path.isEmpty())
        return;
    YVQFieldBinding::setValue(shown, path);
    if (QWidget *preview = d->previews.value(property))
        field->upload.showPreview(preview, path, false);
}

void YVQRecordDialog::setInputShown(const QString &property, bool shown)
{
    for (QWidget *widget : {d->captions.value(property), static_cast<QWidget *>(d->cells.value(property))}) {
        if (widget)
            widget->setVisible(shown);
    }
}

void YVQRecordDialog::showStoredFiles()
{
    for (auto it = d->previews.cbegin(); it != d->previews.cend(); ++it) {
        const QString stored = d->record ? d->record->getPropertyValue(it.key()).toString() : QString();
        if (const YVQFieldSpec *field = d->field(it.key()))
            field->upload.showPreview(it.value(), stored, true);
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
        return YVQClock::today().toString(QStringLiteral("yyyy-MM-dd"));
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
        return d->record ? YVQDtoObject::sentText(d->record->getPropertyValue(value.text)) : QString();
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
    if (event->type() == QEvent::Polish)
        retranslate();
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
    const QSize lack = formLack();
    if (lack.width() > 0 || lack.height() > 0)
        resizeScrolling(width() + lack.width(), height() + lack.height());
}

QSize YVQRecordDialog::formLack() const
{
    // What the form needs beyond the room its scroll area gives it without scroll bars: the form's
    // own size, which never follows the dialog's.
    auto *scroll = qobject_cast<QScrollArea *>(d->form);
    if (!scroll || !scroll->widget())
        return QSize(0, 0);
    return (scroll->widget()->sizeHint() - scroll->maximumViewportSize()).expandedTo(QSize(0, 0));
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
                const QSize lack = formLack();
                if (lack.width() > 0 || lack.height() > 0)
                    resizeScrolling(width() + lack.width(), height() + lack.height());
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

void YVQRecordDialog::retranslate()
{
    // The form is built before the class it belongs to is whole; once it is (first polish), the
    // texts are put in the context of the dialog's own class (or the family's).
    YVQFieldBinding::retranslateCaptions(this, [this](const QString &source) { return text(source); });
    if (d->groups)
        d->groups->retranslate([this](const QString &source) { return text(source); });
    if (d->linesHint)
        d->linesHint->setText(text(d->family.linesHint));
    if (d->formHint)
        d->formHint->setText(text(d->family.formHint));
    YVQCommandSpec::apply(d->toolBar, d->family.commands, [this](const QString &source) { return text(source); });
    for (QWidget *widget : std::as_const(d->inputs)) {
        const QString tip = widget->property(kTipSource).toString();
        if (!tip.isEmpty())
            widget->setStatusTip(text(tip));
    }
    for (const YVQFieldSpec &field : std::as_const(d->family.inputs)) {
        auto *select = qobject_cast<YVQSelect *>(input(field.property));
        if (field.kind != YVQFieldSpec::Picker || !select || field.pick.columns.isEmpty())
            continue;
        QMap<QString, QString> titles;
        for (const YVQColumnSpec &column : field.pick.columns)
            titles.insert(column.property, pickTitle(field.pick, column.title));
        select->setColumnTitles(titles);
    }
    for (const YVQFieldSpec &field : std::as_const(d->family.inputs)) {
        if (field.kind != YVQFieldSpec::Money || field.currencyName.isEmpty() || input(field.currencyInput))
            continue;
        if (auto *unit = findChild<QLabel *>(field.property + QStringLiteral("CountUnit")))
            unit->setText(
                QCoreApplication::translate("YVQMoneyEdit", "Wan %1").arg(text(field.currencyName)).trimmed());
    }
    if (d->built && d->mode != Embedded)
        setName(text(title()));
}

QString YVQRecordDialog::pickTitle(const YVQFieldPicker &picker, const QString &source) const
{
    if (picker.textContext.isEmpty() || source.isEmpty())
        return text(source);
    return QCoreApplication::translate(picker.textContext.constData(), source.toUtf8().constData());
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
    for (const QMetaObject *meta = metaObject(); meta; meta = meta->superClass()) {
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
    for (const YVQFieldSpec &field : std::as_const(d->family.inputs)) {
        if (field.defaultValue.isNull())
            continue;
        if (d->mode != AddMode && !(d->mode == CopyMode && field.defaultForCopies))
            continue;
        auto *dept = qobject_cast<YVQDeptSelect *>(input(field.property));
        if (dept && !field.defaultName.isNull())
            dept->setDept(resolve(field.defaultValue), resolve(field.defaultName));
        else
            YVQFieldBinding::setValue(input(field.property), resolve(field.defaultValue));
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
        const YVQLookupSpec &lookup = d->lookupFields.value(it.key()).constFirst().lookup;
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
            YVQFieldBinding::setValue(input(it.value()), YVQFieldBinding::shownValue(answered.value(it.key()), -1));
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
    if (!fillChoices(input(property), lookup, reply->bodyData()))
        return false;
    if (const YVQFieldSpec *field = d->field(property))
        chooseFirst(*field);
    return true;
}

void YVQRecordDialog::chooseFirst(const YVQFieldSpec &field)
{
    auto *combo = qobject_cast<QComboBox *>(input(field.property));
    if (field.presetsFirst && combo && combo->currentIndex() < 0 && combo->count() > 0)
        combo->setCurrentIndex(0);
}

QVariant YVQRecordDialog::offeredChoices(const YVQLookupSpec &lookup, const QVariant &answer)
{
    if ((lookup.filterProperty.isEmpty() && lookup.withheld.isEmpty()) || answer.typeId() != QMetaType::QVariantList)
        return answer;
    // Only the records whose property is the value itself (one that merely contains it is another
    // one), less those withheld.
    QVariantList kept;
    for (const QVariant &element : answer.toList()) {
        const QVariantMap map = element.toMap();
        if (!lookup.filterProperty.isEmpty() && map.value(lookup.filterProperty).toString() != lookup.filterValue)
            continue;
        if (lookup.withheld.contains(map.value(lookup.keyProperty).toString()))
            continue;
        kept.append(element);
    }
    return kept;
}

void YVQRecordDialog::keepStoredChoices()
{
    if (!d->record)
        return;
    for (auto it = d->lookupFields.cbegin(); it != d->lookupFields.cend(); ++it) {
        for (const YVQFieldSpec &field : it.value()) {
            const YVQLookupSpec &lookup = field.lookup;
            const QString stored = d->record->getPropertyValue(field.property).toString();
            if (!lookup.keepsStored || stored.isEmpty() || !d->offered.contains(field.property))
                continue;
            QVariantList &offered = d->offered[field.property];
            const auto holds = [&](const QVariant &element) {
                return element.toMap().value(lookup.keyProperty).toString() == stored;
            };
            if (std::any_of(offered.cbegin(), offered.cend(), holds))
                continue;
            const QVariantList answer = d->lookupAnswers.value(it.key()).toList();
            const auto found = std::find_if(answer.cbegin(), answer.cend(), holds);
            offered.append(found != answer.cend()
                               ? *found
                               : QVariant(QVariantMap{{lookup.keyProperty, stored}, {lookup.nameProperty, stored}}));
            YVQLookupSpec shown = lookup;
            shown.filterProperty.clear();
            shown.withheld.clear();
            fillChoices(input(field.property), shown, offered);
        }
    }
}

bool YVQRecordDialog::fillChoices(QWidget *input, const YVQLookupSpec &lookup, const QVariant &answer)
{
    auto *combo = qobject_cast<YVQComboBox *>(input);
    std::unique_ptr<YVQDtoObject> prototype(lookup.record ? lookup.record() : nullptr);
    QVariant body = offeredChoices(lookup, answer);
    YVQDtoModel *model = nullptr;
    if (combo && prototype) {
        prototype->setKeyProperty(lookup.keyProperty);
        prototype->setShowProperties({lookup.nameProperty});
        model = new YVQDtoModel(nullptr, prototype.get());
    }
    if (!model || !model->fillDataToList(&body)) {
        delete model;
        d->requests->warning(
            QStringLiteral("Could not fill the choices of %1.").arg(input ? input->objectName() : QString()));
        return false;
    }
    // A model of the combo box's own goes with it, and the box deletes it when it takes another.
    model->setParent(combo);
    combo->setDtoModel(model, 0);
    combo->setCurrentIndex(-1);
    return true;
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
    for (const YVQFieldSpec &field : d->lookupFields.value(requestId)) {
        QWidget *combo = input(field.property);
        const QVariant offered = offeredChoices(field.lookup, body);
        d->offered.insert(field.property, offered.toList());
        if (!fillChoices(combo, field.lookup, offered))
            continue;
        // A choice is made once the choices are there: the preselected one, or the default, or
        // the first.
        if (!field.lookup.preselect.isEmpty())
            YVQFieldBinding::setValue(combo, field.lookup.preselect);
        if (!field.defaultValue.isNull() &&
            (d->mode == AddMode || (d->mode == CopyMode && field.defaultForCopies)))
            YVQFieldBinding::setValue(combo, resolve(field.defaultValue));
        chooseFirst(field);
    }
    setLoadFlag(d->lookupBits.value(requestId));
    return true;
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
    if (uploadReply(requestId, reply))
        return;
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
    if (!d->record || !d->record->parse(reply->bodyData(), 0)) {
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
        answered = d->record && d->record->parse(reply->bodyData());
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
    for (QWidget *widget : std::as_const(d->inputs))
        widget->setEnabled(false);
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
    return d->record ? d->record->getPropertyValue(d->family.keyProperty).toString() : QString();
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

bool YVQRecordDialog::validate()
{
    for (const YVQCheckSpec &check : std::as_const(d->family.checks)) {
        QWidget *widget = input(check.property);
        bool ok = true;
        if (check.rule == YVQCheckSpec::Custom) {
            ok = !check.test || check.test(this);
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
    if (d->mode == AddMode || d->mode == CopyMode) {
        for (const QString &property : std::as_const(d->saved))
            params.insert(d->family.addPrefix + property,
                          YVQDtoObject::sentText(d->record->getPropertyValue(property)));
        for (auto it = d->family.addParams.cbegin(); it != d->family.addParams.cend(); ++it)
            params.insert(d->family.addPrefix + it.key(), resolve(it.value()));
        return params;
    }
    // An edit names its record by the dialog's key; the key input, where there is one, agrees.
    if (!keyProperty.isEmpty())
        params.insert(keyProperty, d->key);
    for (const QString &property : std::as_const(d->saved)) {
        const QString value = YVQDtoObject::sentText(d->record->getPropertyValue(property));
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
    if (d->winState == StateBusy || d->winState == StateDone || d->winState == StateSaved || !d->record)
        return;
    if (d->family.has(YVQRecordFamily::CopyBeforeChecks))
        exchangeData(true);
    if (!validate())
        return;
    // Files go first: the record names where the server stored them.
    if (sendNextUpload())
        return;
    exchangeData(true);
    const bool add = d->mode == AddMode || d->mode == CopyMode;
    sendOwn(add ? d->family.dialogAdd : d->family.dialogEdit, saveParams(), true);
}

void YVQRecordDialog::exchangeData(bool toRecord)
{
    if (!d->record)
        return;
    if (!toRecord)
        keepStoredChoices();
    for (const QString &property : std::as_const(d->properties)) {
        QWidget *widget = d->inputs.value(property);
        const YVQFieldSpec *field = d->field(property);
        // A file input shows the file chosen on disk; the record holds where the server keeps it.
        // A load shows no chosen file.
        if (field && field->kind == YVQFieldSpec::File) {
            if (!toRecord)
                YVQFieldBinding::clear(widget);
            continue;
        }
        if (toRecord) {
            // The shown name of a pick is written back only where the record has it.
            if (d->saved.contains(property) || d->record->getPropertyIndex(property) >= 0)
                d->record->setProperty(property.toLatin1().constData(), YVQFieldBinding::value(widget));
        } else {
            YVQFieldBinding::setValue(widget, YVQFieldBinding::shownValue(d->record->getPropertyValue(property),
                                                                        field ? field->fixedDecimals : -1));
        }
    }
    if (!toRecord)
        showStoredFiles();
}

void YVQRecordDialog::resetInput()
{
    if (d->mode != AddMode) {
        exchangeData(false);
        applyDefaults();
    } else {
        for (const YVQFieldSpec &field : std::as_const(d->family.inputs)) {
            if (!field.keptByReset)
                YVQFieldBinding::clear(input(field.property));
        }
        // What a pick handed back into the record goes with the pick, a stored file with its input.
        if (d->record) {
            for (const YVQFieldSpec &field : std::as_const(d->family.inputs)) {
                if (field.kind == YVQFieldSpec::File)
                    d->record->setProperty(field.property.toLatin1().constData(), QString());
            }
            d->uploaded.clear();
            showStoredFiles();
            for (const QString &property : std::as_const(d->saved)) {
                if (!d->inputs.contains(property))
                    d->record->setProperty(property.toLatin1().constData(), QString());
            }
        }
        applyDefaults();
        for (auto it = d->lookupFields.cbegin(); it != d->lookupFields.cend(); ++it) {
            for (const YVQFieldSpec &field : it.value()) {
                if (!field.lookup.preselect.isEmpty())
                    YVQFieldBinding::setValue(input(field.property), field.lookup.preselect);
            }
        }
        for (const YVQFieldSpec &field : std::as_const(d->family.inputs)) {
            if (field.presetsFirstOnReset && !field.keptByReset)
                chooseFirst(field);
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
    for (const YVQFieldSpec &field : std::as_const(d->family.inputs)) {
        QWidget *widget = input(field.property);
        if (widget && !YVQFieldBinding::isReadOnly(widget)) {
            widget->setFocus();
            return;
        }
    }
}

void YVQRecordDialog::openPicker(const QString &property)
{
    const YVQFieldSpec *field = d->field(property);
    if (field && field->kind == YVQFieldSpec::Picker && !field->pick.isPickField())
        openPicker(property, field->pick);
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
    if (const YVQFieldSpec *field = d->field(property))
        takePick(property, field->pick, values);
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
        else if (d->record)
            d->record->setProperty(it.value().toLatin1().constData(), value);
    }
}

bool YVQRecordDialog::sendNextUpload()
{
    for (const YVQFieldSpec &field : std::as_const(d->family.inputs)) {
        if (field.kind != YVQFieldSpec::File || !input(field.property))
            continue;
        const QString file = YVQFieldBinding::value(input(field.property)).trimmed();
        if (file.isEmpty() || d->uploaded.value(field.property) == file)
            continue;
        const YVQRequestSpec &request = field.upload.request;
        const QString service = request.service.isEmpty() ? request.id : request.service;
        QMap<QString, QString> params;
        for (auto it = field.upload.params.cbegin(); it != field.upload.params.cend(); ++it)
            params.insert(it.key(), resolve(it.value()));
        if (!upload(request.id, d->family.moduleOf(request), service, request.listKey, file, params)) {
            warn(field.upload.notSentText.isEmpty() ? tr("The file could not be sent.")
                                                    : text(field.upload.notSentText),
                 tr("Nothing has been saved. Please try again."));
            return true;
        }
        d->uploading = field.property;
        setWinState(StateBusy);
        return true;
    }
    return false;
}

bool YVQRecordDialog::uploadReply(const QString &requestId, YVQReply *reply)
{
    const YVQFieldSpec *field = d->uploading.isEmpty() ? nullptr : d->field(d->uploading);
    if (!field || requestId != field->upload.request.id)
        return false;
    d->uploading.clear();
    setWinState(StateReady);
    if (!reply || reply->rtnStatus() != YVQReplySuccess) {
        if (reply)
            showReturnRecord(reply);
        return true;
    }
    const QString path = answeredRecord(reply).value(field->upload.pathProperty).toString();
    if (path.isEmpty() || !d->record) {
        // Without the stored path the file would be lost: nothing is saved.
        warn(field->upload.noPathText.isEmpty() ? tr("The server did not say where it stored the file.")
                                                : text(field->upload.noPathText),
             tr("Nothing has been saved. Please try again."));
        return true;
    }
    d->record->setProperty(field->property.toLatin1().constData(), path);
    d->uploaded.insert(field->property, YVQFieldBinding::value(input(field->property)).trimmed());
    saveInfo();
    return true;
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
