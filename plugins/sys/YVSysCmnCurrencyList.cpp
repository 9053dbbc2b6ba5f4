/*
 * Sets up the general list for currencies. The constructor gives the requests, the texts and the
 * rights pane; the overrides describe the columns and the key, create the add or edit dialog and
 * order the toolbar. The key cryCd is also the key property of the dialog and the detail, so the
 * three must agree on it.
 */
#include "YVSysCmnCurrencyList.h"

#include "YVSysCmnCurrencyAdd.h"

#include "CmnCurrency.h"

YVSysCmnCurrencyList::YVSysCmnCurrencyList(const QString &name, YVQAppWinBase *owner, YVQWidget *parent)
    : YVSysListBase(name, owner, parent)
{
    // The server maps the currency delete under this name.
    setRequests(QStringLiteral("YVSysCmnCurrencyList_GetCurrencyList"),
                QStringLiteral("YVSysCmnCurrencyList_DeleteBpTypeInfo"), QStringLiteral("cmnCurrencyList"));
    Texts texts;
    texts.selectToEdit = tr("Please select a currency to edit.");
    texts.selectToDelete = tr("Please select a currency to delete.");
    texts.deleteQuestion = tr("Are you sure to delete a currency?");
    texts.deleted = tr("A currency has been deleted successfully.");
    setTexts(texts);
    setRightsPane(QStringLiteral("CURRENCY_LIST"));
    // Comes after the settings above, and in this constructor so that virtual calls reach the
    // overrides below.
    setUpList();
}

YVQDtoObject *YVSysCmnCurrencyList::createPrototype() const
{
    CmnCurrency *prototype = new CmnCurrency;
    prototype->setKeyProperty(QStringLiteral("cryCd"));
    prototype->setShowProperties(
        {QStringLiteral("cryCd"), QStringLiteral("cryName"), QStringLiteral("cryNameEn")});
    // Gives each of the three shown properties its translated heading.
    prototype->setPropertyAlias({{QStringLiteral("cryCd"), tr("Cry Code")},
                                 {QStringLiteral("cryName"), tr("Cry Name")},
                                 {QStringLiteral("cryNameEn"), tr("Cry English Name")}});
    prototype->setBindProperties({QStringLiteral("cryCd")});
    return prototype;
}

YVSysDialogBase *YVSysCmnCurrencyList::createDialog(int mode, const QString &key)
{
    // The owning window is both owner and parent, so the dialog is not made a child of this list.
    return new YVSysCmnCurrencyAdd(owningWindow(), owningWindow(), mode, key);
}

QStringList YVSysCmnCurrencyList::toolbarLayout() const
{
    return {QStringLiteral("YVQSYSACTION_ADD"), QStringLiteral("YVQSYSACTION_EDIT"), QLatin1String(Separator),
            QStringLiteral("YVQSYSACTION_DEL"), QStringLiteral("YVQSYSACTION_REFRESH")};
}
