#ifndef YVSYSDICTEQUJOBTYPECOMBINE_H
#define YVSYSDICTEQUJOBTYPECOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

// The job types node of the settings window: the type codes of maintenance jobs (code of six
// characters, name, English name, memo), listed over the selected one's detail, with a dialog that
// adds one or edits the selected one. Its description is jobTypeFamily().
class YVSysDictEquJobTypeCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysDictEquJobTypeCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily jobTypeFamily();
};

class YVSysDictEquJobTypeList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysDictEquJobTypeList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent, YVSysDictEquJobTypeCombine::jobTypeFamily())
    {}
};

class YVSysDictEquJobTypeDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysDictEquJobTypeDetail(YVQAppWinBase *owner, QWidget *parent)
        : YVSysDetailBase(staticMetaObject, owner, parent, YVSysDictEquJobTypeCombine::jobTypeFamily())
    {}
};

class YVSysDictEquJobTypeAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysDictEquJobTypeAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
        : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(),
                          YVSysDictEquJobTypeCombine::jobTypeFamily())
    {
        connect(this, &YVQRecordDialog::updatedSignal, this,
                &YVSysDictEquJobTypeAdd::equJobTypeUpdatedSignal);
    }

signals:
    void equJobTypeUpdatedSignal(QString key, int mode);

public slots:
    void printEquJobType() {}
};

#endif
