/*
 * Registers the module's single window kind under its function key, with a factory that makes a
 * new main window on each call.
 */
#include "YVRptApp.h"

#include "YVRptMainWin.h"

YVRptApp::YVRptApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QT_TRANSLATE_NOOP("YVRptApp", "Rpt. Management"))
{
    addWindowKind(QStringLiteral("RPT_System"), QT_TRANSLATE_NOOP("YVRptApp", "Report system"),
                  [] { return new YVRptMainWin; });
}
