#ifndef YVQRECORDFAMILY_H
#define YVQRECORDFAMILY_H

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

class QWidget;
class YVQAppWinBase;
class YVQDtoObject;
class YVQPickerWin;
class YVQRecordDialog;
class YVQToolBar;

// The description of one family of record panes: a list over a detail pane, and the add/edit
// dialog the list opens, each form declared whole (inputs, their choices, pickers and defaults,
// checks, what a save sends besides the inputs). The record panes of the framework
// (YVQRecordListPane, YVQRecordDetailPane, YVQRecordDialog) do everything a family has in common
// from it; a family class only names itself, and overrides a hook where it truly departs.
//
// Every part is written with named setters, so a description reads as what it means:
//
//     YVQFieldSpec::combo("cosCd", QT_TRANSLATE_NOOP("YVEquInfoAdd", "Equ. Status"))
//         .at(1, 2).required().choices(YVQLookupSpec(statuses).of<EquCompStatus>("cosCd", "cosName"))
//
// Texts are source texts (mark them with QT_TRANSLATE_NOOP and the class that shows them, or the
// family's text context); each pane translates them when it shows them.

// One request: its name (also the mapping key unless mappedTo() names another), the module whose
// request mapping holds it (empty: the family's module) and the JSON key of the data its answer
// carries.
struct YVQRequestSpec
{
    YVQRequestSpec(const QString &id = QString(), const QString &listKey = QString())
        : id(id)
        , listKey(listKey)
    {}
    QString id;
    QString listKey;
    QString module;
    QString service;

    YVQRequestSpec &inModule(const QString &name)
    {
        module = name;
        return *this;
    }
    YVQRequestSpec &mappedTo(const QString &mappingKey)
    {
        service = mappingKey;
        return *this;
    }
    bool isEmpty() const { return id.isEmpty(); }
};

// Where a value comes from: a fixed text, the clock (YVQClock), the context a pane or dialog was
// given (a QMap of names to texts, such as the ship or the tree node it works under), the dialog's
// key, a property of the record the dialog loaded, the ship of the owner window, or a value of the
// workbench's session (the logged-in employee's name). What a list hands the dialog it opens
// (YVQRecordFamily::dialogContext) also reads the list: one of its values (a parameter or context
// value from upstream) or a property of the row chosen in it (empty when adding), or of its first
// row (the newest, in a list that comes newest first).
struct YVQValueSpec
{
    enum Source {
        None,
        Text,           // the text itself
        Today,          // "yyyy-MM-dd"
        DocumentNumber, // the prefix, the context values named in parts, the time "yyyyMMddhhmmss"
        Context,        // the context value of that name
        Key,            // the dialog's key
        Record,         // the record's value of the property named by text (as loaded or saved)
        OwnerShip,      // the ship of the owner window when it has one, else the workbench's
        Session,        // the workbench's session value of that name ("EMPLOYEE_NAME")
        ListValue,      // dialogContext only: the opening list's value of that name
        Row,            // dialogContext only: the chosen row's property of that name (not when adding)
        FirstRow        // dialogContext only: the list's first row's property, whatever row is chosen
    };
    Source source = None;
    QString text;
    QStringList parts;

    static YVQValueSpec fixed(const QString &value) { return {Text, value, {}}; }
    static YVQValueSpec today() { return {Today, QString(), {}}; }
    static YVQValueSpec documentNumber(const QString &prefix, const QStringList &contextParts = {})
    {
        return {DocumentNumber, prefix, contextParts};
    }
    static YVQValueSpec context(const QString &name) { return {Context, name, {}}; }
    static YVQValueSpec key() { return {Key, QString(), {}}; }
    static YVQValueSpec record(const QString &property) { return {Record, property, {}}; }
    static YVQValueSpec ownerShip() { return {OwnerShip, QString(), {}}; }
    static YVQValueSpec session(const QString &name) { return {Session, name, {}}; }
    static YVQValueSpec listValue(const QString &name) { return {ListValue, name, {}}; }
    static YVQValueSpec row(const QString &property) { return {Row, property, {}}; }
    static YVQValueSpec firstRow(const QString &property) { return {FirstRow, property, {}}; }
    bool isNull() const { return source == None; }
};

// Parameters of a request (name to where its value comes from).
using YVQParamSpecs = QMap<QString, YVQValueSpec>;

// The choices of a combo input, read from a request before the dialog loads its record: the
// records of the answer (those whose filter property holds the filter value, when one is named),
// told apart by the key property and shown by the name property. Inputs that name the same
// request share one answer. The choice is then the preselected value, if any.
//
// A stored value is never lost (keepingStored()): a loaded record whose value is not among the
// choices offers it too, as the answer's record of that key (one the filter or withholding()
// left out) or, unknown to the answer, shown by its key. withholding() leaves choices out that
// only a record which already holds one is offered.
struct YVQLookupSpec
{
    YVQLookupSpec(const YVQRequestSpec &request = YVQRequestSpec())
        : request(request)
    {}
    YVQRequestSpec request;
    YVQParamSpecs params;
    std::function<YVQDtoObject *()> record;
    QString keyProperty;
    QString nameProperty;
    QString filterProperty;
    QString filterValue;
    QString preselect;
    QStringList withheld;
    bool keepsStored = false;

    template<class Record> YVQLookupSpec &of(const QString &key, const QString &name)
    {
        record = [] {
            return new Record;
        };
        keyProperty = key;
        nameProperty = name;
        return *this;
    }
    YVQLookupSpec &with(const QString &param, const YVQValueSpec &value)
    {
        params.insert(param, value);
        return *this;
    }
    YVQLookupSpec &onlyWhere(const QString &property, const QString &value)
    {
        filterProperty = property;
        filterValue = value;
        return *this;
    }
    YVQLookupSpec &choosing(const QString &value)
    {
        preselect = value;
        return *this;
    }
    YVQLookupSpec &keepingStored()
    {
        keepsStored = true;
        return *this;
    }
    YVQLookupSpec &withholding(const QStringList &keys)
    {
        withheld = keys;
        keepsStored = true;
        return *this;
    }
    bool isEmpty() const { return request.isEmpty(); }
};

// A record the dialog reads besides its own, sent with the declared lookups (in every mode, or
// only when adding) and waited for like them: the first record of the answer fills inputs
// (`filling`) and values of the dialog's context (`giving`), which defaults, parameters and the
// dialog's own code read (YVQRecordDialog::formRead tells when). A failed answer shows the return
// record and closes the dialog; a read `needing` a property warns with its message and closes the
// dialog when the answer's record lacks it or a parameter of the read has no value (nothing is
// sent then).
struct YVQFormRead
{
    YVQFormRead(const YVQRequestSpec &request = YVQRequestSpec())
        : request(request)
    {}
    YVQRequestSpec request;
    YVQParamSpecs params;
    bool addingOnly = false;
    // Answered property -> input, and answered property -> context value.
    QMap<QString, QString> inputs;
    QMap<QString, QString> values;
    QString needed;
    QString missing; // a source text, translated like the dialog's texts

    YVQFormRead &with(const QString &param, const YVQValueSpec &value)
    {
        params.insert(param, value);
        return *this;
    }
    YVQFormRead &onlyWhenAdding()
    {
        addingOnly = true;
        return *this;
    }
    YVQFormRead &filling(const QString &answered, const QString &inputProperty)
    {
        inputs.insert(answered, inputProperty);
        return *this;
    }
    YVQFormRead &giving(const QString &answered, const QString &contextName)
    {
        values.insert(answered, contextName);
        return *this;
    }
    YVQFormRead &needing(const QString &answered, const QString &message)
    {
        needed = answered;
        missing = message;
        return *this;
    }
};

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

    YVQColumnSpec &wide(int pixels)
    {
        width = pixels;
        return *this;
    }
};

// The picker of an input: a "..." beside the input opens a pick window, and a pick hands values of
// the picked row back into the form. Three ways to pick:
// - byRequest(): the framework's pick field (YVQSelect). Its value is the picked record's key, it
//   shows the name, and its pick list is filled by the request and shows the columns.
// - window(): a picker window (YVQPickerWin) of the plug-in's own, made by the function
//   (YVQPickers::window() makes one from its description).
// - lent(): the picker window another plug-in lends for its New command (YVQBorrow::borrowPicker,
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
    std::function<YVQPickerWin *(YVQRecordDialog *dialog)> makeWindow;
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
    static YVQFieldPicker window(std::function<YVQPickerWin *(YVQRecordDialog *)> make)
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
struct YVQFileUpload
{
    YVQFileUpload(const YVQRequestSpec &request = YVQRequestSpec())
        : request(request)
    {}
    YVQRequestSpec request;
    QString pathProperty = QStringLiteral("attachPath");
    QString filter; // a source text ("Images (*.png *.jpg)"), translated like captions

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
    bool editable = false;
    YVQLookupSpec lookup;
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

private:
    YVQFieldSpec(const QString &property, const QString &caption, Kind kind)
        : property(property)
        , caption(caption)
        , kind(kind)
    {}
};

// One check of a dialog's save, run in the order of the list; the first that fails shows its
// text (and detail, empty: the text) in a warning and stops the save.
struct YVQCheckSpec
{
    enum Rule {
        ExactLength, // exactly length characters
        NotEmpty,
        MaxLength, // at most length characters
        Matches,   // the whole value matches pattern
        NotAfter,  // a date not after the date of the input other names (either missing passes)
        Custom     // test(dialog) decides
    };
    YVQCheckSpec() = default;

    static YVQCheckSpec notEmpty(const QString &property, const QString &text)
    {
        return YVQCheckSpec(property, NotEmpty, text);
    }
    static YVQCheckSpec exactLength(const QString &property, int characters, const QString &text)
    {
        YVQCheckSpec check(property, ExactLength, text);
        check.length = characters;
        return check;
    }
    static YVQCheckSpec maxLength(const QString &property, int characters, const QString &text)
    {
        YVQCheckSpec check(property, MaxLength, text);
        check.length = characters;
        return check;
    }
    static YVQCheckSpec matches(const QString &property, const QString &expression, const QString &text)
    {
        YVQCheckSpec check(property, Matches, text);
        check.pattern = expression;
        return check;
    }
    // Two dates in order: the property's not after later's; equal dates pass, and so does a
    // missing one (nothing to be out of order with).
    static YVQCheckSpec notAfter(const QString &property, const QString &later, const QString &text)
    {
        YVQCheckSpec check(property, NotAfter, text);
        check.other = later;
        return check;
    }
    static YVQCheckSpec custom(const QString &property, const QString &text,
                               const std::function<bool(QWidget *dialog)> &decides)
    {
        YVQCheckSpec check(property, Custom, text);
        check.test = decides;
        return check;
    }

    // The warning's detail line.
    YVQCheckSpec &detailed(const QString &text)
    {
        detail = text;
        return *this;
    }
    // Judged as typed, surrounding blanks included.
    YVQCheckSpec &asTyped()
    {
        trimmed = false;
        return *this;
    }
    // The focus stays where it is when the check fails.
    YVQCheckSpec &keepingFocus()
    {
        moveFocus = false;
        return *this;
    }

    QString property;
    Rule rule = NotEmpty;
    int length = 0;
    QString pattern;
    QString other; // NotAfter: the later date's property
    QString text;
    QString detail;
    bool trimmed = true;   // judged without surrounding blanks
    bool moveFocus = true; // the input at fault gets the focus
    std::function<bool(QWidget *dialog)> test;

private:
    YVQCheckSpec(const QString &property, Rule rule, const QString &text)
        : property(property)
        , rule(rule)
        , text(text)
    {}
};

// One refusal of a command: while a value of the chosen row (the record's status unless another
// property is named) is among `values` (While), or is none of them (Unless), the command sends
// nothing and warns with the message. A value of the list instead of the row (fromList: a list
// parameter or context value from upstream, such as the status of the record whose lines the list
// shows, or the ship a new record needs) is read the same way. An empty message warns with the
// kit's own text, which names the status.
struct YVQRefusal
{
    enum Rule { While, Unless };
    Rule rule = While;
    QString property; // empty: the status
    bool fromList = false;
    QStringList values;
    QString message;
    QString detail; // empty: the message

    bool refuses(const QString &value) const { return values.contains(value) == (rule == While); }
};

// The refusals of a command and their builders, shared by the list actions' locks (YVQLock) and
// the transitions of a workflow (YVQTransition).
template<class Self> struct YVQRefusing
{
    QList<YVQRefusal> refusals;

    // Refused while the status is one of these.
    Self &refusedIn(const QStringList &statuses, const QString &message, const QString &detail = QString())
    {
        return refuse({YVQRefusal::While, QString(), false, statuses, message, detail});
    }
    // Refused unless the status is one of these (a status nobody declared is refused too).
    Self &onlyWhile(const QStringList &statuses, const QString &message, const QString &detail = QString())
    {
        return refuse({YVQRefusal::Unless, QString(), false, statuses, message, detail});
    }
    // Refused while another property of the row holds one of the values.
    Self &refusedWhere(const QString &property, const QStringList &values, const QString &message,
                       const QString &detail = QString())
    {
        return refuse({YVQRefusal::While, property, false, values, message, detail});
    }
    // Refused while a value of the list (a parameter or context value) is empty: what the command
    // needs chosen first ("Please select a ship.").
    Self &needs(const QString &listValue, const QString &message, const QString &detail = QString())
    {
        return refuse({YVQRefusal::While, listValue, true, {QString()}, message, detail});
    }
    Self &refuse(const YVQRefusal &refusal)
    {
        refusals.append(refusal);
        return static_cast<Self &>(*this);
    }
};

// The lock of a list's toolbar action ("YVQSYSACTION_EDIT", "YVQSYSACTION_DEL", "COPY",
// "YVQSYSACTION_ADD" or an own action): its refusals, checked before anything opens or is sent,
// and the warning without a row (empty: the family's text for the action; an action that works
// without a row, such as Add, names none). Where a Part greys the action instead of refusing it
// (greying()), the action is disabled while a refusal holds and enabled again when none does. The status the refusals read is the row's (the
// family's status property, a workflow list's its workflow's) or, with statusOfList(), a value
// of the list (the lines of a record, locked by the record's status). `guards` name the requests
// the server holds to the same lock, so that the contract test can compare both sides.
struct YVQLock : YVQRefusing<YVQLock>
{
    QString action;
    // The context its texts are translated in (empty: the list's).
    QByteArray textContext;
    QString selectFirst;
    QString selectFirstDetail;
    QString status;
    bool statusFromList = false;
    bool greys = false;
    QList<YVQRequestSpec> guards;

    static YVQLock on(const QString &actionName)
    {
        YVQLock lock;
        lock.action = actionName;
        return lock;
    }
    YVQLock &withoutRow(const QString &text, const QString &detail = QString())
    {
        selectFirst = text;
        selectFirstDetail = detail;
        return *this;
    }
    // The status is the list's value of that name (followed from upstream), not the row's.
    YVQLock &statusOfList(const QString &name)
    {
        status = name;
        statusFromList = true;
        return *this;
    }
    YVQLock &guarding(const YVQRequestSpec &request)
    {
        guards.append(request);
        return *this;
    }
    YVQLock &greying()
    {
        greys = true;
        return *this;
    }
};

// The first of the refusals that the row and the list's values meet (null: none). status: the
// property (or, with statusFromList, the list value) the status is read from.
inline const YVQRefusal *yvqRefusalFor(const QList<YVQRefusal> &refusals, const QVariantMap &row,
                                       const std::function<QString(const QString &)> &listValue,
                                       const QString &status, bool statusFromList = false)
{
    for (const YVQRefusal &r : refusals) {
        const bool ofStatus = r.property.isEmpty();
        const QString property = ofStatus ? status : r.property;
        const bool fromList = ofStatus ? statusFromList : r.fromList;
        const QString value = fromList ? (listValue ? listValue(property) : QString())
                                       : row.value(property).toString();
        if (r.refuses(value))
            return &r;
    }
    return nullptr;
}

// A command of a dialog's toolbar (Save, Reset, Close) as the family shows it instead of the
// kit's own: under its own text (a source text, translated like the family's texts) and icon file
// of the installation's icon set (empty: its own icon), or left off the toolbar. What a command
// does stays the kit's: Save still saves under the text "OK".
struct YVQCommandSpec
{
    QString action;
    QString text;
    QString icon;
    bool dropped = false;

    static YVQCommandSpec shownAs(const QString &action, const QString &text, const QString &icon = QString())
    {
        return {action, text, icon, false};
    }
    static YVQCommandSpec without(const QString &action) { return {action, QString(), QString(), true}; }

    // Puts the commands on the toolbar, texts through `translate`.
    static void apply(YVQToolBar *toolBar, const QList<YVQCommandSpec> &commands,
                      const std::function<QString(const QString &)> &translate);
};

// How a family makes its add/edit dialog: for a mode and key, with the owner window as owner and
// parent, and the context the opening list hands it (YVQRecordFamily::dialogContext, resolved by
// the list). A maker that needs no context leaves the fourth argument out.
class YVQDialogMaker
{
public:
    using Context = QMap<QString, QString>;
    using Make = std::function<YVQRecordDialog *(YVQAppWinBase *, int, const QString &, const Context &)>;

    YVQDialogMaker() = default;
    YVQDialogMaker(std::nullptr_t) {}
    template<class F,
             std::enable_if_t<std::is_invocable_v<F &, YVQAppWinBase *, int, const QString &, const Context &>,
                              int> = 0>
    YVQDialogMaker(F make)
        : m_make(std::move(make))
    {}
    template<class F,
             std::enable_if_t<std::is_invocable_v<F &, YVQAppWinBase *, int, const QString &> &&
                                  !std::is_invocable_v<F &, YVQAppWinBase *, int, const QString &, const Context &>,
                              int> = 1>
    YVQDialogMaker(F make)
        : m_make([make](YVQAppWinBase *owner, int mode, const QString &key, const Context &) -> YVQRecordDialog * {
            return make(owner, mode, key);
        })
    {}

    explicit operator bool() const { return bool(m_make); }
    YVQRecordDialog *operator()(YVQAppWinBase *owner, int mode, const QString &key,
                                const Context &context = Context()) const
    {
        return m_make(owner, mode, key, context);
    }

private:
    Make m_make;
};

struct YVQRecordFamily
{
    // Named departures from the common behaviour.
    enum Option {
        AddReselectsFirstRow = 0x0001, // after an add the list selects its first row, not the new one
        SavedBoxOneLine = 0x0002,      // the saved message is a one-line information box
        DetailFailureOneLine = 0x0004, // the detail's failure warning is a one-line box
        NoResetFocus = 0x0008,         // a reset leaves the focus where it is
        NoFirstLoad = 0x0010,          // the list does not load itself when it is built
        AddWithoutBaseline = 0x0020,   // an add dialog does not start watching its inputs
        Paged = 0x0040,                // the list has the paging bar and sends the paging keys
        EditSendsKey = 0x0080,         // the edit sends the dialog's key even when the inputs hold it
        // A save copies the inputs into the record before its checks, so a reset after a refused
        // attempt shows that attempt, not the last load.
        CopyBeforeChecks = 0x0100,
        // Once the list has loaded, its toolbar stays enabled when the upstream selection empties;
        // its actions then say what to select.
        ToolbarStaysEnabled = 0x0200,
        // While an upstream value is missing the list shows no rows, but does not tell the panes
        // that follow it: they keep the record they show (a list without rows still tells them).
        FollowersKeepWhenEmptied = 0x0400,
        // A detail whose answer the server refused shows the server's return record first, then
        // empties with its failure warning; with DetailRefusalKeeps the record's box is all, and
        // the values on show stay.
        DetailRefusalShowsServer = 0x0800,
        DetailRefusalKeeps = 0x1000,
    };

    // Module of every request that names none of its own, and the rights of the list's actions:
    // window code, pane (for example "SYS_SETTINGS" and "CURRENCY_LIST").
    QString module = QStringLiteral("sys");
    // The translation context of the family's texts; empty: the class of the pane that shows them.
    QByteArray textContext;
    QString rightsWindow;
    QString rightsPane;

    // A new empty record of the family's class (no parent; the caller owns it), with its class's
    // view settings; columns below replace them.
    std::function<YVQDtoObject *()> record;
    QString keyProperty;
    // The family's add/edit dialog for a mode and key, with the owner window as owner and parent
    // and the context the list hands over.
    YVQDialogMaker dialog;
    // What the list hands its dialog, by name (list values, properties of the chosen row, the
    // owner's ship, session values); an empty value is left out.
    YVQParamSpecs dialogContext;
    // The parameter under which the list's Delete sends the current key (empty: keyProperty).
    QString deleteKeyParam;
    QList<YVQColumnSpec> columns;
    // Extra bound properties of a list row besides the key.
    QStringList bound;
    // The bound property whose value the list's selectedItemChangedSignal carries (empty: the
    // key): a row keyed by a setting announces the part it sets, say.
    QString announced;
    // Toolbar action names in order; "|" is a separator. Empty: add, edit | delete | refresh.
    // Names not of the system ("COPY", the pane's own) show the name translated in the list's
    // context; "COPY" opens the dialog in CopyMode.
    QStringList toolbar;
    // Icon files (of the installation's icon set, "undo.png") of the toolbar's own actions by name,
    // for names the kit knows no icon for.
    QMap<QString, QString> actionIcons;
    // The heading of the list's print preview (a source text, translated like the family's texts);
    // empty: the title of the list's tab in its window, else the window's title.
    QString printTitle;
    // Parameters of the list's Get that come from the panes it follows (follow()): while one of
    // them has no value, the list is empty and its toolbar disabled.
    QStringList upstreamParams;
    // Values the list takes through follow() but never sends: what its locks and dialogs read
    // (the status of the record whose lines it shows, a name a dialog shows).
    QStringList contextParams;
    // The property of a row holding the record's status, which the locks read (a workflow list:
    // its workflow's).
    QString statusProperty;
    // The locks of the toolbar's actions (see YVQLock): a refused action warns and does nothing.
    QList<YVQLock> locks;

    YVQRequestSpec listGet;
    // Other requests whose answer is the list's rows (every ship's instead of the chosen one's,
    // say): the list sends one through refresh(id, params) like its Get, and a Get of one kind
    // forgets the answer of another still out.
    QList<YVQRequestSpec> otherListGets;
    YVQRequestSpec listDelete;
    YVQRequestSpec detailGet;
    YVQRequestSpec dialogGet;
    YVQRequestSpec dialogAdd; // listKey: the key of the stored record the answer carries
    YVQRequestSpec dialogEdit;
    QString addPrefix = QStringLiteral("TDto.");
    // What a save sends besides the inputs: an add's and a copy's (with the add prefix before each
    // name), an edit's (names as they stand).
    YVQParamSpecs addParams;
    YVQParamSpecs editParams;
    // What the dialog's load sends besides the key (the record's owner, say), from values.
    YVQParamSpecs getParams;
    // What the load sends under the key property (null: the dialog's key), for a dialog whose key
    // names something else than the record it loads (a link, say).
    YVQValueSpec getKey;
    // Values the dialog's record is given when it is made, before any load (a record the opener
    // shows, not read again: a family without a load then shows them).
    YVQParamSpecs startValues;
    // Records the dialog reads besides its own before it is ready (YVQFormRead).
    QList<YVQFormRead> reads;
    // The list's parameters (from upstream) its Delete sends besides the key.
    QStringList deleteParams;

    // List texts.
    QString selectToEdit;
    QString selectToEditDetail; // empty: selectToEdit
    QString selectToCopy;       // Copy without a row (empty: selectToEdit)
    QString selectToCopyDetail; // empty: selectToCopy
    QString selectToDelete;
    QString deleteQuestion;
    QString deleted;
    // Detail texts and fields.
    QString detailFailure;
    // The detail field that gets the focus once the failure box is closed (empty: none moves).
    QString detailFailureFocus;
    QList<YVQFieldSpec> detailFields;
    // Values the detail's load sends besides the key, under their names, from what it follows.
    QStringList detailParams;
    int detailMargin = 0;
    // Titled boxes the inputs and detail fields may stand in (YVQFieldSpec::in).
    QList<YVQFormGroup> groups;
    // Dialog texts, inputs and checks.
    QString addTitle;
    QString copyTitle; // the title in CopyMode; empty: addTitle
    QString editTitle;
    QString added;
    QString edited;
    QString editedDetail; // the detail of the box after an edit (empty: edited)
    QList<YVQFieldSpec> inputs;
    QList<YVQCheckSpec> checks;
    // The input that gets the focus after a reset (empty: the first one that takes typing), and
    // the one of an edit or copy where it differs (empty: resetFocus).
    QString resetFocus;
    QString resetFocusEdit;
    QSize dialogSize = QSize(400, 200);
    // The dialog's toolbar commands where they differ from the kit's (YVQCommandSpec).
    QList<YVQCommandSpec> commands;
    // The order the Tab key walks the dialog's inputs, by property, where it differs from the
    // order of declaration (the grid's order, row by row); an input's own buttons and parts follow
    // it. Inputs left out keep their place after the listed ones.
    QStringList tabOrder;
    // A line of the dialog's above its inputs, saying what the form does besides them.
    QString formHint;
    // A record that holds lines (a sheet and its lines): the dialog saves the record first and
    // stays open; then its inputs lock and the lines pane made here (below the inputs) follows the
    // saved key under linesParam. Until then the pane is disabled and linesHint says why. An add
    // whose answer names no key is a failure: the dialog stays editable with its input.
    std::function<QWidget *(YVQRecordDialog *dialog)> lines;
    QString linesParam;
    QString linesHint;

    int options = 0;
    bool has(Option option) const { return options & option; }

    // The context a pane of the class translates the family's texts in.
    QByteArray textContextIn(const char *paneClass) const
    {
        return textContext.isEmpty() ? QByteArray(paneClass) : textContext;
    }
    // The list's toolbar: the family's own layout, or add, edit | delete | refresh.
    QStringList toolbarLayout() const
    {
        if (!toolbar.isEmpty())
            return toolbar;
        return {QStringLiteral("YVQSYSACTION_ADD"),
                QStringLiteral("YVQSYSACTION_EDIT"),
                QStringLiteral("|"),
                QStringLiteral("YVQSYSACTION_DEL"),
                QStringLiteral("|"),
                QStringLiteral("YVQSYSACTION_REFRESH")};
    }
    // Right name of a toolbar action: window code, pane and action joined by underscores
    // ("SYS_SETTINGS_CURRENCY_LIST_ADD"); empty while the family names no pane.
    QString rightName(const QString &actionName) const
    {
        if (rightsPane.isEmpty() || rightsWindow.isEmpty())
            return QString();
        const QString prefix = QStringLiteral("YVQSYSACTION_");
        const QString action = actionName.startsWith(prefix) ? actionName.mid(prefix.size()) : actionName;
        return rightsWindow + QLatin1Char('_') + rightsPane + QLatin1Char('_') + action;
    }

    // The request's module, the family's when it names none.
    QString moduleOf(const YVQRequestSpec &request) const
    {
        return request.module.isEmpty() ? module : request.module;
    }
    // The lock of a toolbar action (null: none).
    const YVQLock *lock(const QString &actionName) const
    {
        for (const YVQLock &l : locks) {
            if (l.action == actionName)
                return &l;
        }
        return nullptr;
    }
};

#endif
