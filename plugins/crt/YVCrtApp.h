#ifndef YVCRTAPP_H
#define YVCRTAPP_H

#include "YVQModuleApp.h"

// The certificates module's application object. Its windows, by function key: "CRT_BasicInfo"
// the certificate register "Certificate Info" and "CRT_AlarmOverdue" the overdue alarm
// "Certificate Alarm Overdue" (the work station's alarm entry opens it too). Its own menu
// ("Certificate") lists the register; the alarm is reached by its key.
class YVCrtApp : public YVQModuleApp
{
    Q_OBJECT
public:
    YVCrtApp(QObject *parent, YVQWorkbench *workbench);
};

#endif
