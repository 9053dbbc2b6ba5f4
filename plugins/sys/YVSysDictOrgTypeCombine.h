#ifndef YVSYSDICTORGTYPECOMBINE_H
#define YVSYSDICTORGTYPECOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

// The organisation types node of the settings window: the six-character codes organisation
// records carry, listed alone (the list shows every field, so there is no detail), with a dialog
// that adds one or edits the selected one. Its description is orgTypeFamily().
class YVSysDictOrgTypeCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysDictOrgTypeCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily orgTypeFamily();
};

class YVSysDictOrgTypeList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysDictOrgTypeList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent, YVSysDictOrgTypeCombine::orgTypeFamily())
    {}
};

class YVSysDictOrgTypeAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysDictOrgTypeAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
        : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(),
                          YVSysDictOrgTypeCombine::orgTypeFamily())
    {
        connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysDictOrgTypeAdd::updateOrgTypeListSignal);
    }

signals:
    void updateOrgTypeListSignal(QString key, int mode);

public slots:
    void printWin() {}
};

#endif
