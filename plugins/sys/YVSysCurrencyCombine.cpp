#include "YVSysCurrencyCombine.h"

#include "CmnCurrency.h"

YVSysCurrencyCombine::YVSysCurrencyCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("currency"), owner, parent)
{
    assemble(new YVSysCmnCurrencyList(QStringLiteral("currency"), owner, this),
             new YVSysCmnCurrencyDetail(owner, this));
}

YVQRecordFamily YVSysCurrencyCombine::currencyFamily()
{
    YVQRecordFamily f;
    f.rightsPane = QStringLiteral("CURRENCY_LIST");
    f.record = [] {
        return new CmnCurrency;
    };
    f.keyProperty = QStringLiteral("cryCd");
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
        {QStringLiteral("cryCd"), QT_TRANSLATE_NOOP("YVSysCmnCurrencyDetail", "Currency Code"), 0, 0},
        {QStringLiteral("cryName"), QT_TRANSLATE_NOOP("YVSysCmnCurrencyDetail", "Currency Name"), 0, 2},
        {QStringLiteral("cryNameEn"), QT_TRANSLATE_NOOP("YVSysCmnCurrencyDetail", "Currency NameEn"), 1, 0},
        {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysCmnCurrencyDetail", "Currency Memo"), 2, 0, 3,
         YVQFieldSpec::Memo}};
    f.detailFields.last().editable = true;

    f.addTitle = QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "Add Cmn Currency");
    f.editTitle = QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "Edit Cmn Currency");
    f.added = QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "A currency has been added successfully.");
    f.edited = QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "A currency has been edited successfully.");
    f.inputs = {{QStringLiteral("cryCd"), QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "Currency Code"), 0, 0, 1,
                 YVQFieldSpec::Line, true, 6, QStringLiteral("^.{0,6}$"),
                 QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "Please input Code of the Currency."), true},
                {QStringLiteral("cryName"), QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "Currency Name"), 0, 2,
                 1, YVQFieldSpec::Line, true, 100, QStringLiteral("^.{0,100}$"),
                 QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "Please input name of the Currency.")},
                {QStringLiteral("cryNameEn"), QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "Currency NameEn"), 1,
                 0, 1, YVQFieldSpec::Line, false, 100, QStringLiteral("^.{0,100}$"),
                 QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "Please input english name of the Currency.")},
                {QStringLiteral("memo"), QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "Memo"), 2, 0, 3,
                 YVQFieldSpec::Memo, false, 0, QString(),
                 QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "Please input memo of the Currency.")}};
    f.checks = {
        {QStringLiteral("cryCd"), YVQCheckSpec::ExactLength, 6, QString(),
         QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "Please update a currency code set 6 characters."),
         QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "A currency code can't be null,length is 6 characters.")},
        {QStringLiteral("cryName"), YVQCheckSpec::NotEmpty, 0, QString(),
         QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd", "Please input name of the currency."),
         QT_TRANSLATE_NOOP("YVSysCmnCurrencyAdd",
                           " A currency name can't be null, length limited in 100 characters.")}};
    // After an add the list goes back to its first row; the saved box is a one-line box; a reset
    // leaves the focus where it was.
    f.options = YVQRecordFamily::AddReselectsFirstRow | YVQRecordFamily::SavedBoxOneLine |
                YVQRecordFamily::DetailFailureOneLine | YVQRecordFamily::NoResetFocus;
    return f;
}
