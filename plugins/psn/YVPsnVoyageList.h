#ifndef YVPSNVOYAGELIST_H
#define YVPSNVOYAGELIST_H

#include "YVQRecordListPane.h"

// The voyages of the sign-on and sign-off window's ship, the latest first; the chosen one drives
// the crew lists of both tabs.
class YVPsnVoyageList : public YVQRecordListPane
{
    Q_OBJECT
public:
    YVPsnVoyageList(YVQAppWinBase *owner, QWidget *parent);
    static YVQRecordFamily family();

public slots:
    // The voyages of that ship.
    void changeByKey(QString shipNo);
};

#endif
