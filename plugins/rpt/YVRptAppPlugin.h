#ifndef YVRPTAPPPLUGIN_H
#define YVRPTAPPPLUGIN_H

#include "YVQAppPlugin.h"

#include <QObject>

// The entry of the report viewer plug-in: makes the module's application object.
class YVRptAppPlugin : public QObject, public YVQAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID YVQAppPlugin_iid)
    Q_INTERFACES(YVQAppPlugin)
public:
    YVQApp *createApp(YVQWorkbench *workbench) override;
    QString key() override;
    QString version() override;
};

#endif
