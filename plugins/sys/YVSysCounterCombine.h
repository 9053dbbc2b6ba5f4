#ifndef YVSYSCOUNTERCOMBINE_H
#define YVSYSCOUNTERCOMBINE_H

#include "YVSysCombineSettingsBase.h"
#include "YVSysDetailBase.h"
#include "YVSysDialogBase.h"
#include "YVSysListBase.h"
#include "sys_names.h"

class YVQShipSelect;

// The counter groups node of the settings window: the running-hour counters of one ship at a time,
// the ship chosen with the selector left of the list's toolbar, listed over the selected group's
// detail, with a dialog that adds a group to that ship or edits the selected one. Its description
// is counterFamily().
class YVSysCounterCombine : public YVSysCombineSettingsBase
{
    Q_OBJECT
public:
    YVSysCounterCombine(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily counterFamily();
};

// Lists the groups of the ship its selector shows; without a ship it stays empty, and Refresh and
// Add ask for one. A new group goes to this list's ship, whatever ship other windows chose since.
class YVSysCounterList : public YVSysListBase
{
    Q_OBJECT
    YV_NAMES(YVSysCounterList)
public:
    YVSysCounterList(const QString &name, YVQAppWinBase *owner, QWidget *parent);

    QString shipNo() const;
    YVQShipSelect *shipSelect() const;

private:
    void askForShip(const char *detail);

    QString m_shipNo;
    YVQShipSelect *m_shipSelect = nullptr;
};

class YVSysCounterDetail : public YVSysDetailBase
{
    Q_OBJECT
public:
    YVSysCounterDetail(YVQAppWinBase *owner, QWidget *parent);
};

class YVSysCounterAdd : public YVSysDialogBase
{
    Q_OBJECT
public:
    // shipNo: the ship a new group is added to (the list's); an edit keeps the group's own ship.
    YVSysCounterAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QVariant &key,
                    const QString &shipNo = QString());

signals:
    void counterUpdatedSignal(QString key, int mode);

public slots:
    void printCounter() {}
};

#endif
