/*
 * Fills the module's two tables once, in the constructor: window kinds, each under a function key,
 * and lendable widgets, each under a pair of New and Delete commands. No window is made here; an
 * entry holds a lambda that makes a new one when it is called. Titles and menu texts are marked
 * with QT_TRANSLATE_NOOP, which leaves the English source text in the entry, so the marked text
 * and its context "YVPsnApp" must stay as the translations know them.
 */
#include "YVPsnApp.h"

#include "YVPsnApplyWin.h"
#include "YVPsnApproveWin.h"
#include "YVPsnContractAlarmWin.h"
#include "YVPsnCrtAlarmWin.h"
#include "YVPsnDeptWin.h"
#include "YVPsnInfoCard.h"
#include "YVPsnInfoWin.h"
#include "YVPsnSelectWin.h"
#include "YVPsnSignOnOffWin.h"

YVPsnApp::YVPsnApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QString::fromLatin1(QT_TRANSLATE_NOOP("YVPsnApp", "Person Management")))
{
    // The module's windows in menu order.
    WindowKind info;
    info.function = QStringLiteral("PSN_BasicInfo");
    // This kind is filled in field by field because its menu text differs from its title; the
    // kinds added through the three-argument call give only a function, a title and a maker.
    info.title = QString::fromLatin1(QT_TRANSLATE_NOOP("YVPsnApp", "Psn. Information"));
    info.menuText = QString::fromLatin1(QT_TRANSLATE_NOOP("YVPsnApp", "Psn. Management Information"));
    info.make = [] {
        return new YVPsnInfoWin;
    };
    addWindowKind(info);
    // The crew applications and their approval.
    addWindowKind(QStringLiteral("PSN_Apply"),
                  QString::fromLatin1(QT_TRANSLATE_NOOP("YVPsnApp", "Psn. Apply")),
                  [] { return new YVPsnApplyWin; });
    addWindowKind(QStringLiteral("PSN_Approve"),
                  QString::fromLatin1(QT_TRANSLATE_NOOP("YVPsnApp", "Psn. Approve")),
                  [] { return new YVPsnApproveWin; });
    // Sign-on and sign-off: one window, on the tab "param" names (0 sign-on, 1 sign-off; none: 0).
    for (const char *function : {"PSN_ShipUp", "PSN_ShipDown"}) {
        // A fresh kind for each pass, so nothing set for one function carries over to the other.
        WindowKind shipOnOff;
        shipOnOff.function = QLatin1String(function);
        shipOnOff.title = QString::fromLatin1(QT_TRANSLATE_NOOP("YVPsnApp", "Psn. Sign On Off"));
        shipOnOff.make = [] {
            return new YVPsnSignOnOffWin;
        };
        // True for "PSN_ShipUp" only: the shared window is marked for the menu once, while
        // "PSN_ShipDown" is still registered under its own function.
        shipOnOff.inMenu = shipOnOff.function == QLatin1String("PSN_ShipUp");
        shipOnOff.tabPane = YVQAppMainWinRightTop;
        shipOnOff.tab = TabFromParam;
        addWindowKind(shipOnOff);
    }
    WindowKind contractAlarm;
    contractAlarm.function = QStringLiteral("PSN_ContractAlarm");
    contractAlarm.title = QString::fromLatin1(QT_TRANSLATE_NOOP("YVPsnApp", "Psn. Contract Alarm"));
    contractAlarm.make = [] {
        return new YVPsnContractAlarmWin;
    };
    addWindowKind(contractAlarm);
    WindowKind crtAlarm;
    crtAlarm.function = QStringLiteral("PSN_CrtAlarm");
    crtAlarm.title = QString::fromLatin1(QT_TRANSLATE_NOOP("YVPsnApp", "Psn. Certificate Alarm"));
    crtAlarm.menuText = QString::fromLatin1(QT_TRANSLATE_NOOP("YVPsnApp", "Psn. Certificate ALarm"));
    crtAlarm.make = [] {
        return new YVPsnCrtAlarmWin;
    };
    addWindowKind(crtAlarm);
    addWindowKind(QStringLiteral("PSN_Department"),
                  QString::fromLatin1(QT_TRANSLATE_NOOP("YVPsnApp", "Psn. Department")),
                  [] { return new YVPsnDeptWin; });
    // The employee card, a window of its own showing the employee named by "param".
    addLendable(QStringLiteral("YVPSN_NewPsnInfoDetail"), QStringLiteral("YVPSN_DelPsnInfoDetail"),
                [](YVQAppWinBase *, QWidget *parent, const QVariantMap &arg) -> QWidget * {
                    auto *card = new YVPsnInfoCard(parent);
                    // Without "param" the map yields an empty string, which is passed on all the
                    // same.
                    card->changeByKey(arg.value(QStringLiteral("param")).toString());
                    return card;
                });
    // "Select Person"; "isShowAllPeople" false lists only those available to go on board.
    addLendable(QStringLiteral("YVPSN_NewPsnSelectWin"), QStringLiteral("YVPSN_DelPsnSelectWin"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &arg) -> QWidget * {
                    // The default is true, so a caller who leaves the key out gets every employee;
                    // only an explicit false narrows the list.
                    const QVariant all = arg.value(QStringLiteral("isShowAllPeople"), true);
                    return new YVPsnSelectWin(owner, parent, all);
                });
}
