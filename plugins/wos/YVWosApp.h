#ifndef YVWOSAPP_H
#define YVWOSAPP_H

#include "YVQModuleApp.h"
#include "wos_names.h"
#include "yvtivwos_global.h"

// The work-order plug-in's application: the menu "Wos. Management" with the module's windows and
// their function keys, and the common-use part picker it lends to other plug-ins.
class YVTIVWOS_EXPORT YVWosApp : public YVQModuleApp
{
    Q_OBJECT
    YV_NAMES(YVWosApp)
public:
    explicit YVWosApp(QObject *parent, YVQWorkbench *workbench = nullptr);

signals:
    // The management window, already open, was asked for again: its list reloads.
    void windowRefreshSignal();
};

#endif
