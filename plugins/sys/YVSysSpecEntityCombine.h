#ifndef YVSYSSPECENTITYCOMBINE_H
#define YVSYSSPECENTITYCOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

// The warehouse entities node of the settings window: the company's stores (real number, name,
// stock entity type, memo; numbered by the server), listed over the selected one's detail, with a
// dialog that adds one or edits the selected one. Its description is entityFamily().
class YVSysSpecEntityCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysSpecEntityCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily entityFamily();
};

class YVSysSpecWhsEntityList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysSpecWhsEntityList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent, YVSysSpecEntityCombine::entityFamily())
    {}
};

class YVSysSpecWhsEntityDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysSpecWhsEntityDetail(YVQAppWinBase *owner, QWidget *parent)
        : YVSysDetailBase(staticMetaObject, owner, parent, YVSysSpecEntityCombine::entityFamily())
    {}
};

class YVSysSpecWhsEntityAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysSpecWhsEntityAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
        : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(),
                          YVSysSpecEntityCombine::entityFamily())
    {
        connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysSpecWhsEntityAdd::listUpdatedSignal);
    }

signals:
    void listUpdatedSignal(QString key, int mode);

public slots:
    void printWin() {}
};

#endif
