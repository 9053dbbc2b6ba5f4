/*
 * Fills the general add-or-edit dialog for currencies: the constructor hands the base class the
 * request names, the texts, the inputs and the checks, then has it set itself up. The overrides
 * supply the record type and adjust what happens after a save and on a reset. Property names such
 * as cryCd tie the inputs, the checks and the record key together, so they must be spelled alike
 * throughout.
 */
#include "YVSysCmnCurrencyAdd.h"

#include "YVQMessageBox.h"

#include "CmnCurrency.h"

YVSysCmnCurrencyAdd::YVSysCmnCurrencyAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key)
    : YVSysDialogBase(owner, parent, mode, key)
{
    Requests requests;
    requests.keyProperty = QStringLiteral("cryCd");
    requests.getId = QStringLiteral("YVSysCmnCurrencyAdd_GetCurrencyInfo");
    requests.addId = QStringLiteral("YVSysCmnCurrencyAdd_AddCurrencyInfo");
    requests.editId = QStringLiteral("YVSysCmnCurrencyAdd_EditCurrencyInfo");
    requests.listKey = QStringLiteral("cmnCurrencyList");
    requests.recordKey = QStringLiteral("cmnCurrency");
    setRequests(requests);

    Texts texts;
    texts.addTitle = tr("Add Cmn Currency");
    texts.editTitle = tr("Edit Cmn Currency");
    texts.added = tr("A currency has been added successfully.");
    texts.edited = tr("A currency has been edited successfully.");
    setTexts(texts);

    // The pattern lets through 0 to 6 characters, while the code check further down asks for all
    // 6: "USD" passes the pattern and fails the check.
    addLineInput(QStringLiteral("cryCd"), tr("Currency Code"), true, 0, 0, 6, QStringLiteral("^.{0,6}$"),
                 tr("Please input Code of the Currency."));
    addLineInput(QStringLiteral("cryName"), tr("Currency Name"), true, 0, 2, 100,
                 QStringLiteral("^.{0,100}$"), tr("Please input name of the Currency."));
    addLineInput(QStringLiteral("cryNameEn"), tr("Currency NameEn"), false, 1, 0, 100,
                 QStringLiteral("^.{0,100}$"), tr("Please input english name of the Currency."));
    addMemoInput(QStringLiteral("memo"), tr("Memo"), 2, 0, 3, tr("Please input memo of the Currency."));

    setCodeCheck(QStringLiteral("cryCd"), 6, tr("Please update a currency code set 6 characters."),
                 tr("A currency code can't be null,length is 6 characters."));
    setNameCheck(QStringLiteral("cryName"), tr("Please input name of the currency."),
                 tr(" A currency name can't be null, length limited in 100 characters."));

    // Repeats the base class's signal under this class's own name, with the same key and mode.
    connect(this, &YVSysDialogBase::updatedSignal, this, &YVSysCmnCurrencyAdd::CmnCurrencyUpdateSignal);
    // Called here and not in the base constructor, where virtual calls would not yet reach the
    // overrides below.
    setUpDialog(400, 200);
}

YVQDtoObject *YVSysCmnCurrencyAdd::createRecord() const
{
    return new CmnCurrency;
}

// After an add the list goes back to its first row rather than to the new currency.
QString YVSysCmnCurrencyAdd::addedKey() const
{
    return key();
}

void YVSysCmnCurrencyAdd::showSaved(const QString &text)
{
    YVQMessageBox::information(this, tr("Information"), text, QMessageBox::Ok);
}

// A reset leaves the focus where it was.
QWidget *YVSysCmnCurrencyAdd::resetFocus() const
{
    return nullptr;
}

void YVSysCmnCurrencyAdd::printCmnCurrency() {}
