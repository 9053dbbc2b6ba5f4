#ifndef YVKITWINDOWS_H
#define YVKITWINDOWS_H

#include "YVQAppPlugin.h"
#include "YVQModuleApp.h"
#include "YVQPaneWindow.h"

// A test-only plug-in made of the kit's window shapes: a window described by its panes and links
// (a tree of part groups, the chosen group's parts, the chosen part's detail, the units, a part
// list lent by the sample plug-in and a pane of a plug-in that is never loaded), reached by three
// function keys that choose its lower tab, and two hand-over menu entries; a dialog of its own,
// made anew at every open, whose two buttons stand under its window code's rights; and a window
// whose detail follows the list of the tab in front ("KITW_Shown", kept out of the menu).
class KitWindowsWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    KitWindowsWin();
    static YVQWindowSpec description();
};

class KitWindowsDialog : public YVQAppWinBase
{
    Q_OBJECT
public:
    KitWindowsDialog();
};

// Two part lists in tabs of one area (the chosen group's and a lent one), the detail following the
// one whose tab is in front.
class KitShownWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    KitShownWin();
};

// A tree of an absent plug-in, said to be missing, beside the parts.
class KitSayAbsentWin : public YVQPaneWindow
{
    Q_OBJECT
public:
    KitSayAbsentWin();
};

class KitWindowsApp : public YVQModuleApp
{
    Q_OBJECT
public:
    KitWindowsApp(QObject *parent, YVQWorkbench *workbench);
};

class KitWindowsPlugin : public QObject, public YVQAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID YVQAppPlugin_iid)
    Q_INTERFACES(YVQAppPlugin)
public:
    YVQApp *createApp(YVQWorkbench *workbench) override;
    QString key() override { return QStringLiteral("Yorvan.TivApp.KitWindows"); }
    QString version() override { return QStringLiteral("1.0.0"); }
};

#endif
