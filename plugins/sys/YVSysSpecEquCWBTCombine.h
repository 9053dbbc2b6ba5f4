#ifndef YVSYSSPECEQUCWBTCOMBINE_H
#define YVSYSSPECEQUCWBTCOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"
#include "sys_names.h"

// The CWBT codes node of the settings window: the equipment coding scheme (a code the server
// assigns, name, English name, sort text, validity, memo). The list offers Add, Edit and Refresh
// over the selected code's detail; after a save it selects the saved code again. Its description
// is cwbtFamily().
class YVSysSpecEquCWBTCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysSpecEquCWBTCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily cwbtFamily();
};

class YVSysEquCwbtList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysEquCwbtList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent, YVSysSpecEquCWBTCombine::cwbtFamily())
    {}
};

class YVSysSpecEquCWBTDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysSpecEquCWBTDetail(YVQAppWinBase *owner, QWidget *parent)
        : YVSysDetailBase(staticMetaObject, owner, parent, YVSysSpecEquCWBTCombine::cwbtFamily())
    {}
};

// Never shows the code: the server gives it on add, and an edit names the code it was opened with.
class YVSysSpecEquCWBTAdd : public YVSysDialogBase
{
    Q_OBJECT
    YV_NAMES(YVSysSpecEquCWBTAdd)
public:
    YVSysSpecEquCWBTAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key);

public slots:
    void printPms() {}
};

#endif
