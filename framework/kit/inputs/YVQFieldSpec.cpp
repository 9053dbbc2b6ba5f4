/*
 * Describes record-form fields as plain values: factories and chained setters only store what they
 * are given, without checking it. A factory such as line() puts into the field a function that
 * makes its kind of input, and the setters then fill in the rest on the same object. makeInput()
 * runs that function and hands it the field as it stands by then, so setters may come in any order
 * unless two write the same member. Columns, pickers and form groups are chained the same way.
 */
#include "YVQFieldSpec.h"

#include "YVQCheckInput.h"
#include "YVQComboInput.h"
#include "YVQCustomInput.h"
#include "YVQDateInput.h"
#include "YVQDateTimeInput.h"
#include "YVQDepartmentInput.h"
#include "YVQFileInput.h"
#include "YVQFileUpload.h"
#include "YVQLineInput.h"
#include "YVQMemoInput.h"
#include "YVQMoneyInput.h"
#include "YVQPickFieldInput.h"
#include "YVQPickWindowInput.h"

namespace {
// Serves the kinds whose constructor takes the field alone. The lambda captures nothing and gets
// the field when it is called, so one maker fits any copy of a field; picker() and file() need
// more and bring lambdas of their own.
template<class Kind> YVQInputMaker maker()
{
    return [](const YVQFieldSpec &field) -> std::unique_ptr<YVQInput> {
        return std::make_unique<Kind>(field);
    };
}
} // namespace

YVQColumnSpec::YVQColumnSpec(const QString &property, const QString &title)
    : property(property)
    , title(title)
{}

YVQColumnSpec &YVQColumnSpec::wide(int pixels)
{
    width = pixels;
    return *this;
}

YVQColumnSpec &YVQColumnSpec::amount()
{
    money = true;
    return *this;
}

YVQFieldPicker YVQFieldPicker::byRequest(const YVQRequestSpec &request)
{
    YVQFieldPicker p;
    p.request = request;
    return p;
}

YVQFieldPicker YVQFieldPicker::window(std::function<YVQPickerWinBase *(YVQRecordDialog *)> make)
{
    YVQFieldPicker p;
    p.makeWindow = std::move(make);
    return p;
}

YVQFieldPicker YVQFieldPicker::lent(const QString &appKey, const QString &newCommand)
{
    YVQFieldPicker p;
    p.appKey = appKey;
    p.newCommand = newCommand;
    return p;
}

YVQFieldPicker &YVQFieldPicker::lentWith(const QString &name, const QVariant &value)
{
    lentArgs.insert(name, value);
    return *this;
}

YVQFieldPicker &YVQFieldPicker::showing(const QString &name)
{
    nameProperty = name;
    return *this;
}

YVQFieldPicker &YVQFieldPicker::column(const QString &property, const QString &title, int width)
{
    // wide() returns a reference to the temporary column, which lives until the end of this
    // statement; append() copies it before that. Columns keep the order of the calls.
    columns.append(YVQColumnSpec(property, title).wide(width));
    return *this;
}

YVQFieldPicker &YVQFieldPicker::with(const QString &param, const YVQValueSpec &value)
{
    params.insert(param, value);
    return *this;
}

// Keyed by the picked property, so one picked value has one destination and a second call for it
// replaces the first; two picked properties may name the same form property.
YVQFieldPicker &YVQFieldPicker::handing(const QString &pickedProperty, const QString &formProperty)
{
    handBack.insert(pickedProperty, formProperty);
    return *this;
}

YVQFieldPicker &YVQFieldPicker::button(const QString &objectName)
{
    buttonName = objectName;
    return *this;
}

YVQFieldPicker &YVQFieldPicker::keptByOwnerWindow()
{
    ownerKeepsWindow = true;
    return *this;
}

YVQFieldPicker &YVQFieldPicker::titlesIn(const QByteArray &context)
{
    textContext = context;
    return *this;
}

YVQFieldPicker &YVQFieldPicker::onlyWhenAdding()
{
    addOnly = true;
    return *this;
}

YVQFieldPicker &YVQFieldPicker::madeIn(const QString &text)
{
    whereMade = text;
    return *this;
}

// A picker counts as declared once it has a request, a window function or a New command. appKey
// alone does not count, so lent() with an empty command still gives an empty picker.
bool YVQFieldPicker::isEmpty() const
{
    return request.isEmpty() && !makeWindow && newCommand.isEmpty();
}

bool YVQFieldPicker::isPickField() const
{
    return !request.isEmpty();
}

YVQFormGroup::YVQFormGroup(const QString &id, const QString &title)
    : id(id)
    , title(title)
{}

YVQFormGroup &YVQFormGroup::inColumn(int index)
{
    column = index;
    return *this;
}

YVQFormGroup &YVQFormGroup::foldedAway()
{
    folded = true;
    return *this;
}

YVQFormGroup &YVQFormGroup::asPage(bool tabBarBelow)
{
    page = true;
    tabsBelow = tabBarBelow;
    return *this;
}

YVQFieldSpec::YVQFieldSpec() = default;

YVQFieldSpec::YVQFieldSpec(const QString &property, const QString &caption, const YVQInputMaker &maker)
    : property(property)
    , caption(caption)
    , kind(maker)
{}

YVQFieldSpec YVQFieldSpec::line(const QString &property, const QString &caption)
{
    return YVQFieldSpec(property, caption, maker<YVQLineInput>());
}

YVQFieldSpec YVQFieldSpec::memo(const QString &property, const QString &caption)
{
    return YVQFieldSpec(property, caption, maker<YVQMemoInput>());
}

YVQFieldSpec YVQFieldSpec::combo(const QString &property, const QString &caption)
{
    return YVQFieldSpec(property, caption, maker<YVQComboInput>());
}

YVQFieldSpec YVQFieldSpec::check(const QString &property, const QString &caption)
{
    return YVQFieldSpec(property, caption, maker<YVQCheckInput>());
}

YVQFieldSpec YVQFieldSpec::date(const QString &property, const QString &caption)
{
    return YVQFieldSpec(property, caption, maker<YVQDateInput>());
}

YVQFieldSpec YVQFieldSpec::picker(const QString &property, const QString &caption,
                                  const YVQFieldPicker &picker)
{
    // The framework's pick field, or a read-only box whose "..." opens a pick window.
    YVQFieldSpec field(property, caption, [](const YVQFieldSpec &f) -> std::unique_ptr<YVQInput> {
        // Asked when the input is made, of the field handed in, not when picker() runs: the pick
        // is stored only after this lambda is created, and a copy given another pick gets the
        // input that fits it.
        if (f.pick.isPickField())
            return std::make_unique<YVQPickFieldInput>(f);
        return std::make_unique<YVQPickWindowInput>(f);
    });
    field.pick = picker;
    return field;
}

YVQFieldSpec YVQFieldSpec::custom(const QString &property, const QString &caption)
{
    return YVQFieldSpec(property, caption, maker<YVQCustomInput>());
}

YVQFieldSpec YVQFieldSpec::dateTime(const QString &property, const QString &caption)
{
    return YVQFieldSpec(property, caption, maker<YVQDateTimeInput>());
}

YVQFieldSpec YVQFieldSpec::department(const QString &property, const QString &caption)
{
    return YVQFieldSpec(property, caption, maker<YVQDepartmentInput>());
}

YVQFieldSpec YVQFieldSpec::money(const QString &property, const QString &caption)
{
    return YVQFieldSpec(property, caption, maker<YVQMoneyInput>());
}

// The field has no member for the upload, so the lambda holds its own copy; it travels with each
// copy of the field, and the caller's object need not outlive this call.
YVQFieldSpec YVQFieldSpec::file(const QString &property, const QString &caption, const YVQFileUpload &upload)
{
    return YVQFieldSpec(property, caption, [upload](const YVQFieldSpec &f) -> std::unique_ptr<YVQInput> {
        return std::make_unique<YVQFileInput>(f, upload);
    });
}

YVQFieldSpec YVQFieldSpec::ofKind(const QString &property, const QString &caption, const YVQInputMaker &maker)
{
    return YVQFieldSpec(property, caption, maker);
}

// Never gives null: a field with no maker (default constructed, or given an empty one through
// ofKind()) and a maker that returns null both end as a line input. The test of kind comes first
// because calling an empty std::function throws.
std::unique_ptr<YVQInput> YVQFieldSpec::makeInput() const
{
    if (kind) {
        if (std::unique_ptr<YVQInput> made = kind(*this))
            return made;
    }
    return std::make_unique<YVQLineInput>(*this);
}

YVQFieldSpec &YVQFieldSpec::at(int gridRow, int gridColumn)
{
    row = gridRow;
    column = gridColumn;
    return *this;
}

YVQFieldSpec &YVQFieldSpec::in(const QString &groupId)
{
    group = groupId;
    return *this;
}

YVQFieldSpec &YVQFieldSpec::span(int columns)
{
    columnSpan = columns;
    return *this;
}

YVQFieldSpec &YVQFieldSpec::required()
{
    isRequired = true;
    return *this;
}

// Bytes, not characters: with a limit of 30, ten characters of three UTF-8 bytes each fill the
// input, while thirty ASCII letters fit.
YVQFieldSpec &YVQFieldSpec::bytes(int limit)
{
    byteLimit = limit;
    return *this;
}

YVQFieldSpec &YVQFieldSpec::matching(const QString &expression)
{
    pattern = expression;
    return *this;
}

YVQFieldSpec &YVQFieldSpec::tip(const QString &text)
{
    statusTip = text;
    return *this;
}

YVQFieldSpec &YVQFieldSpec::keyInput()
{
    keyField = true;
    return *this;
}

YVQFieldSpec &YVQFieldSpec::readOnly()
{
    alwaysReadOnly = true;
    return *this;
}

YVQFieldSpec &YVQFieldSpec::shownOnly()
{
    unsaved = true;
    return *this;
}

YVQFieldSpec &YVQFieldSpec::typedUnseen()
{
    unseen = true;
    return *this;
}

// The function is copied into the field and its copies, so whatever it captures by reference must
// outlive them.
YVQFieldSpec &YVQFieldSpec::shownThrough(const std::function<QString(const QString &)> &shown)
{
    shownText = shown;
    return *this;
}

YVQFieldSpec &YVQFieldSpec::leftEditable()
{
    editable = true;
    return *this;
}

YVQFieldSpec &YVQFieldSpec::choices(const YVQLookupSpec &lookupSpec)
{
    lookup = lookupSpec;
    return *this;
}

// firstChoice(false) still presets the first entry; it only turns off choosing it again on a
// reset.
YVQFieldSpec &YVQFieldSpec::firstChoice(bool againOnReset)
{
    presetsFirst = true;
    presetsFirstOnReset = againOnReset;
    return *this;
}

YVQFieldSpec &YVQFieldSpec::elidingLongChoices()
{
    shortBox = true;
    return *this;
}

YVQFieldSpec &YVQFieldSpec::keptOnReset()
{
    keptByReset = true;
    return *this;
}

YVQFieldSpec &YVQFieldSpec::atMostHigh(int pixels)
{
    maxHeight = pixels;
    return *this;
}

YVQFieldSpec &YVQFieldSpec::defaultsTo(const YVQValueSpec &value, bool alsoForCopies)
{
    defaultValue = value;
    defaultForCopies = alsoForCopies;
    return *this;
}

YVQFieldSpec &YVQFieldSpec::shownAs(const QString &format)
{
    displayFormat = format;
    return *this;
}

YVQFieldSpec &YVQFieldSpec::decimals(int count)
{
    fixedDecimals = count;
    return *this;
}

YVQFieldSpec &YVQFieldSpec::inCurrency(const QString &comboProperty)
{
    currencyInput = comboProperty;
    return *this;
}

YVQFieldSpec &YVQFieldSpec::currencyNamed(const QString &name)
{
    currencyName = name;
    return *this;
}

YVQFieldSpec &YVQFieldSpec::countShownOnly()
{
    countReadOnly = true;
    return *this;
}

YVQFieldSpec &YVQFieldSpec::countNamed(const QString &objectName)
{
    countName = objectName;
    return *this;
}

// Names the property the amount is read from, which may differ from the field's own. One unit of
// the count is 10000 of the amount: 300000 is shown as 30.
YVQFieldSpec &YVQFieldSpec::countOf(const QString &amountProperty)
{
    countSource = amountProperty;
    return *this;
}

YVQFieldSpec &YVQFieldSpec::namedBy(const YVQValueSpec &name)
{
    defaultName = name;
    return *this;
}

YVQFieldSpec &YVQFieldSpec::unit(const QString &label)
{
    unitLabel = label;
    return *this;
}

// Depends on the order of declaration: moving the field in the list gives it another partner. A
// row and column set by at() stay stored but are not read.
YVQFieldSpec &YVQFieldSpec::besidePrevious()
{
    beside = true;
    return *this;
}

YVQFieldSpec &YVQFieldSpec::checkText(const QString &text)
{
    boxText = text;
    return *this;
}
