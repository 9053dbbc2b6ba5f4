#ifndef YVWOSHISTORYGROUP_H
#define YVWOSHISTORYGROUP_H

#include "YVQWidget.h"

#include <memory>

class YVQAppMainWin;
class YVWosBorrow;
class YVWosHistoryInfoList;

// The equipment under the chosen code node (lent by the equipment plug-in) beside the work-order
// history of the chosen equipment; it passes the selections on under its own signals.
class YVWosHistoryGroup : public YVQWidget
{
    Q_OBJECT
public:
    YVWosHistoryGroup(YVQAppMainWin *owner, QWidget *parent);
    ~YVWosHistoryGroup() override;

    YVWosHistoryInfoList *historyList() const;
    QWidget *equipmentList() const;

signals:
    void sendParamInfo(QString stdNo, QString queryType, QString stdCode);
    void sendShipID(QString shipNo);
    void sendWosID(QString woNo);
    void sendEquID(QString compNo);

public slots:
    void changeByStdID(QString stdNo, QString queryType, QString stdCode);
    void getShipID(QString shipNo);
    void getWosID(QString woNo);
    void getEquID(QString compNo);

private:
    std::unique_ptr<YVWosBorrow> m_equList;
    YVWosHistoryInfoList *m_history = nullptr;
};

#endif
