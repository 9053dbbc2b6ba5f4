/*
 * Registers the module's windows under their function keys, each with a factory that builds the
 * window when it is asked for. Expenses belong to the finance plug-in, so that menu entry, like
 * openMtrFinWin(), only sends it a call with a function key. One further widget is lent out to
 * callers that supply its owner and parent.
 */
#include "YVMtrApp.h"

#include "YVMtrApplyWin.h"
#include "YVMtrApproveWin.h"
#include "YVMtrSendSheetWin.h"
#include "YVMtrShipConfigWin.h"
#include "YVMtrShipSettingWin.h"
#include "YVMtrStockAlarmWin.h"

#include "YVMtrCorpManaulWin.h"
#include "YVMtrCorpManualSubWin.h"

#include "YVQSession.h"

YVMtrApp::YVMtrApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QString::fromLatin1(QT_TRANSLATE_NOOP("YVMtrApp", "Mtr. Management")))
{
    // The module's own menu, in this order: catalogue, ship configure, apply, send sheet, approve,
    // finance (a hand-over), ship setting, stock alarm.
    WindowKind catalogue;
    catalogue.function = QStringLiteral("MTR_BasicInfo");
    catalogue.title = QString::fromLatin1(QT_TRANSLATE_NOOP("YVMtrApp", "Mtr. Corporation Manaul"));
    catalogue.menuText = QString::fromLatin1(QT_TRANSLATE_NOOP("YVMtrApp", "Mtr. Corporation Manual"));
    // The factory only runs when the window is wanted; no window is built while the module is
    // being set up.
    catalogue.make = [] {
        return new YVMtrCorpManaulWin;
    };
    addWindowKind(catalogue);
    WindowKind shipConfigure;
    shipConfigure.function = QStringLiteral("MTR_ShipMtrInfo");
    shipConfigure.title =
        QString::fromLatin1(QT_TRANSLATE_NOOP("YVMtrApp", "Ship & Mtr. Configure Management"));
    shipConfigure.menuText = QString::fromLatin1(QT_TRANSLATE_NOOP("YVMtrApp", "Mtr. Ship Configure"));
    shipConfigure.make = [] {
        return new YVMtrShipConfigWin;
    };
    addWindowKind(shipConfigure);
    WindowKind apply;
    // openApplyWin() opens the window by this key, so the two have to change together.
    apply.function = QStringLiteral("MTR_MtrApply");
    apply.title = QString::fromLatin1(QT_TRANSLATE_NOOP("YVMtrApp", "Mtr. Apply"));
    apply.make = [] {
        return new YVMtrApplyWin;
    };
    addWindowKind(apply);
    WindowKind sendSheet;
    sendSheet.function = QStringLiteral("MTR_MtrSendSheet");
    sendSheet.title = QString::fromLatin1(QT_TRANSLATE_NOOP("YVMtrApp", "Mtr. Send sheet"));
    sendSheet.menuText = QString::fromLatin1(QT_TRANSLATE_NOOP("YVMtrApp", "Mtr. Send Sheet"));
    sendSheet.make = [] {
        return new YVMtrSendSheetWin;
    };
    addWindowKind(sendSheet);
    WindowKind approve;
    approve.function = QStringLiteral("MTR_MtrApprove");
    approve.title = QString::fromLatin1(QT_TRANSLATE_NOOP("YVMtrApp", "Mtr. Approve"));
    approve.make = [] {
        return new YVMtrApproveWin;
    };
    addWindowKind(approve);
    // The finance plug-in opens its windows only by function key; material costs are expenses.
    addHandOver(QT_TRANSLATE_NOOP("YVMtrApp", "Mtr. Finance"), QStringLiteral("Yorvan.TivApp.Fin"),
                QStringLiteral("YVQCORE_OpenAppWin"),
                QVariantMap{{QStringLiteral("function"), QStringLiteral("FIN_Expense")},
                            {QStringLiteral("param"), QVariant()}});
    WindowKind shipSetting;
    shipSetting.function = QStringLiteral("MTR_MtrShipSetting");
    shipSetting.title = QString::fromLatin1(QT_TRANSLATE_NOOP("YVMtrApp", "Mtr. Ship Setting"));
    shipSetting.make = [] {
        return new YVMtrShipSettingWin;
    };
    addWindowKind(shipSetting);
    WindowKind stockAlarm;
    stockAlarm.function = QStringLiteral("MTR_StockAlarm");
    stockAlarm.title = QString::fromLatin1(QT_TRANSLATE_NOOP("YVMtrApp", "Mtr. Stock Alarm"));
    stockAlarm.make = [] {
        return new YVMtrStockAlarmWin;
    };
    addWindowKind(stockAlarm);
    // The widget is known by a pair of names, one beginning with New and one with Del. The factory
    // ignores the argument map, so a caller cannot preset anything; the parent it passes goes
    // straight to the widget.
    addLendable(QStringLiteral("MTR_NewMtrCmnWin"), QStringLiteral("MTR_DelMtrCmnWin"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &) -> QWidget * {
                    return new YVMtrCorpManualSubWin(owner, parent);
                });
}

void YVMtrApp::openApplyWin(QString stdNo, QString apsNo)
{
    // The lent tree takes no department from outside, so the window opens as from the menu; the
    // two texts stay part of the call for the senders that name them.
    Q_UNUSED(stdNo)
    Q_UNUSED(apsNo)
    openWindow(QStringLiteral("MTR_MtrApply"));
}

// Makes the same call as the finance entry in the constructor, with the same function key and an
// empty param, so keep the two alike. If the plug-in is not found, it logs a warning and opens
// nothing.
void YVMtrApp::openMtrFinWin()
{
    // The session is tested before it is asked for the plug-in, as there may be none. No session
    // and no plug-in both end in the null handled below.
    YVQApp *fin = YVQSession::instance()
                      ? YVQSession::instance()->findAppByKey(QStringLiteral("Yorvan.TivApp.Fin"))
                      : nullptr;
    if (!fin) {
        qWarning("YVMtrApp: the plug-in Yorvan.TivApp.Fin is not installed.");
        return;
    }
    fin->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                      QVariantMap{{QStringLiteral("function"), QStringLiteral("FIN_Expense")},
                                  {QStringLiteral("param"), QVariant()}});
}
