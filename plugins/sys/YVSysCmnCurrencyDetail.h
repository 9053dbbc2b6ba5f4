#ifndef YVSYSCMNCURRENCYDETAIL_H
#define YVSYSCMNCURRENCYDETAIL_H

#include "YVSysDetailBase.h"

// The selected currency: code, name, English name and memo.
class YVSysCmnCurrencyDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysCmnCurrencyDetail(YVQAppWinBase *owner, QWidget *parent);

protected:
    YVQDtoObject *createRecord() const override;
    void showFailure(const QString &text, const QString &detail) override;
};

#endif
