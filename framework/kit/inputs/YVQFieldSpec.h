#ifndef YVQFIELDSPEC_H
#define YVQFIELDSPEC_H

#include "YVQRequestSpec.h"
#include "yvqtcore_global.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class YVQDtoObject;
class YVQInput;
class YVQPickerWinBase;
class YVQRecordDialog;
struct YVQFieldSpec;
struct YVQFileUpload;

// The columns, inputs and form groups of a record family's panes and dialogs (see YVQRecordFamily.h).
// The setters' bodies are in YVQFieldSpec.cpp, and each kind of input is a class of its own
// (framework/kit/inputs/), so that a change to one of them rebuilds only what uses it.

// A table column: the property, its title (empty: the record's own column title) and its width in
// pixels. The width is a floor, not the width shown: a list widens a column to its title, and to
// its texts up to a bound, so a title longer than the width (or translated longer) is never cut.
struct YVQTCORE_EXPORT YVQColumnSpec
{
    YVQColumnSpec(const QString &property = QString(), const QString &title = QString());
    QString property;
    QString title;
    int width = 150;
    // An amount of money: shown (and printed) as every amount is, with the two decimals the
    // server keeps.
    bool money = false;

    // The floor of the column's width (see above).
    YVQColumnSpec &wide(int pixels);
    YVQColumnSpec &amount();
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
struct YVQTCORE_EXPORT YVQFieldPicker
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
    // Where the records to pick are made (a source text naming the window, translated like the
    // column titles): the pick list says so while it has none (pick fields).
    QString whereMade;

    static YVQFieldPicker byRequest(const YVQRequestSpec &request);
    static YVQFieldPicker window(std::function<YVQPickerWinBase *(YVQRecordDialog *)> make);
    static YVQFieldPicker lent(const QString &appKey, const QString &newCommand);
    YVQFieldPicker &lentWith(const QString &name, const QVariant &value);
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
    YVQFieldPicker &showing(const QString &name);
    YVQFieldPicker &column(const QString &property, const QString &title, int width);
    YVQFieldPicker &with(const QString &param, const YVQValueSpec &value);
    YVQFieldPicker &handing(const QString &pickedProperty, const QString &formProperty);
    YVQFieldPicker &button(const QString &objectName);
    YVQFieldPicker &keptByOwnerWindow();
    YVQFieldPicker &titlesIn(const QByteArray &context);
    YVQFieldPicker &onlyWhenAdding();
    YVQFieldPicker &madeIn(const QString &text);
    bool isEmpty() const;
    bool isPickField() const;
};

// A titled box of a form's inputs or a detail's values, with a grid of its own. Boxes stand in
// columns side by side, each column top to bottom in the order of declaration; folded boxes stay
// hidden until the ">>" button below the boxes unfolds them (a long form's seldom-used part).
// A page is no box: the pages of a form are the tabs of one tab widget ("formPages"), in the order
// of declaration, above the boxes.
struct YVQTCORE_EXPORT YVQFormGroup
{
    YVQFormGroup(const QString &id = QString(), const QString &title = QString());
    QString id;
    QString title; // a source text, translated like the captions
    int column = 0;
    bool folded = false;
    bool page = false;
    bool tabsBelow = false; // the pages' tab bar below them (any page saying so puts it there)

    YVQFormGroup &inColumn(int index);
    YVQFormGroup &foldedAway();
    YVQFormGroup &asPage(bool tabBarBelow = false);
};

// Makes the class of an input's kind for the field: how the input is built, read, written, reset
// and sent (see inputs/YVQInput.h).
using YVQInputMaker = std::function<std::unique_ptr<YVQInput>(const YVQFieldSpec &field)>;

// One input of a dialog or one value of a detail pane, in a grid with its caption on the left.
// Its kind is the class that makes the input (framework/kit/inputs/), named by the factory:
struct YVQTCORE_EXPORT YVQFieldSpec
{
    YVQFieldSpec();

    // YVQLineEdit
    static YVQFieldSpec line(const QString &property, const QString &caption = QString());
    // YVQTextEdit, plain text
    static YVQFieldSpec memo(const QString &property, const QString &caption = QString());
    // YVQComboBox: the key of the chosen entry
    static YVQFieldSpec combo(const QString &property, const QString &caption = QString());
    // YVQCheckBox: "1" or "0"
    static YVQFieldSpec check(const QString &property, const QString &caption = QString());
    // YVQDateEdit: "yyyy-MM-dd"
    static YVQFieldSpec date(const QString &property, const QString &caption = QString());
    // The picker's input (see YVQFieldPicker)
    static YVQFieldSpec picker(const QString &property, const QString &caption, const YVQFieldPicker &picker);
    // Made by the dialog's createInput() hook
    static YVQFieldSpec custom(const QString &property, const QString &caption = QString());
    // YVQDateTimeEdit: shown in its display format (shownAs()), with a calendar, today at 0:00:00
    // until given; sent as the record's "yyyy-MM-dd HH:mm:ss" whatever it shows.
    static YVQFieldSpec dateTime(const QString &property, const QString &caption = QString());
    // YVQDeptSelect: a department of the organisation tree, chosen through the owner window; its
    // value is the department's number (the name is shown, from namedBy() or looked up).
    static YVQFieldSpec department(const QString &property, const QString &caption = QString());
    // YVQLineEdit of an amount (digits, at most five decimals) with "Count" beside it: the amount in
    // ten thousands of the currency (inCurrency(), currencyNamed()); the count is never sent. On a
    // detail pane: the amount in its format (decimals()).
    static YVQFieldSpec money(const QString &property, const QString &caption = QString());
    // A chosen file, uploaded before the record is saved (see inputs/YVQFileUpload.h)
    static YVQFieldSpec file(const QString &property, const QString &caption, const YVQFileUpload &upload);
    // An input of a kind the kit does not have: the maker makes its class (a YVQInput).
    static YVQFieldSpec ofKind(const QString &property, const QString &caption, const YVQInputMaker &maker);

    // The class of the input's kind, made for this field (not built yet).
    std::unique_ptr<YVQInput> makeInput() const;

    // Grid cell of the caption; the input follows in the next column.
    YVQFieldSpec &at(int gridRow, int gridColumn);
    // The box (YVQFormGroup id) whose grid holds the input; empty: the form's own grid.
    YVQFieldSpec &in(const QString &groupId);
    // Grid columns the input spans.
    YVQFieldSpec &span(int columns);
    // A red star after the caption.
    YVQFieldSpec &required();
    // At most so many UTF-8 bytes typed; a stored value the input is given stays whole. A column
    // has one limit in every dialog that edits it.
    YVQFieldSpec &bytes(int limit);
    // A regular expression the input must match as typed.
    YVQFieldSpec &matching(const QString &expression);
    YVQFieldSpec &tip(const QString &text);
    // The record's key: read-only when a record is edited.
    YVQFieldSpec &keyInput();
    // Never typed into (its value comes from a default, a pick or the record).
    YVQFieldSpec &readOnly();
    // Shown in the form but never sent by a save (a name shown beside the record, an input that
    // mirrors another).
    YVQFieldSpec &shownOnly();
    // A line whose typing is not shown (a password): each character stands as a dot.
    YVQFieldSpec &typedUnseen();
    // Detail panes: the text shown for the record's value (a login name without its company's
    // prefix).
    YVQFieldSpec &shownThrough(const std::function<QString(const QString &)> &shown);
    // Detail panes: left editable (nothing typed there is sent).
    YVQFieldSpec &leftEditable();
    YVQFieldSpec &choices(const YVQLookupSpec &lookupSpec);
    // Combos: the first entry is chosen once the choices arrive, unless a preselected value or a
    // default names another (an edit or a copy then shows the record's own). againOnReset: a reset
    // of a new record chooses it again; else the reset empties the choice (or, keptOnReset(),
    // leaves it).
    YVQFieldSpec &firstChoice(bool againOnReset = true);
    // A reset of a new record leaves what the input holds.
    YVQFieldSpec &keptOnReset();
    // Combos: the box asks for the width of its choices up to twenty characters only, so that a long
    // choice leaves the dialog at its size: it is shown elided (whole in its tooltip and its
    // drop-down list).
    YVQFieldSpec &elidingLongChoices();
    // The input is never taller than so many pixels (a memo's, say).
    YVQFieldSpec &atMostHigh(int pixels);
    // The value of a new record (AddMode, and again after a reset); alsoForCopies: a copy starts
    // with it too instead of the copied record's value.
    YVQFieldSpec &defaultsTo(const YVQValueSpec &value, bool alsoForCopies = false);

    // Date-time inputs: the display format (month, day and hour may go without leading zeros).
    YVQFieldSpec &shownAs(const QString &format);
    // Numbers shown with so many decimals ("300000.00"); without, to 15 significant digits with no
    // trailing zeros ("300000", "0.5").
    YVQFieldSpec &decimals(int count);
    // Money: the combo input whose shown name is the currency of the count ("Wan" and the name).
    YVQFieldSpec &inCurrency(const QString &comboProperty);
    // Money: the currency of the count as a fixed text (a source text, translated like captions).
    YVQFieldSpec &currencyNamed(const QString &name);
    // Money: the count is only shown, never typed into (the amount alone is typed).
    YVQFieldSpec &countShownOnly();
    // Money: the object name of the count's edit (default: the property and "Count").
    YVQFieldSpec &countNamed(const QString &objectName);
    // Detail panes: the field shows the count in ten thousands of the amount of that property.
    YVQFieldSpec &countOf(const QString &amountProperty);
    // Department inputs: the name shown with a default number, so none is looked up.
    YVQFieldSpec &namedBy(const YVQValueSpec &name);
    // Dialogs: the unit of the value, a label right of the input in the same cell ("Hour"; a
    // source text, translated like captions).
    YVQFieldSpec &unit(const QString &label);
    // Dialogs: the input stands right of the input declared before it, in that input's cell and
    // with no caption of its own (a cycle and its unit on one row); at() and span() are not read.
    YVQFieldSpec &besidePrevious();
    // Check boxes: the text on the box itself, beside its caption ("Valid"; a source text).
    YVQFieldSpec &checkText(const QString &text);

    QString property;
    QString caption;
    int row = 0;
    int column = 0;
    int columnSpan = 1;
    QString group;
    // The kind of input: what makes its class (empty: a line).
    YVQInputMaker kind;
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
    bool shortBox = false;
    int maxHeight = 0;
    QString displayFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    int fixedDecimals = -1;
    QString currencyInput;
    QString currencyName;
    QString countName;
    bool countReadOnly = false;
    QString countSource;
    YVQValueSpec defaultName;
    QString unitLabel;
    QString boxText;
    bool beside = false;

private:
    YVQFieldSpec(const QString &property, const QString &caption, const YVQInputMaker &maker);
};

#endif
