/*
 * Shows one currency in the general detail pane. The constructor names the request, the key
 * property and the reply list and adds the fields before the base class sets up the pane; the
 * overrides supply the record type and the failure message.
 */
#include "YVSysCmnCurrencyDetail.h"

#include "YVQMessageBox.h"

#include "CmnCurrency.h"

YVSysCmnCurrencyDetail::YVSysCmnCurrencyDetail(YVQAppWinBase *owner, QWidget *parent)
    : YVSysDetailBase(owner, parent)
{
    setRequest(QStringLiteral("YVSysCmnCurrencyDetail_GetCurrencyDetail"), QStringLiteral("cryCd"),
               QStringLiteral("cmnCurrencyList"));
    setFailureText(tr("Failed to get the currency's detail info."));
    addLineField(QStringLiteral("cryCd"), tr("Currency Code"), 0, 0);
    addLineField(QStringLiteral("cryName"), tr("Currency Name"), 0, 2);
    addLineField(QStringLiteral("cryNameEn"), tr("Currency NameEn"), 1, 0);
    // The memo stays editable here, as it always has; nothing typed in the detail is sent.
    addMemoField(QStringLiteral("memo"), tr("Currency Memo"), 2, 0, 3, false);
    setUpDetail();
}

YVQDtoObject *YVSysCmnCurrencyDetail::createRecord() const
{
    return new CmnCurrency;
}

// The second argument, the failure's detail, is left out of the box.
void YVSysCmnCurrencyDetail::showFailure(const QString &text, const QString &)
{
    YVQMessageBox::warning(this, tr("Warning"), text, QMessageBox::Ok);
}
