/*
 * Describes the currencies node as data and builds its panes. currencyFamily() returns one
 * description holding the request names, columns, fields, checks and messages, and the list, the
 * detail pane and the dialog each pass a fresh copy of it to their base class when they are
 * constructed. The three share no object and agree only because they call the same function. The
 * property name cryCd runs through all of it: it is the key, a list column, a detail field and the
 * dialog's key input. A file-level constant at the end joins the three classes to the function.
 */
#include "YVSysCurrencyCombine.h"

#include "CmnCurrency.h"
#include "YVQRecordFamily.h"

YVSysCurrencyCombine::YVSysCurrencyCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("currency"), owner, parent)
{
    assemble(new YVSysCmnCurrencyList(QStringLiteral("currency"), owner, this),
             new YVSysCmnCurrencyDetail(owner, this));
}

// Builds the whole description anew and returns it by value, so a caller may change its copy
// freely. QT_TRANSLATE_NOOP only marks a text for the translation tools and yields it
// untranslated. The class name beside each text is its translation context, so changing either the
// name or the text cuts it off from its existing translation.
YVQRecordFamily YVSysCurrencyCombine::currencyFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("CURRENCY_LIST");
    // Each call makes a new record. Columns and fields reach it through property names given as
    // strings, so the compiler does not notice a misspelt one.
    f.record = [] {
        return new CmnCurrency;
    };
    f.keyProperty = QStringLiteral("cryCd");
    // The window is passed twice, first as the owner and then as the dialog's parent widget.
    f.dialog = [](YVQAppWinBase *owner, int mode, const QString &key) {
        return new YVSysCmnCurrencyAdd(owner, owner, mode, key);
    };
    f.columns = {
        {QStringLiteral("cryCd"), QT_TRANSLATE_NOOP("YVSysCmnCurrencyList", "Cry Code")},
        {QStringLiteral("cryName"), QT_TRANSLATE_NOOP("YVSysCmnCurrencyList", "Cry Name")},
        {QStringLiteral("cryNameEn"), QT_TRANSLATE_NOOP("YVSysCmnCurrencyList", "Cry English Name")}};
    f.toolbar = QStringList{QStringLiteral("YVQSYSACTION_ADD"), QStringLiteral("YVQSYSACTION_EDIT"),
                            QStringLiteral("|"), QStringLiteral("YVQSYSACTION_DEL"),
                            QStringLiteral("YVQSYSACTION_REFRESH")};
    // The three reads, for list, detail and dialog, have request names of their own but share this
    // key. The add uses cmnCurrency instead.
    const QString listKey = QStringLiteral("cmnCurrencyList");
    f.listGet = {QStringLiteral("YVSysCmnCurrencyList_GetCurrencyList"), listKey};
    // The server maps the currency delete under this name.
    f.listDelete = {QStringLiteral("YVSysCmnCurrencyList_DeleteBpTypeInfo"), QString()};
    f.detailGet = {QStringLiteral("YVSysCmnCurrencyDetail_GetCurrencyDetail"), listKey};
    f.dialogGet = {QStringLiteral("YVSysCmnCurrencyAdd_GetCurrencyInfo"), listKey};
    f.dialogAdd = {QStringLiteral("YVSysCmnCurrencyAdd_AddCurrencyInfo"), QStringLiteral("cmnCurrency")};
    f.dialogEdit = {QStringLiteral("YVSysCmnCurrencyAdd_EditCurrencyInfo"), QString()};

    f.selectToEdit = QT_TRANSLATE_NOOP("YVSysCmnCurrencyList", "Please select a currency to edit.");
    f.selectToDelete = QT_TRANSLATE_NOOP("YVSysCmnCurrencyList", "Please select a currency to delete.");
    f.deleteQuestion = QT_TRANSLATE_NOOP("YVSysCmnCurrencyList", "Are you sure to delete a currency?");
    f.deleted = QT_TRANSLATE_NOOP("YVSysCmnCurrencyList", "A currency has been deleted successfully.");

    f.detailFailure =
        QT_TRANSLATE_NOOP("YVSysCmnCurrencyDetail", "Failed to get the currency's detail info.");
    // The memo stays editable in the detail, as it always has; nothing typed there is sent.
    f.detailFields = {
        YVQFieldSpec::line("cryCd", QT_TRANSLATE_NOOP("YVSysCmnCurrencyDetail", "Currency Code")).at(0, 0),
        YVQFieldSpec::line("cryName", QT_TRANSLATE_NOOP("YVSysCmnCurrencyDetail", "Currency Name")).at(0, 2),
        YVQFieldSpec::line("cryNameEn", QT_TRANSLATE_NOOP("YVSysCmnCurrencyDetail", "Currency NameEn"))
            .at(1, 0),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysCmnCurrencyDetail", "Currency Memo"))
            .at(2, 0)
            .span(3)
            .leftEditable()};

    f.addTitle = QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "Add Cmn Currency");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "Edit Cmn Currency");
    f.added = QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "A currency has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "A currency has been edited successfully.");
    // The code's pattern accepts zero to six characters because a half-typed code has to be
    // allowed: "US" matches it. The lower bound therefore comes only from the exact length check
    // below.
    f.inputs = {
        YVQFieldSpec::line("cryCd", QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "Currency Code"))
            .at(0, 0)
            .required()
            .bytes(6)
            .matching("^.{0,6}$")
            .tip(QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "Please input Code of the Currency."))
            .keyInput(),
        YVQFieldSpec::line("cryName", QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "Currency Name"))
            .at(0, 2)
            .required()
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "Please input name of the Currency.")),
        YVQFieldSpec::line("cryNameEn", QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "Currency NameEn"))
            .at(1, 0)
            .bytes(100)
            .matching("^.{0,100}$")
            .tip(QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "Please input english name of the Currency.")),
        YVQFieldSpec::memo("memo", QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "Memo"))
            .at(2, 0)
            .span(3)
            .tip(QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "Please input memo of the Currency."))};
    // The code check stands before the name check, in the order of the inputs. English name and
    // memo have no check here, so neither is demanded.
    f.checks = {
        YVQCheckSpec::exactLength(
            "cryCd", 6,
            QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "Please update a currency code set 6 characters."))
            .detailed(QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd",
                                        "A currency code can't be null,length is 6 characters.")),
        YVQCheckSpec::notEmpty("cryName",
                               QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "Please input name of the currency."))
            .detailed(QT_TRANSLATE_NOOP(
                "YVSysCmnCurrencyAdd", " A currency name can't be null, length limited in 100 characters."))};
    // After an add the list goes back to its first row; the saved box is a one-line box; a reset
    // leaves the focus where it was.
    f.options = YVQRecordFamily::AddReselectsFirstRow | YVQRecordFamily::SavedBoxOneLine |
                YVQRecordFamily::DetailFailureOneLine | YVQRecordFamily::NoResetFocus;
    return f;
}

namespace {

// Takes the function's address, not a finished description, and the three classes as template
// arguments. Nothing refers to this constant by name; it is there for what its constructor does
// during static initialisation.
const YVSysFamilyJoin<YVSysCmnCurrencyList, YVSysCmnCurrencyDetail, YVSysCmnCurrencyAdd>
    joinCurrencies(&YVSysCurrencyCombine::currencyFamily);

} // namespace
