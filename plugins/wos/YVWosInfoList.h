#ifndef YVWOSINFOLIST_H
#define YVWOSINFOLIST_H

#include "YVQRecordListPane.h"

#include "wos_names.h"
#include <QList>
#include <QVariantMap>

class YVWosCommandSelect;

// The work orders of one ship under the command strip that chooses ship and period: open ones
// (openMode true, management) or closed ones (trace). Rows take the colour of their status; the
// current row is announced with its status, department and archive flag, and its equipment.
class YVWosInfoList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVWosInfoList)
public:
    YVWosInfoList(YVQAppWinBase *owner, QWidget *parent, bool openMode, const QString &shipNo = QString());
    static YVQRecordFamily family(bool openMode);

    YVWosCommandSelect *commandSelect() const;
    bool isOpenMode() const;

signals:
    // The current work order with its status, department, code node and archive flag; the kit's
    // one-value signal of the same name (the number alone) is YVQRecordListPane's.
    void selectedItemChangedSignal(QString woNo, QString woStatusCd, QString woDept, QString stdName,
                                   QString woIsarchive);
    void selectedItemChangedEquSignal(QString compNo);
    void selectedItemChangedShipSignal(QString shipNo);
    // The loaded work orders (open view only; an empty list in the closed view).
    void selectedItemToCalendarSignal(QList<QVariantMap> workOrders, bool open);

public slots:
    // A search from the command strip: woNo (with mode) is selected again once the list has it.
    void changeByKey(QString woNo, int mode, QString range, QString date, QString shipNo, QString optType);
    // Colours the rows by their status and hands the open work orders to the calendar.
    void changeColor(QAbstractItemModel *model);

protected:
    bool readyToLoad() const override;
    QMap<QString, QString> listParams() const override;
    void updateModel(YVQDtoModel *model) override;

private:
    void announce(const QVariantMap &row);

    bool m_open;
    QString m_range;
    QString m_date;
    QString m_shipNo;
    QString m_optType;
    YVWosCommandSelect *m_command = nullptr;
};

#endif
