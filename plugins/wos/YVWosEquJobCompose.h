#ifndef YVWOSEQUJOBCOMPOSE_H
#define YVWOSEQUJOBCOMPOSE_H

#include "YVQWidget.h"

#include <memory>

class YVQAppMainWin;
class YVWosBorrow;

// The equipment under the chosen code node beside the maintenance jobs of the chosen equipment,
// both lent by the equipment plug-in; it passes their selections on under its own signals.
class YVWosEquJobCompose : public YVQWidget
{
    Q_OBJECT
public:
    YVWosEquJobCompose(YVQAppMainWin *owner, QWidget *parent);
    ~YVWosEquJobCompose() override;

signals:
    void sendParamInfo(QString stdNo, QString queryType, QString stdCode);
    void sendShipID(QString shipNo);
    void sendJobID(QString jobNo);
    void sendEquID(QString compNo);

public slots:
    void changeByStdID(QString stdNo, QString queryType, QString stdCode);
    void getShipID(QString shipNo);
    void getJobID(QString jobNo);
    void getEquID(QString compNo);

private:
    std::unique_ptr<YVWosBorrow> m_equList;
    std::unique_ptr<YVWosBorrow> m_jobList;
};

#endif
