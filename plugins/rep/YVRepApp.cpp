#include "YVRepApp.h"

#include "YVQBorrow.h"

#include "YVRepAPArrangeWin.h"
#include "YVRepAPManagementWin.h"
#include "YVRepAnnualPlanApproveWin.h"
#include "YVRepProjectWin.h"

namespace {

const char kFinance[] = "Yorvan.TivApp.Fin";
const char kOpen[] = "YVQCORE_OpenAppWin";

QVariantMap financeWindow()
{
    return {{QStringLiteral("function"), QStringLiteral("FIN_ShipBudget")},
            {QStringLiteral("param"), QVariant()}};
}

} // namespace

YVRepApp::YVRepApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QString::fromLatin1(QT_TRANSLATE_NOOP("YVRepApp", "Repair Management")))
{
    addWindowKind(QStringLiteral("REP_ProjectInfo"),
                  QString::fromLatin1(QT_TRANSLATE_NOOP("YVRepApp", "Repair Project Management")),
                  [] { return new YVRepProjectWin; });
    addWindowKind(QStringLiteral("REP_ArrangeInfo"),
                  QString::fromLatin1(QT_TRANSLATE_NOOP("YVRepApp", "Annual Plan Arrange")),
                  [] { return new YVRepAPArrangeWin; });
    addWindowKind(QStringLiteral("REP_PlanManagementInfo"),
                  QString::fromLatin1(QT_TRANSLATE_NOOP("YVRepApp", "Annual Plan Management")),
                  [] { return new YVRepAPManagementWin; });
    // The finance plug-in opens its windows only by function key; repair costs are planned in the
    // ships' budgets. The entry stands between the plans' management and their approval.
    addHandOver(QT_TRANSLATE_NOOP("YVRepApp", "Repair Finance Management"), QLatin1String(kFinance),
                QLatin1String(kOpen), financeWindow());
    addWindowKind(QStringLiteral("REP_YearPlanApprove"),
                  QString::fromLatin1(QT_TRANSLATE_NOOP("YVRepApp", "Annual Plan Approve")),
                  [] { return new YVRepAnnualPlanApproveWin; });
}

void YVRepApp::openRepFinWin()
{
    // As the menu's entry: nothing without the finance plug-in.
    if (YVQApp *finance = YVQBorrow::lender(QLatin1String(kFinance)))
        finance->externalCall(QLatin1String(kOpen), financeWindow());
}
