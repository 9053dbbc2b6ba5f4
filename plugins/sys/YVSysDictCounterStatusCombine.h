#ifndef YVSYSDICTCOUNTERSTATUSCOMBINE_H
#define YVSYSDICTCOUNTERSTATUSCOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

// The counter statuses node of the settings window: the statuses of equipment counters by their
// six-character code, listed alone (every field is a column), with a dialog that adds one or edits
// the selected one. Its description is counterStatusFamily().
class YVSysDictCounterStatusCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysDictCounterStatusCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily counterStatusFamily();
};

class YVSysDictCounterStatusList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysDictCounterStatusList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent,
                        YVSysDictCounterStatusCombine::counterStatusFamily())
    {}
};

class YVSysDictCounterStatusAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysDictCounterStatusAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
        : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(),
                          YVSysDictCounterStatusCombine::counterStatusFamily())
    {
        connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysDictCounterStatusAdd::listUpdatedSignal);
    }

signals:
    void listUpdatedSignal(QString key, int mode);

public slots:
    void printWin() {}
};

#endif
