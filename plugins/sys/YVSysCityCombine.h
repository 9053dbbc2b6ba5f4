#ifndef YVSYSCITYCOMBINE_H
#define YVSYSCITYCOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

// The cities node of the settings window: cities numbered by the server, each in a country picked
// from the country dictionary; the detail shows the country's names the server joins to the city.
class YVSysCityCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysCityCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily cityFamily();
    // The detail reads the city with its country's names.
    static YVQRecordFamily cityDetailFamily();
    // The city picker of the port and vendor dialogs, asked through the settings window; the city
    // number behind the shown name.
    static YVQFieldPicker cityPicker(int columnWidth);
};

class YVSysCityList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysCityList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent, YVSysCityCombine::cityFamily())
    {}
};

class YVSysCmnCityDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysCmnCityDetail(YVQAppWinBase *owner, QWidget *parent)
        : YVSysDetailBase(staticMetaObject, owner, parent, YVSysCityCombine::cityDetailFamily())
    {}
};

class YVSysCmnCityAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysCmnCityAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key)
        : YVSysDialogBase(staticMetaObject, owner, parent, mode, key, YVSysCityCombine::cityFamily())
    {
        connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysCmnCityAdd::cityUpdatedSignal);
    }

signals:
    void cityUpdatedSignal(QString key, int mode);

public slots:
    void printCity() {}
};

#endif
