#ifndef YVSYSCURRENCYCOMBINE_H
#define YVSYSCURRENCYCOMBINE_H

#include "YVSysCombineSettingsBase.h"

// The currencies node of the settings window: the currency list over the currency detail.
class YVSysCurrencyCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysCurrencyCombine(YVQAppWinBase *owner, QWidget *parent);
};

#endif
