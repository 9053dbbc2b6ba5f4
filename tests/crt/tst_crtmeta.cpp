// The certificate classes as other code reaches them: a row per class of the names table
// (plugins/crt/crt.names) with its base and the signals and slots callers name, and the forwarded
// slots called by name doing their work (YVTestModuleMeta).
#include "YVTestModuleMeta.h"
#include "YVTestPanes.h"

#include "YVQAppWinBase.h"
#include "YVTestPath.h"

using YVTestModuleMeta::bringsTab;
using YVTestModuleMeta::Call;
using YVTestModuleMeta::deletes;
using YVTestModuleMeta::Opener;
using YVTestModuleMeta::opensDialog;
using YVTestModuleMeta::opensWindow;

namespace {

const QStringList kFunctions = {QStringLiteral("CRT_BasicInfo"),  QStringLiteral("CRT_Apply"),
                                QStringLiteral("CRT_Check"),      QStringLiteral("CRT_Type"),
                                QStringLiteral("CRT_AlarmCheck"), QStringLiteral("CRT_AlarmOverdue")};

const char *const kTypes = "Certificate Type";

// The child types of the chosen type.
const QList<Opener> kOpeners = {{"CRT_Type", kTypes, "crtTypeList", "openTypeEditWin", nullptr, nullptr}};

const char *const kRegister = "Certificate Info";
const char *const kApplications = "Certificate Apply";

QList<Call> callCases()
{
    return {
        opensWindow(kTypes, "openTypeWin"),
        // A certificate of the Classification Certificate type, added and edited.
        opensDialog("CRT_BasicInfo", kRegister, "crtInfoList", "openCrtAddWin", "YVCrtInfoAdd")
            .following(QStringLiteral("stdNo=100201")),
        opensDialog("CRT_BasicInfo", kRegister, "crtInfoList", "openCrtEditWin", "YVCrtInfoAdd")
            .following(QStringLiteral("stdNo=100201")),
        opensDialog("CRT_Type", kTypes, "crtTypeList", "openTypeEditWin", "YVCrtTypeChild"),
        // The application for a Load Line certificate, edited and deleted.
        opensDialog("CRT_Apply", kApplications, "crtApplyList", "modifyCheck", "YVCrtApplyAdd")
            .following(QStringLiteral("stdNo=100103")),
        deletes("CRT_Apply", kApplications, "crtApplyList", "deleteCheck")
            .following(QStringLiteral("stdNo=100103"))
            .choosing(QStringLiteral("REQ001"))
            .goneFrom(QStringLiteral("crt_request.crtReqListNo")),
        bringsTab("CRT_BasicInfo", kRegister, "crtInfoOutOfDateList", "tabIndexChangedSlot"),
    };
}

// The type window's list on the Safety Management Certificate, a leaf of the tree, as the tree
// announces it.
bool chooseType(YVTestEnv &env)
{
    QWidget *win = env.window(QLatin1String(kTypes));
    QObject *types = win ? YVTestPanes::find(win, "crtTypeList") : nullptr;
    return types && QMetaObject::invokeMethod(types, "changeByType", Q_ARG(QString, QStringLiteral("100101")),
                                              Q_ARG(QString, QStringLiteral("Safety Management Certificate")),
                                              Q_ARG(bool, true));
}

} // namespace

int main(int argc, char **argv)
{
    return YVTestModuleMeta::run(argc, argv,
                                 {yvTestPath(YV_CRT_PLUGIN),
                                  QStringLiteral("Yorvan.TivApp.Crt"),
                                  {QStringLiteral("YVCrt")},
                                  kFunctions,
                                  {},
                                  {},
                                  callCases()},
                                 {{}, {}, chooseType, kOpeners});
}
