#ifndef YVQFIELDSPEC_H
#define YVQFIELDSPEC_H

#include "YVQRequestSpec.h"

#include <QByteArray>
#include <QSize>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QWidget;
class YVQAppWinBase;
class YVQDtoObject;
class YVQPickerWinBase;
class YVQRecordDialog;

// The columns, inputs and form groups of a record family's panes and dialogs (see YVQRecordFamily.h).

// A table column: the property, its title (empty: the record's own column title) and its width in
// pixels (a floor: a column is never narrower than its title).
struct YVQColumnSpec
{
    YVQColumnSpec(const QString &property = QString(), const QString &title = QString())
        : property(property)
        , title(title)
    {}
    QString property;
    QString title;
    int width = 150;
    // An amount of money: shown (and printed) as every amount is, with the two decimals the
    // server keeps.
    bool money = false;

    YVQColumnSpec &wide(int pixels)
    {
        width = pixels;
        return *this;
    }
    YVQColumnSpec &amount()
    {
        money = true;
        return *this;
    }
};

// The picker of an input: a "..." beside the input opens a pick window, and a pick hands values of
// the picked row back into the form. Three ways to pick:
// - byRequest(): the framework's pick field (YVQSelect). Its value is the picked record's key, it
//   shows the name, and its pick list is filled by the request and shows the columns.
// - window(): a pick window (YVQPickerWinBase, a YVQPickerWin say) of the plug-in's own, made by
//   the function (YVQPickers::window() makes one from its description).
// - lent(): the picker window another plug-in lends for its New command (YVQPickerWinBase::borrow,
//   with the dialog as the borrowing window, "param" and what lentWith() adds); without it nothing
//   opens and a warning names the missing plug-in.
// With window() and lent(), the input is a read-only box showing the picked name property; the
// hand-back names where each picked value goes (an input of the form or, without one, a property
// of the record the dialog saves).
struct YVQFieldPicker
{
    YVQRequestSpec request;
    YVQParamSpecs params;
    std::function<YVQDtoObject *()> record;
    QString keyProperty;
    QString nameProperty;
    QList<YVQColumnSpec> columns;
    std::function<YVQPickerWinBase *(YVQRecordDialog *dialog)> makeWindow;
    QString appKey;
    QString newCommand;
    // What a lent picker's New command carries besides "param" (the lender's own switches).
    QVariantMap lentArgs;
    QMap<QString, QString> handBack;
    // The context the column titles are translated in (empty: the dialog's).
    QByteArray textContext;
    // The object name of the "..." button (window and lent pickers).
    QString buttonName;
    // Pickers open in AddMode only (the pick of a stored record stays).
    bool addOnly = false;
    // The pick window is a child window of the dialog's owner window, not of the dialog.
    bool ownerKeepsWindow = false;

    static YVQFieldPicker byRequest(const YVQRequestSpec &request)
    {
        YVQFieldPicker p;
        p.request = request;
        return p;
    }
    static YVQFieldPicker window(std::function<YVQPickerWinBase *(YVQRecordDialog *)> make)
    {
        YVQFieldPicker p;
        p.makeWindow = std::move(make);
        return p;
    }
    static YVQFieldPicker lent(const QString &appKey, const QString &newCommand)
    {
        YVQFieldPicker p;
        p.appKey = appKey;
        p.newCommand = newCommand;
        return p;
    }
    YVQFieldPicker &lentWith(const QString &name, const QVariant &value)
    {
        lentArgs.insert(name, value);
        return *this;
    }
    template<class Record> YVQFieldPicker &of(const QString &key, const QString &name)
    {
        record = [] {
            return new Record;
        };
        keyProperty = key;
        nameProperty = name;
        return *this;
    }
    // The picked name property shown in the input (window and lent pickers).
    YVQFieldPicker &showing(const QString &name)
    {
        nameProperty = name;
        return *this;
    }
    YVQFieldPicker &column(const QString &property, const QString &title, int width)
    {
        columns.append(YVQColumnSpec(property, title).wide(width));
        return *this;
    }
    YVQFieldPicker &with(const QString &param, const YVQValueSpec &value)
    {
        params.insert(param, value);
        return *this;
    }
    YVQFieldPicker &handing(const QString &pickedProperty, const QString &formProperty)
    {
        handBack.insert(pickedProperty, formProperty);
        return *this;
    }
    YVQFieldPicker &button(const QString &objectName)
    {
        buttonName = objectName;
        return *this;
    }
    YVQFieldPicker &keptByOwnerWindow()
    {
        ownerKeepsWindow = true;
        return *this;
    }
    YVQFieldPicker &titlesIn(const QByteArray &context)
    {
        textContext = context;
        return *this;
    }
    YVQFieldPicker &onlyWhenAdding()
    {
        addOnly = true;
        return *this;
    }
    bool isEmpty() const { return request.isEmpty() && !makeWindow && newCommand.isEmpty(); }
    bool isPickField() const { return !request.isEmpty(); }
};

// The upload of a file input: "..." beside it chooses a file on disk (the filter's kinds); a save
// runs the form's checks first, then sends each file chosen and not sent yet as the request's
// multipart upload, and only once the server has answered with where it stored the file
// (`pathProperty` of the answer's record) saves the record with that path under the input's
// property. A refused check sends nothing; a failed upload saves nothing and keeps the input.
// A save without a newly chosen file keeps the stored path as loaded.
// The chooser's input and button may carry the names and text a dialog's users and tests know
// (shownIn, browsedBy), the warnings may speak of what the file is (saying), a new record's file
// may be the only one the dialog takes (onlyWhenAdding: an edit shows no input and sends none), the
// upload may carry parameters of its own (sending) and the chooser open in the pictures folder
// (fromPictures), and a picture may stand beside the input (previewedBy): shown the record's stored
// file on every load and reset, and the chosen file once one is chosen.
struct YVQFileUpload
{
    enum Button { ToolButton, PushButton };
    using PreviewMaker = std::function<QWidget *(YVQRecordDialog *dialog)>;
    // `stored`: the path is where the server keeps the file (possibly empty), else a file on disk.
    using PreviewShow = std::function<void(QWidget *preview, const QString &path, bool stored)>;

    YVQFileUpload(const YVQRequestSpec &request = YVQRequestSpec())
        : request(request)
    {}
    YVQRequestSpec request;
    QString pathProperty = QStringLiteral("attachPath");
    QString filter; // a source text ("Images (*.png *.jpg)"), translated like captions
    QString inputName;  // empty: the property
    QString buttonName; // empty: the property + "Browse"
    QString buttonText = QStringLiteral("...");
    Button button = ToolButton;
    QString notSentText; // source texts; empty: the kit's own
    QString noPathText;
    bool addingOnly = false;
    YVQParamSpecs params;
    bool picturesFolder = false;
    PreviewMaker makePreview;
    PreviewShow showPreview;
    int previewRow = 0;
    int previewColumn = 0;
    int previewRows = 1;
    int previewColumns = 1;

    YVQFileUpload &shownIn(const QString &objectName)
    {
        inputName = objectName;
        return *this;
    }
    YVQFileUpload &browsedBy(const QString &objectName, const QString &text, Button kind = ToolButton)
    {
        buttonName = objectName;
        buttonText = text;
        button = kind;
        return *this;
    }
    YVQFileUpload &saying(const QString &notSent, const QString &noPath)
    {
        notSentText = notSent;
        noPathText = noPath;
        return *this;
    }
    YVQFileUpload &onlyWhenAdding()
    {
        addingOnly = true;
        return *this;
    }
    YVQFileUpload &sending(const YVQParamSpecs &uploadParams)
    {
        params = uploadParams;
        return *this;
    }
    YVQFileUpload &fromPictures()
    {
        picturesFolder = true;
        return *this;
    }
    // The preview's cells in the input's grid.
    YVQFileUpload &previewedBy(const PreviewMaker &make, const PreviewShow &show, int row, int column, int rows,
                               int columns)
    {
        makePreview = make;
        showPreview = show;
        previewRow = row;
        previewColumn = column;
        previewRows = rows;
        previewColumns = columns;
        return *this;
    }

    YVQFileUpload &answering(const QString &property)
    {
        pathProperty = property;
        return *this;
    }
    YVQFileUpload &choosing(const QString &fileFilter)
    {
        filter = fileFilter;
        return *this;
    }
};

// A titled box of a form's inputs or a detail's values, with a grid of its own. Boxes stand in
// columns side by side, each column top to bottom in the order of declaration; folded boxes stay
// hidden until the ">>" button below the boxes unfolds them (a long form's seldom-used part).
// A page is no box: the pages of a form are the tabs of one tab widget ("formPages"), in the order
// of declaration, above the boxes.
struct YVQFormGroup
{
    YVQFormGroup(const QString &id = QString(), const QString &title = QString())
        : id(id)
        , title(title)
    {}
    QString id;
    QString title; // a source text, translated like the captions
    int column = 0;
    bool folded = false;
    bool page = false;
    bool tabsBelow = false; // the pages' tab bar below them (any page saying so puts it there)

    YVQFormGroup &inColumn(int index)
    {
        column = index;
        return *this;
    }
    YVQFormGroup &foldedAway()
    {
        folded = true;
        return *this;
    }
    YVQFormGroup &asPage(bool tabBarBelow = false)
    {
        page = true;
        tabsBelow = tabBarBelow;
        return *this;
    }
};

// One input of a dialog or one value of a detail pane, in a grid with its caption on the left.
struct YVQFieldSpec
{
    enum Kind {
        Line,   // YVQLineEdit
        Memo,   // YVQTextEdit, plain text
        Combo,  // YVQComboBox: the key of the chosen entry
        Check,  // YVQCheckBox: "1" or "0"
        Date,   // YVQDateEdit: "yyyy-MM-dd"
        Picker, // the picker's input (see YVQFieldPicker)
        Custom, // made by the pane's createInput() hook
        // YVQDateTimeEdit: shown in its display format (shownAs()), with a calendar, today at
        // 0:00:00 until given; sent as the record's "yyyy-MM-dd HH:mm:ss" whatever it shows.
        DateTime,
        // YVQDeptSelect: a department of the organisation tree, chosen through the owner window;
        // its value is the department's number (the name is shown, from namedBy() or looked up).
        Department,
        // YVQLineEdit of an amount (digits, at most five decimals) with "Count" beside it: the
        // amount in ten thousands of the currency (inCurrency(), currencyNamed()); the count is
        // never sent. On a detail pane: the amount in its format (decimals()).
        Money,
        // A chosen file, uploaded before the record is saved (see YVQFileUpload)
        File
    };
    YVQFieldSpec() = default;

    static YVQFieldSpec line(const QString &property, const QString &caption = QString())
    {
        return YVQFieldSpec(property, caption, Line);
    }
    static YVQFieldSpec memo(const QString &property, const QString &caption = QString())
    {
        return YVQFieldSpec(property, caption, Memo);
    }
    static YVQFieldSpec combo(const QString &property, const QString &caption = QString())
    {
        return YVQFieldSpec(property, caption, Combo);
    }
    static YVQFieldSpec check(const QString &property, const QString &caption = QString())
    {
        return YVQFieldSpec(property, caption, Check);
    }
    static YVQFieldSpec date(const QString &property, const QString &caption = QString())
    {
        return YVQFieldSpec(property, caption, Date);
    }
    static YVQFieldSpec picker(const QString &property, const QString &caption, const YVQFieldPicker &picker)
    {
        YVQFieldSpec field(property, caption, Picker);
        field.pick = picker;
        return field;
    }
    static YVQFieldSpec custom(const QString &property, const QString &caption = QString())
    {
        return YVQFieldSpec(property, caption, Custom);
    }
    static YVQFieldSpec dateTime(const QString &property, const QString &caption = QString())
    {
        return YVQFieldSpec(property, caption, DateTime);
    }
    static YVQFieldSpec department(const QString &property, const QString &caption = QString())
    {
        return YVQFieldSpec(property, caption, Department);
    }
    static YVQFieldSpec money(const QString &property, const QString &caption = QString())
    {
        return YVQFieldSpec(property, caption, Money);
    }
    static YVQFieldSpec file(const QString &property, const QString &caption, const YVQFileUpload &upload)
    {
        YVQFieldSpec field(property, caption, File);
        field.upload = upload;
        return field;
    }

    // Grid cell of the caption; the input follows in the next column.
    YVQFieldSpec &at(int gridRow, int gridColumn)
    {
        row = gridRow;
        column = gridColumn;
        return *this;
    }
    // The box (YVQFormGroup id) whose grid holds the input; empty: the form's own grid.
    YVQFieldSpec &in(const QString &groupId)
    {
        group = groupId;
        return *this;
    }
    // Grid columns the input spans.
    YVQFieldSpec &span(int columns)
    {
        columnSpan = columns;
        return *this;
    }
    // A red star after the caption.
    YVQFieldSpec &required()
    {
        isRequired = true;
        return *this;
    }
    // At most so many UTF-8 bytes.
    YVQFieldSpec &bytes(int limit)
    {
        byteLimit = limit;
        return *this;
    }
    // A regular expression the input must match as typed.
    YVQFieldSpec &matching(const QString &expression)
    {
        pattern = expression;
        return *this;
    }
    YVQFieldSpec &tip(const QString &text)
    {
        statusTip = text;
        return *this;
    }
    // The record's key: read-only when a record is edited.
    YVQFieldSpec &keyInput()
    {
        keyField = true;
        return *this;
    }
    // Never typed into (its value comes from a default, a pick or the record).
    YVQFieldSpec &readOnly()
    {
        alwaysReadOnly = true;
        return *this;
    }
    // Shown in the form but never sent by a save (a name shown beside the record, an input that
    // mirrors another).
    YVQFieldSpec &shownOnly()
    {
        unsaved = true;
        return *this;
    }
    // A line whose typing is not shown (a password): each character stands as a dot.
    YVQFieldSpec &typedUnseen()
    {
        unseen = true;
        return *this;
    }
    // Detail panes: the text shown for the record's value (a login name without its company's
    // prefix).
    YVQFieldSpec &shownThrough(const std::function<QString(const QString &)> &shown)
    {
        shownText = shown;
        return *this;
    }
    // Detail panes: left editable (nothing typed there is sent).
    YVQFieldSpec &leftEditable()
    {
        editable = true;
        return *this;
    }
    YVQFieldSpec &choices(const YVQLookupSpec &lookupSpec)
    {
        lookup = lookupSpec;
        return *this;
    }
    // Combos: the first entry is chosen once the choices arrive, unless a preselected value or a
    // default names another (an edit or a copy then shows the record's own). againOnReset: a reset
    // of a new record chooses it again; else the reset empties the choice (or, keptOnReset(),
    // leaves it).
    YVQFieldSpec &firstChoice(bool againOnReset = true)
    {
        presetsFirst = true;
        presetsFirstOnReset = againOnReset;
        return *this;
    }
    // A reset of a new record leaves what the input holds.
    YVQFieldSpec &keptOnReset()
    {
        keptByReset = true;
        return *this;
    }
    // The input is never taller than so many pixels (a memo's, say).
    YVQFieldSpec &atMostHigh(int pixels)
    {
        maxHeight = pixels;
        return *this;
    }
    // The value of a new record (AddMode, and again after a reset); alsoForCopies: a copy starts
    // with it too instead of the copied record's value.
    YVQFieldSpec &defaultsTo(const YVQValueSpec &value, bool alsoForCopies = false)
    {
        defaultValue = value;
        defaultForCopies = alsoForCopies;
        return *this;
    }

    // Date-time inputs: the display format (month, day and hour may go without leading zeros).
    YVQFieldSpec &shownAs(const QString &format)
    {
        displayFormat = format;
        return *this;
    }
    // Numbers shown with so many decimals ("300000.00"); without, to 15 significant digits with no
    // trailing zeros ("300000", "0.5").
    YVQFieldSpec &decimals(int count)
    {
        fixedDecimals = count;
        return *this;
    }
    // Money: the combo input whose shown name is the currency of the count ("Wan" and the name).
    YVQFieldSpec &inCurrency(const QString &comboProperty)
    {
        currencyInput = comboProperty;
        return *this;
    }
    // Money: the currency of the count as a fixed text (a source text, translated like captions).
    YVQFieldSpec &currencyNamed(const QString &name)
    {
        currencyName = name;
        return *this;
    }
    // Money: the count is only shown, never typed into (the amount alone is typed).
    YVQFieldSpec &countShownOnly()
    {
        countReadOnly = true;
        return *this;
    }
    // Money: the object name of the count's edit (default: the property and "Count").
    YVQFieldSpec &countNamed(const QString &objectName)
    {
        countName = objectName;
        return *this;
    }
    // Detail panes: the field shows the count in ten thousands of the amount of that property.
    YVQFieldSpec &countOf(const QString &amountProperty)
    {
        countSource = amountProperty;
        return *this;
    }
    // Department inputs: the name shown with a default number, so none is looked up.
    YVQFieldSpec &namedBy(const YVQValueSpec &name)
    {
        defaultName = name;
        return *this;
    }
    // Dialogs: the unit of the value, a label right of the input in the same cell ("Hour"; a
    // source text, translated like captions).
    YVQFieldSpec &unit(const QString &label)
    {
        unitLabel = label;
        return *this;
    }
    // Dialogs: the input stands right of the input declared before it, in that input's cell and
    // with no caption of its own (a cycle and its unit on one row); at() and span() are not read.
    YVQFieldSpec &besidePrevious()
    {
        beside = true;
        return *this;
    }
    // Check boxes: the text on the box itself, beside its caption ("Valid"; a source text).
    YVQFieldSpec &checkText(const QString &text)
    {
        boxText = text;
        return *this;
    }

    QString property;
    QString caption;
    int row = 0;
    int column = 0;
    int columnSpan = 1;
    QString group;
    Kind kind = Line;
    bool isRequired = false;
    int byteLimit = 0;
    QString pattern;
    QString statusTip;
    bool keyField = false;
    bool alwaysReadOnly = false;
    bool unsaved = false;
    bool unseen = false;
    std::function<QString(const QString &)> shownText;
    bool editable = false;
    YVQLookupSpec lookup;
    bool presetsFirst = false;
    bool presetsFirstOnReset = false;
    YVQFieldPicker pick;
    YVQValueSpec defaultValue;
    bool defaultForCopies = false;
    bool keptByReset = false;
    int maxHeight = 0;
    QString displayFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    int fixedDecimals = -1;
    QString currencyInput;
    QString currencyName;
    QString countName;
    bool countReadOnly = false;
    QString countSource;
    YVQValueSpec defaultName;
    YVQFileUpload upload;
    QString unitLabel;
    QString boxText;
    bool beside = false;

private:
    YVQFieldSpec(const QString &property, const QString &caption, Kind kind)
        : property(property)
        , caption(caption)
        , kind(kind)
    {}
};

#endif
