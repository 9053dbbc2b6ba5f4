#include "YVWosApp.h"

#include "YVWosCmnPrtWin.h"
#include "YVWosHistoryWin.h"
#include "YVWosInitHistoryWin.h"
#include "YVWosInitWin.h"
#include "YVWosJobManagementWin.h"
#include "YVWosManagementWin.h"
#include "YVWosTraceWin.h"

namespace {
const QString kManagement = QStringLiteral("WOS_WosManagementInfo");
}

YVWosApp::YVWosApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QStringLiteral(QT_TR_NOOP("Wos. Management")))
{
    addWindowKind(kManagement, QStringLiteral(QT_TR_NOOP("Wos. Management")), [this] {
        auto *window = new YVWosManagementWin;
        // Once per window: every bring-forward reloads its list exactly once.
        connect(this, &YVWosApp::windowRefreshSignal, window, &YVWosManagementWin::windowRefreshSlot);
        return window;
    });
    addWindowKind(QStringLiteral("WOS_HistoryInfo"), QStringLiteral(QT_TR_NOOP("Wos. History")),
                  [] { return new YVWosHistoryWin; });
    addWindowKind(QStringLiteral("WOS_JobInfo"), QStringLiteral(QT_TR_NOOP("Wos. Job Management")),
                  [] { return new YVWosJobManagementWin; });
    addWindowKind(QStringLiteral("WOS_InitHistoryInfo"), QStringLiteral(QT_TR_NOOP("Wos. Init History")),
                  [] { return new YVWosInitHistoryWin; });
    addWindowKind(QStringLiteral("WOS_TraceInfo"), QStringLiteral(QT_TR_NOOP("Wos. Trace")),
                  [] { return new YVWosTraceWin; });
    // The generation form is a dialog over the main window, a new one at every open.
    WindowKind init;
    init.function = QStringLiteral("WOS_InitInfo");
    init.title = QStringLiteral(QT_TR_NOOP("Wos. Init"));
    init.make = [this] {
        auto *window = new YVWosInitWin;
        // The open work-order windows show the run's work orders, not those it removed.
        connect(window->form(), &YVWosInitWidget::generated, this, &YVWosApp::windowRefreshSignal);
        return window;
    };
    init.dialog = true;
    addWindowKind(init);
    // The common-use part picker, for the repair plug-in's part dialogs.
    addLendable(QStringLiteral("YVPRT_NewWosCmnWin"), QStringLiteral("YVEQU_DelWosCmnWin"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &arg) {
                    return new YVWosCmnPrtWin(owner, parent, arg.value(QStringLiteral("param")));
                });
    connect(this, &YVQModuleApp::windowBroughtForward, this, [this](const QString &function) {
        if (function == kManagement)
            emit windowRefreshSignal();
    });
}
