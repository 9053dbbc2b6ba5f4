#ifndef YVMTRAPP_H
#define YVMTRAPP_H

#include "YVQModuleApp.h"
#include "mtr_names.h"

// The materials module's application object. It opens the module's windows by function key
// ("MTR_BasicInfo": the company material catalogue "Mtr. Corporation Manaul"; "MTR_MtrApply": the
// material applications "Mtr. Apply"; "MTR_MtrApprove": their approval "Mtr. Approve";
// "MTR_MtrSendSheet": the material send sheets "Mtr. Send sheet") and lends the company-material
// picker to other plug-ins:
//
// - "MTR_NewMtrCmnWin" / "MTR_DelMtrCmnWin": the picker window (YVMtrCorpManualSubWin), owner
//   window under "pParentAppWin" (or "parentWin"), parent widget under "parent". It comes back
//   hidden: the borrower connects sendMtrInfoSignal (number, name, unit) and shows it.
//
// Its own menu ("Mtr. Management") also hands over to the finance plug-in (the actual expenses),
// when it is installed.
class YVMtrApp : public YVQModuleApp
{
    Q_OBJECT
    YV_NAMES(YVMtrApp)
public:
    YVMtrApp(QObject *parent, YVQWorkbench *workbench);
};

#endif
