#ifndef YVPSNSHIPADD_H
#define YVPSNSHIPADD_H

#include "YVQRecordDialog.h"
#include "psn_names.h"

// Adds a ship under the company or a fleet, or edits its particulars: fifty-nine inputs in five
// boxes, the two technical ones unfolded by ">>". A new ship's code is proposed as "SHIP-", the
// parent node, "-" and the time; dates nobody gave stay empty; an edit keeps the ship's company.
class YVPsnShipAdd : public YVQRecordDialog
{
    Q_OBJECT
    YV_NAMES(YVPsnShipAdd)
public:
    // parentNo: the organisation node a new unit goes under (empty for an edit); key: the unit's own
    // record number (edit).
    YVPsnShipAdd(YVQAppWinBase *owner, QWidget *parent, int mode, const QString &key,
                 const QString &parentNo);

signals:
    // A save went through: the unit's number, 0 after an add, 1 after an edit.
    void shipInfoAddRefresh(QString shipNo, int mode);
};

#endif
