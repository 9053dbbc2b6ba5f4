#ifndef YVPSNABOARDLIST_H
#define YVPSNABOARDLIST_H

#include "YVQRecordListPane.h"
#include "psn_names.h"

// The crew assigned to the chosen voyage who are still to sign on; "Aboard" signs the chosen one
// on in the sign-on dialog.
class YVPsnAboardList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVPsnAboardList)
public:
    YVPsnAboardList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();

public slots:
    // "Aboard": the chosen person signs on in the sign-on dialog.
    void openAddWin() override;
};

#endif
