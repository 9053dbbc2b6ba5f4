/*
 * Declares the node for certificate statuses and the list, detail and dialog classes that it is
 * made of. The three add almost no behaviour: they pass their own meta object and a fresh
 * crtStatusFamily() to a base class, which does the work from that description.
 */
#ifndef YVSYSDICTCRTSTATUSCOMBINE_H
#define YVSYSDICTCRTSTATUSCOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

#include <QVariant>

// The certificate statuses node of the settings window: the statuses a ship certificate can have
// (name, memo), listed over the selected one's detail. The server numbers new statuses.
class YVSysDictCrtStatusCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysDictCrtStatusCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily crtStatusFamily();
};

class YVSysDictCrtStatusList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysDictCrtStatusList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent, YVSysDictCrtStatusCombine::crtStatusFamily())
    {}
};

class YVSysDictCrtStatusDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysDictCrtStatusDetail(YVQAppWinBase *owner, QWidget *parent)
        : YVSysDetailBase(staticMetaObject, owner, parent, YVSysDictCrtStatusCombine::crtStatusFamily())
    {}
};

class YVSysDictCrtStatusAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    // The staticMetaObject named here is this class's own, not the base's, and being static it can
    // be used before the object is built. The key may be any variant that converts to text: a
    // number 12 becomes "12", an invalid variant an empty string.
    YVSysDictCrtStatusAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
        : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(),
                          YVSysDictCrtStatusCombine::crtStatusFamily())
    {
        // Forwards the base dialog's signal under this class's own name, so listeners can connect
        // to either.
        connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysDictCrtStatusAdd::crtStatusUpdatedSignal);
    }

signals:
    void crtStatusUpdatedSignal(QString key, int mode);

public slots:
    void printCrtStatus() {}
};

#endif
