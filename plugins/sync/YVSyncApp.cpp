/*
 * Registers the synchronisation windows with the module application, each as a function key, its
 * texts and a function that creates the window.
 */
#include "YVSyncApp.h"

#include "YVSyncDataSynchronizationWin.h"
#include "YVSyncExtractWin.h"
#include "YVSyncImportWin.h"
#include "YVSyncShipIsolateWin.h"

namespace {

// Fills the fields shared by these windows and marks the kind as a dialog. The maker is kept, not
// run, so no window exists until it is called.
YVQModuleApp::WindowKind dialogKind(const QString &function, const QString &title, const QString &menuText,
                                    YVQModuleApp::WindowMaker make)
{
    YVQModuleApp::WindowKind kind;
    kind.function = function;
    kind.title = title;
    kind.menuText = menuText;
    kind.make = std::move(make);
    kind.dialog = true;
    return kind;
}

} // namespace

YVSyncApp::YVSyncApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QStringLiteral(QT_TR_NOOP("Sync")))
{
    // The texts are only marked for translation here and stored untranslated.
    addWindowKind(dialogKind(
        QStringLiteral("SYNC_ImmediateSync"), QStringLiteral(QT_TR_NOOP("Sync. Immediate")),
        QStringLiteral(QT_TR_NOOP("Sync.Immediate")), [] { return new YVSyncDataSynchronizationWin; }));
    // This kind and the import below pass an empty menu text; their title is the only text given.
    addWindowKind(dialogKind(QStringLiteral("SYNC_Export"), QStringLiteral(QT_TR_NOOP("Data Extract")),
                             QString(), [] { return new YVSyncExtractWin; }));
    addWindowKind(dialogKind(QStringLiteral("SYNC_Import"), QStringLiteral(QT_TR_NOOP("Data Import")),
                             QString(), [] { return new YVSyncImportWin; }));
    addWindowKind(
        dialogKind(QStringLiteral("SYNC_Separate"), QStringLiteral(QT_TR_NOOP("Sync. Ship Isolate")),
                   QStringLiteral(QT_TR_NOOP("Ship Seperate")), [] { return new YVSyncShipIsolateWin; }));
}
