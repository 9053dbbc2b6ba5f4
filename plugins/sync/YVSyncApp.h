#ifndef YVSYNCAPP_H
#define YVSYNCAPP_H

#include "YVQModuleApp.h"
#include "sync_names.h"

// The synchronisation plug-in's application: the menu "Sync" with its four windows, each opened
// by its function key as a new window-modal dialog over the main window at every open.
class YVSyncApp : public YVQModuleApp
{
    Q_OBJECT
    YV_NAMES(YVSyncApp)
public:
    explicit YVSyncApp(QObject *parent, YVQWorkbench *workbench = nullptr);
};

#endif
