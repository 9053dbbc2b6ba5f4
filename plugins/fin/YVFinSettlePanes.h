#ifndef YVFINSETTLEPANES_H
#define YVFINSETTLEPANES_H

#include "YVQRecordDetailPane.h"
#include "YVQRecordDialog.h"
#include "YVQRecordListPane.h"
#include "fin_names.h"

// The panes and dialogs of "Fin. Fin Settle": a ship's account settlements, each over a period,
// with one line per budget item.

// The picked ship's settlements. "Settle Init" enters the ship's first settlement, only while the
// ship has none; "Settle" has the server settle the ship up to a date.
class YVFinSettleList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVFinSettleList)
public:
    YVFinSettleList(YVQAppWinBase *owner, QWidget *parent);

    static YVQRecordFamily listFamily();
};

// The settlement's header: ship, period, date settled, sum in yuan and in wan yuan, who settled.
class YVFinSettleDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVFinSettleDetail(YVQAppWinBase *owner, QWidget *parent);

    static YVQRecordFamily detailFamily();

protected:
    void fillFields(const YVQDtoObject &record) override;
};

// The settlement's lines, one per budget item with its five amounts; a line is edited in
// YVFinSettleDetailAdd.
class YVFinSettleDetailList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVFinSettleDetailList)
public:
    YVFinSettleDetailList(YVQAppWinBase *owner, QWidget *parent);

    static YVQRecordFamily listFamily();
};

// One settlement line: its five amounts edited under the line's own currency, which is shown and
// not changed here (a currency the list does not know stays the line's). No amount may be left
// empty.
class YVFinSettleDetailAdd : public YVQRecordDialog
{
    Q_OBJECT
public:
    YVFinSettleDetailAdd(YVQAppWinBase *owner, const QString &sadNo, const QString &stdName);

    static YVQRecordFamily dialogFamily();

protected:
    void exchangeData(bool toRecord) override;

signals:
    // After a save: the line's key and 0 after an add, 1 after an edit.
    void settleDetailUpdatedSignal(QString key, int mode);
};

// A ship's first settlement: its period, the date settled, the sum (with its count in wan yuan)
// and a remark.
class YVFinSettleInitAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVFinSettleInitAdd)
public:
    explicit YVFinSettleInitAdd(YVQAppWinBase *owner);

    static YVQRecordFamily dialogFamily();
};

// The settlement run: the date the ship is settled up to ("Under Date", not after today); parts
// and materials are valued at their new price.
class YVFinSettlementSetting : public YVQRecordDialog
{
    Q_OBJECT
public:
    explicit YVFinSettlementSetting(YVQAppWinBase *owner);

    static YVQRecordFamily dialogFamily();

protected:
    QMap<QString, QString> saveParams() const override;

signals:
    // After a save.
    void finSettlementSettingCommandSignal();
};

#endif
