#include "YVCrtApp.h"

#include "YVCrtAlarmOverdueWin.h"
#include "YVCrtManageWin.h"

YVCrtApp::YVCrtApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QString::fromLatin1(QT_TRANSLATE_NOOP("YVCrtApp", "Certificate")))
{
    addWindowKind(QStringLiteral("CRT_BasicInfo"),
                  QString::fromLatin1(QT_TRANSLATE_NOOP("YVCrtApp", "Certificate Info")),
                  [] { return new YVCrtManageWin; });
    // The alarm windows are opened by the work station and the server's menu, not the module's own.
    addWindowKind(
        QStringLiteral("CRT_AlarmOverdue"),
        QString::fromLatin1(QT_TRANSLATE_NOOP("YVCrtApp", "Certificate Alarm Overdue")),
        [] { return new YVCrtAlarmOverdueWin; }, false);
}
