#include "YVFinApp.h"

#include "YVFinBillWins.h"
#include "YVFinBudgetWins.h"

#include "YVQMessageBox.h"

#include <QMessageBox>

YVFinApp::YVFinApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QString::fromLatin1(QT_TRANSLATE_NOOP("YVFinApp", "Fin Management")))
{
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
    kind("FIN_Config", QT_TRANSLATE_NOOP("YVFinApp", "Ship Budget Config"),
         QT_TRANSLATE_NOOP("YVFinApp", "Budget Item Config"), [] { return new YVFinShipBudgetWin; });
    kind("FIN_BillBasic", QT_TRANSLATE_NOOP("YVFinApp", "Bill Management"),
         QT_TRANSLATE_NOOP("YVFinApp", "Bill Basic"), [] { return new YVFinBillManagementWin; });
    kind("FIN_BillApprove", QT_TRANSLATE_NOOP("YVFinApp", "Bill Approval"),
         QT_TRANSLATE_NOOP("YVFinApp", "Bill Approve"), [] { return new YVFinBillApproaveWin; });
    kind("FIN_BillPay", QT_TRANSLATE_NOOP("YVFinApp", "Fin. Bill Payment"),
         QT_TRANSLATE_NOOP("YVFinApp", "Bill Pay"), [] { return new YVFinBillPaymentWin; });
    kind("FIN_BillCheck", QT_TRANSLATE_NOOP("YVFinApp", "Fin. ShipBudget Bill Check"),
         QT_TRANSLATE_NOOP("YVFinApp", "Bill Check"), [] { return new YVFinBillCheckWin; });
}

QVariant YVFinApp::externalCall(const QString &command, const QVariant &arg)
{
    static const QStringList notBuilt = {QStringLiteral("FIN_Expense"), QStringLiteral("FIN_Payment")};
    if (command == QLatin1String("YVQCORE_OpenAppWin") &&
        notBuilt.contains(arg.toMap().value(QStringLiteral("function")).toString())) {
        const QString text = tr("This finance window is not built yet.");
        YVQMessageBox::show(nullptr, tr("Information"), text, text, QMessageBox::Information, QMessageBox::Ok,
                            QMessageBox::Ok);
        return QVariant(false);
    }
    return YVQModuleApp::externalCall(command, arg);
}
