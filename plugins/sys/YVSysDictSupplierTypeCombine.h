#ifndef YVSYSDICTSUPPLIERTYPECOMBINE_H
#define YVSYSDICTSUPPLIERTYPECOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

// The vendor types node of the settings window: the kinds of supplier a vendor record names by
// its six-character code, listed over the selected one's detail, with a dialog that adds one or
// edits the selected one. Its description is vendorTypeFamily().
class YVSysDictSupplierTypeCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysDictSupplierTypeCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily vendorTypeFamily();
};

class YVSysDictCmnSupplierTypeList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysDictCmnSupplierTypeList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent,
                        YVSysDictSupplierTypeCombine::vendorTypeFamily())
    {}
};

class YVSysDictCmnSupplierTypeDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysDictCmnSupplierTypeDetail(YVQAppWinBase *owner, QWidget *parent)
        : YVSysDetailBase(staticMetaObject, owner, parent, YVSysDictSupplierTypeCombine::vendorTypeFamily())
    {}
};

class YVSysDictCmnSupplierTypeAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysDictCmnSupplierTypeAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key)
        : YVSysDialogBase(staticMetaObject, owner, parent, mode, key.toString(),
                          YVSysDictSupplierTypeCombine::vendorTypeFamily())
    {
        connect(this, &YVQRecordDialog::updatedSignal, this,
                &YVSysDictCmnSupplierTypeAdd::vendorTypeUpdatedSignal);
    }

signals:
    void vendorTypeUpdatedSignal(QString key, int mode);
};

#endif
