#include "YVMtrApp.h"

#include "YVMtrApplyWin.h"
#include "YVMtrApproveWin.h"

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
    WindowKind apply;
    apply.function = QStringLiteral("MTR_MtrApply");
    apply.title = QString::fromLatin1(QT_TRANSLATE_NOOP("YVMtrApp", "Mtr. Apply"));
    apply.menuText = QString::fromLatin1(QT_TRANSLATE_NOOP("YVMtrApp", "Material Apply"));
    apply.make = [] {
        return new YVMtrApplyWin;
    };
    addWindowKind(apply);
    WindowKind approve;
    approve.function = QStringLiteral("MTR_MtrApprove");
    approve.title = QString::fromLatin1(QT_TRANSLATE_NOOP("YVMtrApp", "Mtr. Approve"));
    approve.menuText = QString::fromLatin1(QT_TRANSLATE_NOOP("YVMtrApp", "Material Approve"));
    approve.make = [] {
        return new YVMtrApproveWin;
    };
    addWindowKind(approve);
    // The module's other windows are still to come: the server's menu entries for them say so.
    const QList<QPair<const char *, const char *>> later = {
        {"MTR_ShipMtrInfo", QT_TRANSLATE_NOOP("YVMtrApp", "Ship Material")},
        {"MTR_MtrShipSetting", QT_TRANSLATE_NOOP("YVMtrApp", "Material Ship Setting")},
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

YVQAppWinBase *YVMtrApp::openApplyWin(const QString &stdNo, const QString &apsNo)
{
    // The lent tree takes no department from outside, so the window opens as from the menu; the
    // two texts stay part of the call for the senders that name them.
    Q_UNUSED(stdNo)
    Q_UNUSED(apsNo)
    return openWindow(QStringLiteral("MTR_MtrApply"));
}
