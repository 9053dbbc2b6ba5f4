#ifndef YVEQUINFODETAIL_H
#define YVEQUINFODETAIL_H

#include "YVQRecordDetailPane.h"

class QLabel;

// The read-only card of one equipment record (20 values), fetched by the equipment number the
// list hands over; the counter values carry their unit when they have a value.
class YVEquInfoDetail : public YVQRecordDetailPane
{
    Q_OBJECT
public:
    YVEquInfoDetail(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily detailFamily();

public slots:
    void changeByKey(QString key) override;

protected:
    void fillFields(const YVQDtoObject &record) override;
    void showFailure() override;

private:
    void showUnits();

    QLabel *m_currentUnit = nullptr;
    QLabel *m_sumUnit = nullptr;
};

#endif
