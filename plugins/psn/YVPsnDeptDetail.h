#ifndef YVPSNDEPTDETAIL_H
#define YVPSNDEPTDETAIL_H

#include "YVPsnDeptList.h"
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
    // The unit's own record number and the pane that shows it (YVPSNDEPT_NO_DETAIL: none).
    void showUnit(QString orgEntityNo, YVPSNDEPT_DETAIL_KEY key);

private:
    QMap<YVPSNDEPT_DETAIL_KEY, YVQRecordDetailPane *> m_panes;
};

#endif
