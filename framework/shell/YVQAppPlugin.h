#ifndef YVQAPPPLUGIN_H
#define YVQAPPPLUGIN_H

#include <QString>
#include <QtPlugin>

class YVQApp;
class YVQWorkbench;

#define YVQAppPlugin_iid "com.yorvan.app.YVQAppPlugin/1.0"

// The factory every module plug-in exports (one object per library, the plug-in loader's root object):
//   class YVTivEquPlugin : public QObject, public YVQAppPlugin {
//       Q_OBJECT Q_PLUGIN_METADATA(IID YVQAppPlugin_iid) Q_INTERFACES(YVQAppPlugin) ... };
class YVQAppPlugin
{
public:
    virtual ~YVQAppPlugin() = default;
    // A new application object of the module (no parent), or null when it cannot be made.
    virtual YVQApp *createApp(YVQWorkbench *workbench) = 0;
    // "Yorvan.TivApp." followed by the module's short name.
    virtual QString key() = 0;
    // Compared as a version number ("1.0.10" is newer than "1.0.9").
    virtual QString version() = 0;
};

Q_DECLARE_INTERFACE(YVQAppPlugin, YVQAppPlugin_iid)

#endif
