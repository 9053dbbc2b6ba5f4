#ifndef YVSYSVENDORCOMBINE_H
#define YVSYSVENDORCOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

// The vendors node of the settings window: the suppliers of the session's company, numbered by
// the server, each in a city and of a vendor type picked from their dictionaries.
class YVSysVendorCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysVendorCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily vendorFamily();
    // The dialog reads and writes the vendor without the joined city names.
    static YVQRecordFamily vendorDialogFamily();
    // The company of the session, whose vendors the node shows.
    static QString companyNo();
};

class YVSysVendorList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysVendorList(const QString &name, YVQAppWinBase *owner, QWidget *parent);
};

class YVSysCmnVendorDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysCmnVendorDetail(YVQAppWinBase *owner, QWidget *parent)
        : YVSysDetailBase(staticMetaObject, owner, parent, YVSysVendorCombine::vendorFamily())
    {}
};

class YVSysCmnVendorAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    // Its context names the session's company, whose vendor a new one becomes.
    YVSysCmnVendorAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key)
        : YVSysDialogBase(staticMetaObject, owner, parent, mode, key,
                          YVSysVendorCombine::vendorDialogFamily(),
                          {{QStringLiteral("companyNo"), YVSysVendorCombine::companyNo()}})
    {
        connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysCmnVendorAdd::vendorUpdatedSignal);
    }

signals:
    void vendorUpdatedSignal(QString key, int mode);

public slots:
    void printVendor() {}
};

#endif
