#ifndef YVPSNAPP_H
#define YVPSNAPP_H

#include "YVQModuleApp.h"

// The crew module's application object: its menu "Person Management" and the windows it opens by
// function key ("PSN_Department": the organisation window "Psn. Department"). It lends the
// employee card ("YVPSN_NewPsnInfoDetail" / "YVPSN_DelPsnInfoDetail") and the person picker
// ("YVPSN_NewPsnSelectWin" / "YVPSN_DelPsnSelectWin") on the kit's lend registry; until those
// panes exist a New command makes nothing and answers an empty pointer.
class YVPsnApp : public YVQModuleApp
{
    Q_OBJECT
public:
    YVPsnApp(QObject *parent, YVQWorkbench *workbench);
};

#endif
