#ifndef YVSYSCMNUNITCOMBINE_H
#define YVSYSCMNUNITCOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"

// The units node of the settings window: units of measure (numbered by the server), each of one
// unit type, listed over the selected one's detail, with a dialog that adds one or edits the
// selected one. Its description is unitFamily().
class YVSysCmnUnitCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysCmnUnitCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily unitFamily();
    // The dialog's: it loads and saves the unit's own fields.
    static YVQRecordFamily unitDialogFamily();
};

class YVSysCmnUnitList : public YVSysListBase
{
    Q_OBJECT
public:
    YVSysCmnUnitList(const QString &name, YVQAppWinBase *owner, QWidget *parent)
        : YVSysListBase(staticMetaObject, name, owner, parent, YVSysCmnUnitCombine::unitFamily())
    {}
};

class YVSysCmnUnitDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysCmnUnitDetail(YVQAppWinBase *owner, QWidget *parent);
};

// The unit type is picked with a pick field that asks the server through the settings window, so
// the dialog waits for no lookup. A save needs the type's code, not its shown name: a unit whose
// type name is still on its way, or cannot be found, saves with the type it has.
//
// A unit ticked as its own standard (the first of a kind) counts 1 of itself: its Std No is its own
// number and its exchange 1, neither typed. A new unit has no number yet: the add asks the server
// to give it its own ("TDto.ownStandard"); an edited one shows its number.
class YVSysCmnUnitAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    static const QString kOwnStandard;

    YVSysCmnUnitAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key);
    bool ownStandard() const;

signals:
    void unitUpdatedSignal(QString key, int mode);

protected:
    void exchangeData(bool toRecord) override;
    QMap<QString, QString> saveParams() const override;

private:
    void followOwnStandard();
};

#endif
