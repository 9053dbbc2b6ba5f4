/*
 * Makes the equipment lenders loadable as a plug-in: createApp gives the workbench a new
 * WosTestEquApp with no QObject parent, and key gives the name it answers to.
 */
#ifndef YVWOSTESTEQU_H
#define YVWOSTESTEQU_H

#include "WosTestLenders.h"

// The equipment stand-in plug-in of the work-order tests.
class WosTestEquPlugin : public QObject, public YVQAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID YVQAppPlugin_iid)
    Q_INTERFACES(YVQAppPlugin)
public:
    YVQApp *createApp(YVQWorkbench *workbench) override { return new WosTestEquApp(nullptr, workbench); }
    QString key() override { return QStringLiteral("Yorvan.TivApp.Equ"); }
    QString version() override { return QStringLiteral("0.0.1"); }
};

#endif
