#ifndef YVSYSCMNCURRENCYADD_H
#define YVSYSCMNCURRENCYADD_H

#include "YVSysDialogBase.h"

// Adds a currency (mode 0) or edits the currency with the given code (mode 1). A currency code
// has exactly six characters.
class YVSysCmnCurrencyAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysCmnCurrencyAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key);

signals:
    void CmnCurrencyUpdateSignal(QString key, int mode);

public slots:
    void printCmnCurrency();

protected:
    YVQDtoObject *createRecord() const override;
    QString addedKey() const override;
    void showSaved(const QString &text) override;
    QWidget *resetFocus() const override;
};

#endif
