#ifndef YVSYSCOUNTRYCOMBINE_H
#define YVSYSCOUNTRYCOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

// The countries node of the settings window: the country dictionary (six-character code, names,
// full and short names in both languages, memo) that cities, languages and certificates refer to,
// listed over the selected one's detail, with a dialog that adds one or edits the selected one.
class YVSysCountryCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysCountryCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily countryFamily();
    // The country picker of the city and language dialogs: the certificates module's country list,
    // asked through the settings window; the country code behind the shown name.
    static YVQFieldPicker countryPicker(int columnWidth);
};

class YVSysCountryList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysCountryList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent, YVSysCountryCombine::countryFamily())
    {}
};

class YVSysCmnCountryDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysCmnCountryDetail(YVQAppWinBase *owner, QWidget *parent)
        : YVSysDetailBase(staticMetaObject, owner, parent, YVSysCountryCombine::countryFamily())
    {}
};

class YVSysCmnCountryAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysCmnCountryAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key)
        : YVSysDialogBase(staticMetaObject, owner, parent, mode, key, YVSysCountryCombine::countryFamily())
    {
        connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysCmnCountryAdd::countryUpdatedSignal);
    }

signals:
    void countryUpdatedSignal(QString key, int mode);

public slots:
    void printCountry() {}
};

#endif
