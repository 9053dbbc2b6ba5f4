/*
 * Registers the certificate module's six windows with YVQModuleApp, each under a function key with
 * a title and a function that creates it. No window is made until its function is called.
 */
#include "YVCrtApp.h"

#include "YVCrtAlarmCheckWin.h"
#include "YVCrtAlarmOverdueWin.h"
#include "YVCrtApplyWin.h"
#include "YVCrtCheckWin.h"
#include "YVCrtManageWin.h"
#include "YVCrtTypeWin.h"

YVCrtApp::YVCrtApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QString::fromLatin1(QT_TRANSLATE_NOOP("YVCrtApp", "Certificate")))
{
    // The title stays the English source text at this point: QT_TRANSLATE_NOOP only marks it under
    // the context "YVCrtApp".
    addWindowKind(QStringLiteral("CRT_BasicInfo"),
                  QString::fromLatin1(QT_TRANSLATE_NOOP("YVCrtApp", "Certificate Info")),
                  [] { return new YVCrtManageWin; });
    addWindowKind(QStringLiteral("CRT_Apply"),
                  QString::fromLatin1(QT_TRANSLATE_NOOP("YVCrtApp", "Certificate Apply")),
                  [] { return new YVCrtApplyWin; });
    addWindowKind(QStringLiteral("CRT_Check"),
                  QString::fromLatin1(QT_TRANSLATE_NOOP("YVCrtApp", "Certificate Check")),
                  [] { return new YVCrtCheckWin; });
    addWindowKind(QStringLiteral("CRT_Type"),
                  QString::fromLatin1(QT_TRANSLATE_NOOP("YVCrtApp", "Certificate Type")),
                  [] { return new YVCrtTypeWin; });
    // The alarm windows are opened by the work station and the server's menu, not the module's own.
    addWindowKind(
        QStringLiteral("CRT_AlarmCheck"),
        QString::fromLatin1(QT_TRANSLATE_NOOP("YVCrtApp", "Certificate Alarm Check")),
        [] { return new YVCrtAlarmCheckWin; }, false);
    // Keys are spelled in mixed case, while the window's rights code is "CRT_ALARMOVERDUE";
    // QString compares case-sensitively, so one cannot stand in for the other.
    addWindowKind(
        QStringLiteral("CRT_AlarmOverdue"),
        QString::fromLatin1(QT_TRANSLATE_NOOP("YVCrtApp", "Certificate Alarm Overdue")),
        [] { return new YVCrtAlarmOverdueWin; }, false);
}
