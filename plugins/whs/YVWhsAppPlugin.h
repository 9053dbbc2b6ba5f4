#ifndef YVWHSAPPPLUGIN_H
#define YVWHSAPPPLUGIN_H

#include "YVQAppPlugin.h"

#include <QObject>

// The entry of the warehouse plug-in: the plug-in loader's root object, which makes the module's
// application object.
class YVWhsAppPlugin : public QObject, public YVQAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID YVQAppPlugin_iid FILE "YVWhsAppPlugin.json")
    Q_INTERFACES(YVQAppPlugin)
public:
    YVQApp *createApp(YVQWorkbench *workbench) override;
    QString key() override;
    QString version() override;
};

#endif
