/*
 * Registers the voyage module's windows while the application object is constructed. Each
 * registration ties a function key to a title and a factory, so no window is created here, only
 * when its factory is called. The line, plan and trace windows need just these three values; the
 * item window is reached by two keys and fills in a whole window kind to settle its menu entry and
 * tab.
 */
#include "YVVygApp.h"

#include "YVVygItemManagementWin.h"
#include "YVVygLineManagementWin.h"
#include "YVVygPlanManagementWin.h"
#include "YVVygTraceManagementWin.h"

YVVygApp::YVVygApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QString::fromLatin1(QT_TRANSLATE_NOOP("YVVygApp", "Vyg. Management")))
{
    addWindowKind(QStringLiteral("VYG_ShippingLine"),
                  QString::fromLatin1(QT_TRANSLATE_NOOP("YVVygApp", "Vyg. LineManagement")),
                  [] { return new YVVygLineManagementWin; });
    addWindowKind(QStringLiteral("VYG_PassagePlan"),
                  QString::fromLatin1(QT_TRANSLATE_NOOP("YVVygApp", "Vyg. PlanManagement")),
                  [] { return new YVVygPlanManagementWin; });
    addWindowKind(QStringLiteral("VYG_PassageTrace"),
                  QString::fromLatin1(QT_TRANSLATE_NOOP("YVVygApp", "Vyg. TraceManagement")),
                  [] { return new YVVygTraceManagementWin; });
    // Both item keys open one window; the tab comes from "param" alone (0 planned items, 1 alarms;
    // another number leaves the tab as it is). The menu's entry chooses no tab.
    for (const char *function : {"VYG_ItemImplement", "VYG_ItemAlarm"}) {
        WindowKind kind;
        kind.function = QLatin1String(function);
        kind.title = QString::fromLatin1(QT_TRANSLATE_NOOP("YVVygApp", "Vyg. ItemManagement"));
        // True for "VYG_ItemImplement" and false for "VYG_ItemAlarm", so the two keys, which carry
        // the same title, do not put two equal entries in the menu.
        kind.inMenu = kind.function == QLatin1String("VYG_ItemImplement");
        kind.tabPane = YVQAppMainWinRightTop;
        kind.tab = TabFromParam;
        kind.menuKeepsTab = true;
        kind.make = [] {
            return new YVVygItemManagementWin;
        };
        addWindowKind(kind);
    }
}
