// The crew classes as other code reaches them: a row per class of the names table
// (plugins/psn/psn.names) with its base and the signals and slots callers name, and the forwarded
// slots called by name doing their work (YVTestModuleMeta).
#include "YVTestModuleMeta.h"
#include "YVTestPanes.h"
#include "YVTestPath.h"
#include "YVTestWait.h"

#include "YVQAppWinBase.h"
#include "YVQRecordListPane.h"

#include <QAbstractItemModel>

#include <QApplication>
#include <QTableView>
#include <QtTest>

using YVTestModuleMeta::bringsTab;
using YVTestModuleMeta::Call;
using YVTestModuleMeta::deletes;
using YVTestModuleMeta::handsBack;
using YVTestModuleMeta::opensDialog;
using YVTestModuleMeta::opensPicker;
using YVTestModuleMeta::opensWindow;

namespace {

const QStringList kFunctions = {QStringLiteral("PSN_BasicInfo"),     QStringLiteral("PSN_Apply"),
                                QStringLiteral("PSN_Approve"),       QStringLiteral("PSN_ShipUp"),
                                QStringLiteral("PSN_ContractAlarm"), QStringLiteral("PSN_CrtAlarm"),
                                QStringLiteral("PSN_Department")};

const char *const kInfo = "Psn. Information";
const char *const kApprove = "Psn. Approve";
const char *const kSignOnOff = "Psn. Sign On Off";

// The wage payments and the preview of a certificate's scan of the employee E101, and the person
// picker of a new application.
const QList<YVTestModuleMeta::Opener> kOpeners = {
    {"PSN_BasicInfo", kInfo, "YVPsnSalaryList", "openSalarySendWin", nullptr, "empNo=E101"},
    {"PSN_BasicInfo", kInfo, "psnCrtInfoList", "previewCrtInfo", nullptr, nullptr},
    {"PSN_Apply", "Psn. Apply", "YVPsnApplyList", "openAddWin", "openSelectEmpWin", nullptr},
};

// The certificates of Wang Hai (E101) show his certificate of competency, which has a scan to
// preview; an open person picker lists the Engine Department of the Northern Star, whose people it
// can hand back.
bool ready(YVTestEnv &env)
{
    YVQAppWinBase *info = env.window(QLatin1String(kInfo));
    auto *certificates = info ? YVTestPanes::find<YVQRecordListPane>(info, "psnCrtInfoList") : nullptr;
    if (!certificates)
        return false;
    if (certificates->currentKey() != QLatin1String("PC101")) {
        if (certificates->listParam(QStringLiteral("empNo")) != QLatin1String("E101"))
            certificates->follow({{QStringLiteral("empNo"), QStringLiteral("E101")}});
        const auto chosen = [certificates] {
            QAbstractItemModel *model = certificates->getTableView()->model();
            for (int row = 0; model && row < model->rowCount(); ++row) {
                certificates->getTableView()->setCurrentIndex(model->index(row, 0));
                if (certificates->currentKey() == QLatin1String("PC101"))
                    return true;
            }
            return false;
        };
        if (!QTest::qWaitFor(chosen, YVTestWaitMs))
            return false;
    }
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || !top->inherits("YVPsnSelectWin"))
            continue;
        auto *people = YVTestPanes::find<YVQRecordListPane>(top, "YVPsnInfoList");
        if (!people)
            return false;
        if (people->listParam(QStringLiteral("deptNo")) != QLatin1String("512") &&
            !YVTestPanes::clickTreeNode(top, QStringLiteral("stdNo"), QStringLiteral("512")))
            return false;
    }
    return true;
}

QList<Call> callCases()
{
    return {
        opensWindow("Psn. Department", "openDeptWin"),
        // The family, certificates and wages of Wang Hai (E101).
        opensDialog("PSN_BasicInfo", kInfo, "psnFamilyList", "openFamilyListAddWin", "YVPsnFamilyAdd")
            .following(QStringLiteral("empNo=E101")),
        opensDialog("PSN_BasicInfo", kInfo, "psnCrtInfoList", "openPsnCreEditWin", "YVPsnCrtInfoAdd")
            .following(QStringLiteral("empNo=E101")),
        deletes("PSN_BasicInfo", kInfo, "psnFamilyList", "deleteFamilyListInfo")
            .following(QStringLiteral("empNo=E101"))
            .choosing(QStringLiteral("MB102"))
            .goneFrom(QStringLiteral("psn_family.memberNo")),
        // Both decisions on the application waiting for the administrator open the comment dialog.
        opensDialog("PSN_Approve", kApprove, "psnApproveList", "approveApply", "YVPsnApproveMsgEdit")
            .following(QStringLiteral("stdNo=1")),
        opensDialog("PSN_Approve", kApprove, "psnApproveList", "rejectApply", "YVPsnApproveMsgEdit")
            .following(QStringLiteral("stdNo=1")),
        // The application form opened above: its person picker, and a person handed back.
        opensPicker("YVPsnApplyAdd", "openSelectEmpWin", "YVPsnSelectWin"),
        handsBack("YVPsnSelectWin", "selected", "sendPsnInfoSignal(QString,QString)"),
        // Signing on and off on the voyage VY007 of the Northern Star.
        opensDialog("PSN_ShipUp", kSignOnOff, "psnAboardList", "openAddWin", "YVPsnAboardAdd")
            .following(QStringLiteral("voyageNo=VY007")),
        bringsTab("PSN_ShipUp", kSignOnOff, "psnAboardList", "tabIndexChangedSlot")
            .following(QStringLiteral("voyageNo=VY007")),
    };
}

} // namespace

int main(int argc, char **argv)
{
    return YVTestModuleMeta::run(argc, argv,
                                 {yvTestPath(YV_PSN_PLUGIN),
                                  QStringLiteral("Yorvan.TivApp.Psn"),
                                  {QStringLiteral("YVPsn")},
                                  kFunctions,
                                  {},
                                  {},
                                  callCases()},
                                 {{}, {}, ready, kOpeners});
}
