/*
 * Registers the finance windows with the module base. The constructor passes the menu title up,
 * then adds one window kind for each function key, with a maker that builds the window. No window
 * is built here: the makers are only stored, and each call of one returns a new window.
 */
#include "YVFinApp.h"

#include "YVFinBillWins.h"
#include "YVFinBudgetWins.h"
#include "YVFinExpenseWin.h"
#include "YVFinSettleWin.h"

YVFinApp::YVFinApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QString::fromLatin1(QT_TRANSLATE_NOOP("YVFinApp", "Fin Management")))
{
    // QT_TRANSLATE_NOOP only marks the texts for extraction and returns them unchanged, so title
    // and menu text are stored untranslated and have to be looked up later under the context
    // "YVFinApp".
    const auto kind = [this](const char *function, const char *title, const char *menu, WindowMaker make) {
        WindowKind k;
        k.function = QLatin1String(function);
        k.title = QLatin1String(title);
        k.menuText = QLatin1String(menu);
        k.make = make;
        addWindowKind(k);
    };
    kind("FIN_ShipBudget", QT_TRANSLATE_NOOP("YVFinApp", "Fin. ShipBudget"),
         QT_TRANSLATE_NOOP("YVFinApp", "Ship Budget"), [] { return new YVFinBudgetWin; });
    kind("FIN_BudgetApprove", QT_TRANSLATE_NOOP("YVFinApp", "Budget Approvel"),
         QT_TRANSLATE_NOOP("YVFinApp", "Budget Approve"), [] { return new YVFinBudgetApprovalWin; });
    // The ship's budget items open in YVFinShipBudgetWin, while "FIN_ShipBudget" above opens
    // YVFinBudgetWin; the key and class names do not pair up.
    kind("FIN_Config", QT_TRANSLATE_NOOP("YVFinApp", "Ship Budget Config"),
         QT_TRANSLATE_NOOP("YVFinApp", "Ship Budget Item Config"), [] { return new YVFinShipBudgetWin; });
    kind("FIN_BillBasic", QT_TRANSLATE_NOOP("YVFinApp", "Bill Management"),
         QT_TRANSLATE_NOOP("YVFinApp", "Bill Basic"), [] { return new YVFinBillManagementWin; });
    kind("FIN_BillApprove", QT_TRANSLATE_NOOP("YVFinApp", "Bill Approval"),
         QT_TRANSLATE_NOOP("YVFinApp", "Bill Approve"), [] { return new YVFinBillApproaveWin; });
    kind("FIN_BillPay", QT_TRANSLATE_NOOP("YVFinApp", "Fin. Bill Payment"),
         QT_TRANSLATE_NOOP("YVFinApp", "Bill Pay"), [] { return new YVFinBillPaymentWin; });
    kind("FIN_BillCheck", QT_TRANSLATE_NOOP("YVFinApp", "Fin. ShipBudget Bill Check"),
         QT_TRANSLATE_NOOP("YVFinApp", "Bill Check"), [] { return new YVFinBillCheckWin; });
    kind("FIN_Expense", QT_TRANSLATE_NOOP("YVFinApp", "Fin. Expense"),
         QT_TRANSLATE_NOOP("YVFinApp", "Expense Actually"), [] { return new YVFinExpenseWin; });
    // Settlements, not the payment of a bill, which is "FIN_BillPay".
    kind("FIN_Payment", QT_TRANSLATE_NOOP("YVFinApp", "Fin. Fin Settle"),
         QT_TRANSLATE_NOOP("YVFinApp", "Payment"), [] { return new YVFinSettleWin; });
}
