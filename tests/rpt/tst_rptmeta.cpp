// The report classes as other code reaches them: a row per class with its base and the signals and
// slots callers name, and the forwarded slots called by name doing their work (YVTestModuleMeta).
#include "YVTestModuleMeta.h"
#include "YVTestPath.h"

using YVTestMeta::ClassCase;
using YVTestModuleMeta::Call;
using YVTestModuleMeta::opensWindow;

namespace {

// Signals and slots in the order of their declaration.
QList<ClassCase> classCases()
{
    return {
        {"YVRptApp", "YVQApp", {}, {"openManageWin()"}},
        {"YVRptMainWin",
         "YVQAppMainWin",
         {},
         {"initUI()", "changeByRptID(QString)", "getShip(QString)", "refresh(QString,QString)",
          "loadFinishedEvent(bool)", "networkReplyFinishedEvent(QNetworkReply*)",
          "reply(QString,YVQReply*)"}},
    };
}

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
                                  classCases(),
                                  {},
                                  callCases()});
}
