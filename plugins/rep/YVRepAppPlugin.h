#ifndef YVREPAPPPLUGIN_H
#define YVREPAPPPLUGIN_H

#include "YVQAppPlugin.h"

#include <QObject>

// The entry of the repair plug-in: the plug-in loader's root object, which makes the module's
// application object.
class YVRepAppPlugin : public QObject, public YVQAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID YVQAppPlugin_iid FILE "YVRepAppPlugin.json")
    Q_INTERFACES(YVQAppPlugin)
public:
    YVQApp *createApp(YVQWorkbench *workbench) override;
    QString key() override;
    QString version() override;
};

#endif
