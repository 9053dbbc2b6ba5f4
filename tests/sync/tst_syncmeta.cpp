// The synchronisation classes as other code reaches them: a row per class of the names table
// (plugins/sync/sync.names) with its base and the signals and slots callers name, and the forwarded
// slots called by name doing their work (YVTestModuleMeta).
#include "YVTestModuleMeta.h"
#include "YVTestPath.h"

using YVTestModuleMeta::Call;
using YVTestModuleMeta::opensWindow;

namespace {

const QStringList kFunctions = {QStringLiteral("SYNC_ImmediateSync"), QStringLiteral("SYNC_Export"),
                                QStringLiteral("SYNC_Import"), QStringLiteral("SYNC_Separate")};

QList<Call> callCases()
{
    return {
        opensWindow("Data Import", "openImportWin"),
    };
}

} // namespace

int main(int argc, char **argv)
{
    return YVTestModuleMeta::run(argc, argv,
                                 {yvTestPath(YV_SYNC_PLUGIN),
                                  QStringLiteral("Yorvan.TivApp.Sync"),
                                  {QStringLiteral("YVSync")},
                                  kFunctions,
                                  {},
                                  {},
                                  callCases()});
}
