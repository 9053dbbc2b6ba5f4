#ifndef YVTESTBROKENPLUGIN_H
#define YVTESTBROKENPLUGIN_H

#include "YVQAppPlugin.h"

#include <QObject>

// A newer build of the sample module's key (its metadata says 1.0.11) whose library does not load:
// it needs a symbol that nothing defines, as a plug-in built against a library that is not installed.
class YVTestBrokenPlugin : public QObject, public YVQAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID YVQAppPlugin_iid FILE "YVTestBrokenPlugin.json")
    Q_INTERFACES(YVQAppPlugin)
public:
    YVQApp *createApp(YVQWorkbench *workbench) override;
    QString key() override;
    QString version() override;
};

#endif
