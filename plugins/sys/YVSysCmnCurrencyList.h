#ifndef YVSYSCMNCURRENCYLIST_H
#define YVSYSCMNCURRENCYLIST_H

#include "YVSysListBase.h"

// The company's currencies: code, name and English name, with add, edit, delete and refresh.
class YVSysCmnCurrencyList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysCmnCurrencyList(const QString &name, YVQAppWinBase *owner, YVQWidget *parent);

protected:
    YVQDtoObject *createPrototype() const override;
    YVSysDialogBase *createDialog(int mode, const QString &key) override;
    QStringList toolbarLayout() const override;
};

#endif
