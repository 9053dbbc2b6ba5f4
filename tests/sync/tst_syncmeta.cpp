// The synchronisation classes as other code reaches them: a row per class with its base and the signals and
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
        {"YVSyncApp",
         "YVQApp",
         {},
         {"openImmediateSyncWin()", "openExtractWin()", "openImportWin()", "openShipIsolateWin()"}},
        {"YVSyncDataSynchronizationWin",
         "YVQAppWinBase",
         {},
         {"reply(QString,YVQReply*)",      "showPage()",
          "openScan4nShipWin()",           "openScan4n1ShipOneWin()",
          "openScan4n1ShipTwoWin()",       "openScan4n2ShipWin()",
          "openScan4n3ShipWin()",          "openScan4nBankWin()",
          "openScan4n1BankWin()",          "openScan4n2BankWin()",
          "openScan4n3BankOneWin()",       "openScan4n3BankTwoWin()",
          "enabledWindow(bool)",           "enabledButton4n3TwoBank(bool)",
          "enabledButton4n3OneBank(bool)", "enabledButton4n2Bank(bool)",
          "enabledButton4n1Bank(bool)",    "enabled4nBank(bool)",
          "enabledButton4n2(bool)",        "enabledButton4n3(bool)",
          "enabledButton4n1One(bool)",     "enabledButton4n1Two(bool)"}},
        {"YVSyncExtractWin", "YVQAppWinBase", {}, {"ectractSync()", "reply(QString,YVQReply*)"}},
        {"YVSyncImportWin",
         "YVQAppWinBase",
         {},
         {"importSync()", "scanImportFile()", "reply(QString,YVQReply*)"}},
        {"YVSyncShipIsolateWin", "YVQAppWinBase", {}, {"ectractSync()", "reply(QString,YVQReply*)"}},
    };
}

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
                                  classCases(),
                                  {},
                                  callCases()});
}
