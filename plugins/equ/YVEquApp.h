#ifndef YVEQUAPP_H
#define YVEQUAPP_H

#include "YVQModuleApp.h"

// The equipment application: one window "Equ." whose five function keys (and menu entries) each
// bring a lower tab to the front, and the panes other plug-ins borrow (code tree, equipment list,
// equipment detail, job list, equipment picker, ship field).
class YVEquApp : public YVQModuleApp
{
    Q_OBJECT
public:
    explicit YVEquApp(QObject *parent, YVQWorkbench *workbench = nullptr);

public slots:
    // Each opens the equipment window (or brings it forward) on its tab, as its function key does.
    void openManageWin();
    void openEquPartWin();
    void openEquJobWin();
    void openEquCounterWin();
    void openEquBluprintWin();
};

#endif
