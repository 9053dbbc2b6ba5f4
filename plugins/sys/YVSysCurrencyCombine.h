#ifndef YVSYSCURRENCYCOMBINE_H
#define YVSYSCURRENCYCOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

// The currencies node of the settings window: the company's currencies (code, name, English name,
// memo; the code has exactly six characters), listed over the selected one's detail, with a
// dialog that adds one or edits the selected one. Everything but the names is the family's
// description, currencyFamily().
class YVSysCurrencyCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysCurrencyCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily currencyFamily();
};

class YVSysCmnCurrencyList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysCmnCurrencyList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent, YVSysCurrencyCombine::currencyFamily())
    {}
};

class YVSysCmnCurrencyDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysCmnCurrencyDetail(YVQAppWinBase *owner, QWidget *parent)
        : YVSysDetailBase(staticMetaObject, owner, parent, YVSysCurrencyCombine::currencyFamily())
    {}
};

class YVSysCmnCurrencyAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysCmnCurrencyAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key)
        : YVSysDialogBase(staticMetaObject, owner, parent, mode, key, YVSysCurrencyCombine::currencyFamily())
    {
        connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysCmnCurrencyAdd::CmnCurrencyUpdateSignal);
    }

signals:
    void CmnCurrencyUpdateSignal(QString key, int mode);

public slots:
    void printCmnCurrency() {}
};

#endif
