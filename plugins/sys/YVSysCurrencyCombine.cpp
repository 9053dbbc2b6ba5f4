#include "YVSysCurrencyCombine.h"

#include "YVSysCmnCurrencyDetail.h"
#include "YVSysCmnCurrencyList.h"

YVSysCurrencyCombine::YVSysCurrencyCombine(YVQAppWinBase *owner, QWidget *parent)
    : YVSysCombineSettingsBase(QStringLiteral("currency"), owner, parent)
{
    assemble(new YVSysCmnCurrencyList(QStringLiteral("currency"), owner, this),
             new YVSysCmnCurrencyDetail(owner, this));
}
