#ifndef YVPSNDISEMBARKLIST_H
#define YVPSNDISEMBARKLIST_H

#include "YVQRecordListPane.h"
#include "psn_names.h"

// The crew of the chosen voyage who have signed on, with their real sign-on and planned sign-off;
// "Disembark" signs the chosen one off in the sign-off dialog. Those signed off stay listed, so
// the detail shows what their sign-off recorded.
class YVPsnDisembarkList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVPsnDisembarkList)
public:
    YVPsnDisembarkList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();

public slots:
    // "Disembark": the chosen person signs off in the sign-off dialog.
    void openAddWin() override;
};

#endif
