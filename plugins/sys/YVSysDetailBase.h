#ifndef YVSYSDETAILBASE_H
#define YVSYSDETAILBASE_H

#include "YVQRecordDetailPane.h"
#include "YVSysListBase.h"

// Base of the read-only detail panes of the settings window.
class YVSysDetailBase : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVSysDetailBase(const QMetaObject &texts, YVQAppWinBase *owner, QWidget *parent, YVQRecordFamily family)
        : YVQRecordDetailPane(texts, owner, parent, YVSysListBase::settingsFamily(std::move(family)))
    {}
};

#endif
