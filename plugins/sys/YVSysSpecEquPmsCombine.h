#ifndef YVSYSSPECEQUPMSCOMBINE_H
#define YVSYSSPECEQUPMSCOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"
#include "sys_names.h"

// The planned-maintenance items node of the settings window: reusable maintenance tasks (code,
// names, work content, a work cycle with its unit, tolerances before and after with a unit of
// their own, sort key, validity, memo). The list offers Add, Edit and Refresh (items are never
// deleted here) over the selected item's detail. Its description is pmsFamily().
class YVSysSpecEquPmsCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysSpecEquPmsCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily pmsFamily();
};

// Its Get carries the fixed selector "queryType" = "0".
class YVSysEquPmsList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysEquPmsList(const QString &name, YVQAppWinBase *owner, QWidget *parent);
};

class YVSysSpecEquPmsDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysSpecEquPmsDetail(YVQAppWinBase *owner, QWidget *parent)
        : YVSysDetailBase(staticMetaObject, owner, parent, YVSysSpecEquPmsCombine::pmsFamily())
    {}
};

// The two unit boxes share the units of the types "100006" and "100007" (sent as one text of quoted
// codes, which the server reads code by code), borrowed from the
// equipment module's unit request; the dialog becomes ready once they are in (and, when editing,
// the item after them).
class YVSysSpecEquPmsAdd : public YVSysDialogBase
{
    Q_OBJECT
    YV_NAMES(YVSysSpecEquPmsAdd)
public:
    // The unit types the boxes offer, as the unit request takes them: plain codes, comma-separated.
    static const char *const UnitTypes;

    YVSysSpecEquPmsAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key);

public slots:
    void printPms() {}
};

#endif
