/*
 * Registers what the part module offers while its application object is constructed: windows under
 * function keys, menu entries that hand over to other plug-ins, and two widgets lent under pairs
 * of create and delete names. Windows and lent widgets are passed as factory lambdas, not as
 * finished objects. handOver() looks up another plug-in by key when it is called and forwards a
 * command to it.
 */
#include "YVPrtApp.h"

#include "YVPrtApplyWin.h"
#include "YVPrtApproveWin.h"
#include "YVPrtCmnWin.h"
#include "YVPrtInfoWin.h"
#include "YVPrtSdsWin.h"
#include "YVPrtShipPartWin.h"
#include "YVPrtShipSettingWin.h"
#include "YVPrtStdTree.h"
#include "YVPrtStockAlarmWin.h"

#include "YVQSession.h"

// Captions are still untranslated when fromLatin1() widens them, so a new one must stay within
// Latin-1.
YVPrtApp::YVPrtApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QString::fromLatin1(QT_TRANSLATE_NOOP("YVPrtApp", "Part Management")))
{
    // The windows and the two hand-overs in the order of the module's own menu.
    addWindowKind(QStringLiteral("PRT_BasicInfo"),
                  QString::fromLatin1(QT_TRANSLATE_NOOP("YVPrtApp", "Part Information")),
                  [] { return new YVPrtInfoWin; });
    addWindowKind(QStringLiteral("PRT_ShipPartInfo"),
                  QString::fromLatin1(QT_TRANSLATE_NOOP("YVPrtApp", "Ship Part Information")),
                  [] { return new YVPrtShipPartWin; });
    addWindowKind(QStringLiteral("PRT_PrtApply"),
                  QString::fromLatin1(QT_TRANSLATE_NOOP("YVPrtApp", "Part Apply")),
                  [] { return new YVPrtApplyWin; });
    addWindowKind(QStringLiteral("PRT_PrtApprove"),
                  QString::fromLatin1(QT_TRANSLATE_NOOP("YVPrtApp", "Part Approve")),
                  [] { return new YVPrtApproveWin; });
    addWindowKind(QStringLiteral("PRT_PrtSendSheet"),
                  QString::fromLatin1(QT_TRANSLATE_NOOP("YVPrtApp", "Part Send Detail Sheet")),
                  [] { return new YVPrtSdsWin; });
    // The argument is the plain number 0 here, while the finance entry sends a map of function
    // code and empty parameter.
    addHandOver(QT_TRANSLATE_NOOP("YVPrtApp", "Part Warehouse"), QStringLiteral("Yorvan.TivApp.Whs"),
                QStringLiteral("YVWHS_OpenIOWin"), QVariant(0));
    // The finance plug-in opens its windows only by function key; part costs are expenses.
    addHandOver(QT_TRANSLATE_NOOP("YVPrtApp", "Part Finance"), QStringLiteral("Yorvan.TivApp.Fin"),
                QStringLiteral("YVQCORE_OpenAppWin"),
                QVariantMap{{QStringLiteral("function"), QStringLiteral("FIN_Expense")},
                            {QStringLiteral("param"), QVariant()}});
    addWindowKind(QStringLiteral("PRT_PrtShipSetting"),
                  QString::fromLatin1(QT_TRANSLATE_NOOP("YVPrtApp", "Part Ship Setting")),
                  [] { return new YVPrtShipSettingWin; });
    addWindowKind(QStringLiteral("PRT_StockAlarm"),
                  QString::fromLatin1(QT_TRANSLATE_NOOP("YVPrtApp", "Part Stock Alarm")),
                  [] { return new YVPrtStockAlarmWin; });
    // This factory ignores the argument map; the picker gets nothing but its owner and parent.
    addLendable(QStringLiteral("YVPRT_NewPrtCmnWin"), QStringLiteral("YVEQU_DelPrtCmnWin"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &) -> QWidget * {
                    return new YVPrtCmnWin(owner, parent);
                });
    addLendable(QStringLiteral("YVPRT_NewOrgTree"), QStringLiteral("YVPRT_DelOrgTree"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &arg) -> QWidget * {
                    auto *tree = new YVPrtStdTree(owner, parent);
                    // Without "checkBoxShow" in the map, value() gives an invalid QVariant, whose
                    // toString() is an empty caption.
                    tree->setCheckBoxText(arg.value(QStringLiteral("checkBoxShow")).toString());
                    // Leaving out "opensOnUnit" means true; a value that is present and converts
                    // to false, such as 0, turns it off.
                    tree->setOpensOnFirstChoosable(arg.value(QStringLiteral("opensOnUnit"), true).toBool());
                    return tree;
                });
}

// The command and its argument go through unchanged and nothing is returned, so the caller can't
// tell whether the plug-in was there.
void YVPrtApp::handOver(const QString &appKey, const QString &command, const QVariant &arg)
{
    // With no session the lookup is skipped and app is null, so that case and an unknown key share
    // the branch below.
    YVQApp *app = YVQSession::instance() ? YVQSession::instance()->findAppByKey(appKey) : nullptr;
    if (!app) {
        qWarning("YVPrtApp: the plug-in %s is not installed.", qUtf8Printable(appKey));
        return;
    }
    app->externalCall(command, arg);
}
