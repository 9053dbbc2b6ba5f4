#ifndef YVWOSAPP_H
#define YVWOSAPP_H

#include "YVQModuleApp.h"
#include "yvtivwos_global.h"

// The work-order plug-in's application: the menu "Wos. Management" with the module's windows and
// their function keys, and the common-use part picker it lends to other plug-ins.
class YVTIVWOS_EXPORT YVWosApp : public YVQModuleApp
{
    Q_OBJECT
public:
    explicit YVWosApp(QObject *parent, YVQWorkbench *workbench = nullptr);

signals:
    // The management window, already open, was asked for again: its list reloads.
    void windowRefreshSignal();

private slots:
    // Each opens its window (the generation form: a new one) as its function key does.
    void openWosManageWin();
    void openHistoryWin();
    void openJobManagementWin();
    void openInitHisWin();
    void openTraceWin();
    void openInitWin();
};

#endif
