#ifndef YVRPTAPPPLUGIN_H
#define YVRPTAPPPLUGIN_H

#include "YVQAppPlugin.h"

#include <QObject>

// The entry of the report viewer plug-in: the plug-in loader's root object (its metadata lends and
// borrows nothing), which makes the module's application object.
class YVRptAppPlugin : public QObject, public YVQAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID YVQAppPlugin_iid FILE "YVRptAppPlugin.json")
    Q_INTERFACES(YVQAppPlugin)
public:
    YVQApp *createApp(YVQWorkbench *workbench) override;
    QString key() override;
    QString version() override;
};

#endif
