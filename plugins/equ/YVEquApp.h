#ifndef YVEQUAPP_H
#define YVEQUAPP_H

#include "YVQModuleApp.h"
#include "equ_names.h"

// The equipment application: one window "Equ." whose five function keys (and menu entries) each
// bring a lower tab to the front, and the panes other plug-ins borrow (code tree, equipment list,
// equipment detail, job list, equipment picker, ship field).
class YVEquApp : public YVQModuleApp
{
    Q_OBJECT
    YV_NAMES(YVEquApp)
public:
    explicit YVEquApp(QObject *parent, YVQWorkbench *workbench = nullptr);
};

#endif
