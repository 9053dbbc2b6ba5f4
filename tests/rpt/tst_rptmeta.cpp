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
        // initUI(), loadFinishedEvent(bool) and reply(QString,YVQReply*) are kept for callers and
        // do nothing: the window builds its panes as it is made (a second build would add a second
        // tree and page), its report pane watches the page's downloads from the start, and the
        // window sends no request whose answer would be its own (a file is fetched by the page, with
        // the session). networkReplyFinishedEvent(QNetworkReply*) hands a file of the page to the
        // report pane, which offers it for saving (tst_rpt).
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
