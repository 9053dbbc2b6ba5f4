#ifndef YVCRTAPP_H
#define YVCRTAPP_H

#include "YVQModuleApp.h"
#include "crt_names.h"

// The certificates module's application object. Its windows, by function key: "CRT_BasicInfo"
// the certificate register "Certificate Info", "CRT_Apply" the applications "Certificate Apply",
// "CRT_Check" the checks "Certificate Check", "CRT_Type" the types "Certificate Type", and the
// alarms "CRT_AlarmCheck" ("Certificate Alarm Check") and "CRT_AlarmOverdue" ("Certificate Alarm
// Overdue"), which the work station's alarm entries open too. Its own menu ("Certificate") lists the
// first four; the alarms are reached by their keys.
class YVCrtApp : public YVQModuleApp
{
    Q_OBJECT
    YV_NAMES(YVCrtApp)
public:
    YVCrtApp(QObject *parent, YVQWorkbench *workbench);
};

#endif
