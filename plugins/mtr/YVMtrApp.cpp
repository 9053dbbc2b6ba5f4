#include "YVMtrApp.h"

#include "YVMtrCorpManaulWin.h"
#include "YVMtrCorpManualSubWin.h"

YVMtrApp::YVMtrApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QString::fromLatin1(QT_TRANSLATE_NOOP("YVMtrApp", "Mtr. Management")))
{
    WindowKind catalogue;
    catalogue.function = QStringLiteral("MTR_BasicInfo");
    catalogue.title = QString::fromLatin1(QT_TRANSLATE_NOOP("YVMtrApp", "Mtr. Corporation Manaul"));
    catalogue.menuText = QString::fromLatin1(QT_TRANSLATE_NOOP("YVMtrApp", "Mtr. Corporation Manual"));
    catalogue.make = [] {
        return new YVMtrCorpManaulWin;
    };
    addWindowKind(catalogue);
    // The module's other windows are still to come: the server's menu entries for them say so.
    const QList<QPair<const char *, const char *>> later = {
        {"MTR_ShipMtrInfo", QT_TRANSLATE_NOOP("YVMtrApp", "Ship Material")},
        {"MTR_MtrShipSetting", QT_TRANSLATE_NOOP("YVMtrApp", "Material Ship Setting")},
        {"MTR_MtrApply", QT_TRANSLATE_NOOP("YVMtrApp", "Material Apply")},
        {"MTR_MtrApprove", QT_TRANSLATE_NOOP("YVMtrApp", "Material Approve")},
        {"MTR_MtrSendSheet", QT_TRANSLATE_NOOP("YVMtrApp", "Material Send Sheet")},
        {"MTR_StockAlarm", QT_TRANSLATE_NOOP("YVMtrApp", "Material Stock Alarm")}};
    for (const auto &entry : later)
        addWindowKind(QLatin1String(entry.first), QLatin1String(entry.second), WindowMaker(), false);
    addLendable(QStringLiteral("MTR_NewMtrCmnWin"), QStringLiteral("MTR_DelMtrCmnWin"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &) -> QWidget * {
                    return new YVMtrCorpManualSubWin(owner, parent);
                });
    // The finance plug-in opens its windows only by function key; material costs are expenses.
    addHandOver(QT_TRANSLATE_NOOP("YVMtrApp", "Mtr. Finance"), QStringLiteral("Yorvan.TivApp.Fin"),
                QStringLiteral("YVQCORE_OpenAppWin"),
                QVariantMap{{QStringLiteral("function"), QStringLiteral("FIN_Expense")},
                            {QStringLiteral("param"), QVariant()}});
}
