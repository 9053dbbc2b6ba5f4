#ifndef YVPSNVOYAGELIST_H
#define YVPSNVOYAGELIST_H

#include "YVQRecordListPane.h"
#include "psn_names.h"

// The voyages of the sign-on and sign-off window's ship, the latest first; the chosen one drives
// the crew lists of both tabs.
class YVPsnVoyageList : public YVQRecordListPane
{
    Q_OBJECT
    YV_NAMES(YVPsnVoyageList)
public:
    YVPsnVoyageList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();
};

#endif
