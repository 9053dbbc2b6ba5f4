#include "YVPrtApp.h"

#include "YVPrtCmnWin.h"
#include "YVPrtInfoWin.h"
#include "YVPrtStdTree.h"

#include "YVQWorkbench.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

YVPrtApp::YVPrtApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QString::fromLatin1(QT_TRANSLATE_NOOP("YVPrtApp", "Part Management")))
{
    addWindowKind(QStringLiteral("PRT_BasicInfo"), QString::fromLatin1(QT_TRANSLATE_NOOP("YVPrtApp", "Part Information")),
                  [] { return new YVPrtInfoWin; });
    addLendable(QStringLiteral("YVPRT_NewPrtCmnWin"), QStringLiteral("YVEQU_DelPrtCmnWin"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &) -> QWidget * {
                    return new YVPrtCmnWin(owner, parent);
                });
    addLendable(QStringLiteral("YVPRT_NewOrgTree"), QStringLiteral("YVPRT_DelOrgTree"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &arg) -> QWidget * {
                    auto *tree = new YVPrtStdTree(owner, parent);
                    tree->setCheckBoxText(arg.value(QStringLiteral("checkBoxShow")).toString());
                    return tree;
                });
}

bool YVPrtApp::createMenus(QMenuBar *menuBar)
{
    if (!YVQModuleApp::createMenus(menuBar))
        return false;
    // The module's menu is the one just added: the two hand-overs follow its windows.
    QMenu *menu = menuBar->actions().isEmpty() ? nullptr : menuBar->actions().constLast()->menu();
    if (!menu)
        return true;
    QAction *warehouse = new QAction(tr("Part Warehouse"), this);
    connect(warehouse, &QAction::triggered, this, &YVPrtApp::openPrtWhsWin);
    menu->addAction(warehouse);
    QAction *finance = new QAction(tr("Part Finance"), this);
    connect(finance, &QAction::triggered, this, &YVPrtApp::openPrtFinWin);
    menu->addAction(finance);
    return true;
}

void YVPrtApp::openPrtWhsWin()
{
    YVQWorkbench *bench = YVQWorkbench::instance();
    YVQApp *warehouse = bench ? bench->findAppByKey(QStringLiteral("Yorvan.TivApp.Whs")) : nullptr;
    if (warehouse)
        warehouse->externalCall(QStringLiteral("YVWHS_OpenIOWin"), QVariant(0));
}

void YVPrtApp::openPrtFinWin()
{
    // The finance plug-in opens its windows only by function key; part costs are expenses.
    YVQWorkbench *bench = YVQWorkbench::instance();
    YVQApp *finance = bench ? bench->findAppByKey(QStringLiteral("Yorvan.TivApp.Fin")) : nullptr;
    if (finance)
        finance->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                              QVariantMap{{QStringLiteral("function"), QStringLiteral("FIN_Expense")},
                                          {QStringLiteral("param"), QVariant()}});
}
