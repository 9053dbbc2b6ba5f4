// The report classes as other code reaches them: a row per class of the names table
// (plugins/rpt/rpt.names) with its base and the signals and slots callers name, and the forwarded
// slots called by name doing their work (YVTestModuleMeta).
#include "YVTestModuleMeta.h"
#include "YVTestPath.h"

using YVTestModuleMeta::Call;
using YVTestModuleMeta::opensWindow;

namespace {

const QStringList kFunctions = {QStringLiteral("RPT_System")};

QList<Call> callCases()
{
    return {
        opensWindow("Report system", "openManageWin"),
    };
}

} // namespace

int main(int argc, char **argv)
{
    return YVTestModuleMeta::run(argc, argv,
                                 {yvTestPath(YV_RPT_PLUGIN),
                                  QStringLiteral("Yorvan.TivApp.Rpt"),
                                  {QStringLiteral("YVRpt")},
                                  kFunctions,
                                  {},
                                  {},
                                  callCases()});
}
