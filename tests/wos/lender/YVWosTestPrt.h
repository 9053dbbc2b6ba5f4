#ifndef YVWOSTESTPRT_H
#define YVWOSTESTPRT_H

#include "WosTestLenders.h"

// The spare-parts stand-in plug-in of the work-order tests (its application is in YVWosTestEqu).
class WosTestPrtPlugin : public QObject, public YVQAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID YVQAppPlugin_iid)
    Q_INTERFACES(YVQAppPlugin)
public:
    YVQApp *createApp(YVQWorkbench *workbench) override { return new WosTestPrtApp(nullptr, workbench); }
    QString key() override { return QStringLiteral("Yorvan.TivApp.Prt"); }
    QString version() override { return QStringLiteral("0.0.1"); }
};

#endif
