#ifndef YVAUTHAPPPLUGIN_H
#define YVAUTHAPPPLUGIN_H

#include "YVQAppPlugin.h"

#include <QObject>

// The entry of the users-and-rights plug-in: makes the module's application object.
class YVAuthAppPlugin : public QObject, public YVQAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID YVQAppPlugin_iid FILE "YVAuthAppPlugin.json")
    Q_INTERFACES(YVQAppPlugin)
public:
    YVQApp *createApp(YVQWorkbench *workbench) override;
    QString key() override;
    QString version() override;
};

#endif
