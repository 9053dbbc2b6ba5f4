/*
 * Declares the owners page with its list and its add/edit dialog. The page supplies the family,
 * and the other two pass it to their base classes, which do the work. The dialog adds only a
 * signal of its own that repeats the base's update signal.
 */
#ifndef YVSYSSPECCRTOWNERCOMBINE_H
#define YVSYSSPECCRTOWNERCOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

#include <QVariant>

// The certificate owners node of the settings window: who a certificate belongs to (a name),
// listed alone. The server numbers new owners (crtOwnerNo).
class YVSysSpecCrtOwnerCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysSpecCrtOwnerCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily crtOwnerFamily();
};

class YVSysSpecCrtOwnerList : public YVSysListBase
{
    Q_OBJECT
public:
    // The class hands over its own staticMetaObject because a virtual metaObject() call inside the
    // base constructor would not yet reach this class. Q_OBJECT must stay, or the name would mean
    // the base's.
    YVSysSpecCrtOwnerList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent, YVSysSpecCrtOwnerCombine::crtOwnerFamily())
    {}
};

class YVSysSpecCrtOwnerAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysSpecCrtOwnerAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
        : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(),
                          YVSysSpecCrtOwnerCombine::crtOwnerFamily())
    {
        connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysSpecCrtOwnerAdd::ownerUpdatedSignal);
    }

signals:
    void ownerUpdatedSignal(QString key, int mode);

public slots:
    void printOwner() {}
};

#endif
