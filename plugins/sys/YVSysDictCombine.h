#ifndef YVSYSDICTCOMBINE_H
#define YVSYSDICTCOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

// The general dictionaries node of the settings window: the company's coded values (an identifier
// of six characters whose leading characters name its group, a name and a description), listed
// over the selected one's detail, with a dialog that adds one or edits the selected one. Other
// modules read one group through requests of their own. Its description is dictFamily().
class YVSysDictCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysDictCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily dictFamily();
};

class YVSysDictList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysDictList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent, YVSysDictCombine::dictFamily())
    {}
};

class YVSysDictDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysDictDetail(YVQAppWinBase *owner, QWidget *parent)
        : YVSysDetailBase(staticMetaObject, owner, parent, YVSysDictCombine::dictFamily())
    {}
};

class YVSysDictAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysDictAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
        : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(),
                          YVSysDictCombine::dictFamily())
    {
        connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysDictAdd::dictUpdatedSignal);
    }

signals:
    void dictUpdatedSignal(QString key, int mode);

public slots:
    void printDict() {}
};

#endif
