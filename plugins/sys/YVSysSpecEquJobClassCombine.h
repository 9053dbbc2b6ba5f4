#ifndef YVSYSSPECEQUJOBCLASSCOMBINE_H
#define YVSYSSPECEQUJOBCLASSCOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

#include <QVariantList>

class YVQDtoModel;

// The job classes node of the settings window: the classes planned-maintenance jobs fall into. A
// class is a one-character code with a name and two intervals (time and date), each a cycle with
// its unit and a tolerance forward and backward in a unit of their own. Time units are those of
// the unit type "100007", date units those of "100006". Its description is jobClassFamily().
class YVSysSpecEquJobClassCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysSpecEquJobClassCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily jobClassFamily();
};

class YVSysSpecEquJobClassList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysSpecEquJobClassList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent, YVSysSpecEquJobClassCombine::jobClassFamily())
    {}
};

// Reads the info record, which carries the names of the four units.
class YVSysSpecEquJobClassDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysSpecEquJobClassDetail(YVQAppWinBase *owner, QWidget *parent);
};

// The four unit boxes are filled from one unit request before the dialog becomes ready (and, when
// editing, before the class is asked for). A box offers the units whose type is exactly its own;
// a stored unit outside that set is offered too, so an edit shows it and saves it unchanged.
class YVSysSpecEquJobClassAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    static const char *const TimeUnitType;
    static const char *const DateUnitType;

    YVSysSpecEquJobClassAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key);

signals:
    void equJobClassUpdatedSignal(QString key, int mode);
};

#endif
