#ifndef YVPSNABOARDLIST_H
#define YVPSNABOARDLIST_H

#include "YVQRecordListPane.h"

// The crew assigned to the chosen voyage who are still to sign on; "Aboard" signs the chosen one
// on in the sign-on dialog.
class YVPsnAboardList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVPsnAboardList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();

public slots:
    void openAboardWin();    // The crew of that voyage.
    void changeByKey(QString voyageNo);

};

#endif
