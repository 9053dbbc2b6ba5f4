#ifndef YVSYSPSNCERTTYPE_H
#define YVSYSPSNCERTTYPE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

// The crew certificate types node of the settings window: the kinds of certificate a crew member
// can hold (code of six characters, names, awarding organisation, alarm period with its unit),
// listed over the selected one's detail. The server numbers new types (certTypeNo). The dialog
// offers the frequency units of the certificates module.
class YVSysPsnCertType : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysPsnCertType(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily certTypeFamily();
};

class YVSysPsnCertTypeList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysPsnCertTypeList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent, YVSysPsnCertType::certTypeFamily())
    {}
};

class YVSysPsnCertTypeDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysPsnCertTypeDetail(YVQAppWinBase *owner, QWidget *parent)
        : YVSysDetailBase(staticMetaObject, owner, parent, YVSysPsnCertType::certTypeFamily())
    {}
};

// The unit combo offers the frequency units less a few that new types must not use; a type
// stored with one of those keeps it (it is put back for that dialog), so an edit never loses it.
class YVSysPsnCertTypeAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    YVSysPsnCertTypeAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key);

    static QString unitTypeCd() { return QStringLiteral("100003"); }
    static QStringList withheldUnits();
    static QString defaultUnit() { return QStringLiteral("100305"); }

signals:
    void psnCertTypeUpdatedSignal(QString key, int mode);
};

#endif
