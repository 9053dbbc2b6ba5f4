#ifndef YVVYGAPPPLUGIN_H
#define YVVYGAPPPLUGIN_H

#include "YVQAppPlugin.h"

#include <QObject>

// The entry of the voyage plug-in: the plug-in loader's root object, which makes the module's
// application object.
class YVVygAppPlugin : public QObject, public YVQAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID YVQAppPlugin_iid FILE "YVVygAppPlugin.json")
    Q_INTERFACES(YVQAppPlugin)
public:
    YVQApp *createApp(YVQWorkbench *workbench) override;
    QString key() override;
    QString version() override;
};

#endif
