#ifndef YVPSNAPP_H
#define YVPSNAPP_H

#include "YVQModuleApp.h"
#include "psn_names.h"

// The crew module's application object: its menu "Person Management" and the seven windows it
// opens by function key ("PSN_Department": the organisation window "Psn. Department", ...). It
// lends the employee card ("YVPSN_NewPsnInfoDetail" / "YVPSN_DelPsnInfoDetail", the employee named
// by "param") and the person picker ("YVPSN_NewPsnSelectWin" / "YVPSN_DelPsnSelectWin": every
// employee, or with "isShowAllPeople" false only those free to go on board) on the kit's lend
// registry; a New command without its window and parent makes nothing and answers an empty
// pointer.
class YVPsnApp : public YVQModuleApp
{
    Q_OBJECT
    YV_NAMES(YVPsnApp)
public:
    YVPsnApp(QObject *parent, YVQWorkbench *workbench);
};

#endif
