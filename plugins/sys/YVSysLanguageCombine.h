#ifndef YVSYSLANGUAGECOMBINE_H
#define YVSYSLANGUAGECOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

// The languages node of the settings window: languages by a six-character code, each of a
// country picked from the country dictionary; the detail shows the country's names the server
// joins to the language.
class YVSysLanguageCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysLanguageCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily languageFamily();
    // The detail reads the language with its country's names.
    static YVQRecordFamily languageDetailFamily();
};

class YVSysCmnLanguageList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysCmnLanguageList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent, YVSysLanguageCombine::languageFamily())
    {}
};

class YVSysCmnLanguageDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysCmnLanguageDetail(YVQAppWinBase *owner, QWidget *parent)
        : YVSysDetailBase(staticMetaObject, owner, parent, YVSysLanguageCombine::languageDetailFamily())
    {}
};

class YVSysCmnLanguageAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysCmnLanguageAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key)
        : YVSysDialogBase(staticMetaObject, owner, parent, mode, key, YVSysLanguageCombine::languageFamily())
    {
        connect(this, &YVQRecordDialog::updatedSignal, this, &YVSysCmnLanguageAdd::languageUpdatedSignal);
    }

signals:
    void languageUpdatedSignal(QString key, int mode);

public slots:
    void printLanguage() {}
};

#endif
