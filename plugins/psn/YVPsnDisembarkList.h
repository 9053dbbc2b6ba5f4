#ifndef YVPSNDISEMBARKLIST_H
#define YVPSNDISEMBARKLIST_H

#include "YVQRecordListPane.h"

// The crew of the chosen voyage who have signed on, with their real sign-on and planned sign-off;
// "Disembark" signs the chosen one off in the sign-off dialog. Those signed off stay listed, so
// the detail shows what their sign-off recorded.
class YVPsnDisembarkList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVPsnDisembarkList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();

public slots:
    void openDisembarkWin();    // The crew of that voyage.
    void changeByKey(QString voyageNo);

};

#endif
