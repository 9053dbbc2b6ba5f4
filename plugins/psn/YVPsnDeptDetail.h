#ifndef YVPSNDEPTDETAIL_H
#define YVPSNDEPTDETAIL_H

#include "YVQWidget.h"
#include <QMap>

class YVQAppWinBase;
class YVQRecordDetailPane;

// The lower right of the organisation window: the detail pane of the unit chosen in the unit list,
// by its kind (company department, fleet, ship, ship department); a company or no unit shows none.
class YVPsnDeptDetail : public YVQWidget
{
    Q_OBJECT
public:
    YVPsnDeptDetail(YVQAppWinBase *owner, QWidget *parent);

    // The pane shown now; null when none is.
    YVQRecordDetailPane *shown() const;

public slots:
    // The unit's own record number and its organisation type code.
    void showUnit(QString orgEntityNo, QString orgTypeCd);

private:
    QMap<QString, YVQRecordDetailPane *> m_panes;
};

#endif
