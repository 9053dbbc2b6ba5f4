#ifndef YVPRTAPP_H
#define YVPRTAPP_H

#include "YVQModuleApp.h"
#include "prt_names.h"

// The spare-parts module's application object. It opens the module's windows by function key
// ("PRT_BasicInfo": the part catalogue "Part Information") and lends two panes to other plug-ins:
//
// - "YVPRT_NewOrgTree" / "YVPRT_DelOrgTree": the organisation tree (YVPrtStdTree). The map names
//   the owner window under "parentWin", the parent widget under "parent" and the include-children
//   check box's caption under "checkBoxShow" (empty or missing: no check box).
// - "YVPRT_NewPrtCmnWin" / "YVEQU_DelPrtCmnWin": the part picker window (YVPrtCmnWin), owner
//   window under "pParentAppWin" (or "parentWin"), parent widget under "parent". It comes back
//   hidden: the borrower connects its signals and shows it.
//
// Its own menu ("Part Management") also hands over to the warehouse plug-in (its stock-in and
// stock-out window) and the finance plug-in (the actual expenses), when they are installed.
class YVPrtApp : public YVQModuleApp
{
    Q_OBJECT
    YV_NAMES(YVPrtApp)
public:
    YVPrtApp(QObject *parent, YVQWorkbench *workbench);

private:
    // Sends the command to the plug-in of the key, as the menu's hand-over entries do.
    void handOver(const QString &appKey, const QString &command, const QVariant &arg);
};

#endif
