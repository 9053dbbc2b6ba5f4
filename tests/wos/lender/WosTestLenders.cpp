/*
 * Each constructor registers pairs of command names, one to create and one to delete, with a
 * factory that builds the recording widget. The object name set in the factory is the handle by
 * which a test finds the lent widget in a window.
 */
#include "WosTestLenders.h"

WosTestEquApp::WosTestEquApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QStringLiteral("Test Equ"))
{
    // A row holds the create command, the delete command and the object name; all four build the
    // same pane class, so only the object name tells them apart.
    const char *const panes[][3] = {{"YVEQU_NewEquInfoDetail", "YVEQU_DelEquInfoDetail", "testEquDetail"},
                                    {"YVEQU_NewCwbtTree", "YVEQU_DelCwbtTree", "testCwbtTree"},
                                    {"YVEQU_NewEquList", "YVEQU_DelEquList", "testEquList"},
                                    {"YVEQU_NewJobList", "YVEQU_DelJobList", "testJobList"}};
    for (const auto &pane : panes) {
        // Copied into the factory by value, since it may be called after this loop has ended.
        const QString name = QLatin1String(pane[2]);
        addLendable(QLatin1String(pane[0]), QLatin1String(pane[1]),
                    [name](YVQAppWinBase *, QWidget *parent, const QVariantMap &) {
                        auto *widget = new WosTestEquPane(parent);
                        widget->setObjectName(name);
                        return widget;
                    });
    }
}


WosTestPrtApp::WosTestPrtApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QStringLiteral("Test Prt"))
{
    addLendable(QStringLiteral("YVPRT_NewPrtCmnWin"), QStringLiteral("YVPRT_DelPrtCmnWin"),
                [](YVQAppWinBase *, QWidget *parent, const QVariantMap &) {
                    auto *picker = new WosTestPrtPicker(parent);
                    picker->setObjectName(QStringLiteral("testPrtPicker"));
                    return picker;
                });
}
