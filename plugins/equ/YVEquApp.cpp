#include "YVEquApp.h"

#include "YVEquCmnWin.h"
#include "YVEquCwbtTree.h"
#include "YVEquInfoDetail.h"
#include "YVEquInfoList.h"
#include "YVEquJobList.h"
#include "YVEquMainWin.h"
#include "YVEquShipSelect.h"

#include "YVQTabWidget.h"

#include <QMenu>
#include <QMenuBar>

namespace {

struct Function
{
    const char *key;
    const char *menuText;
};

// In tab order: the function key of each lower tab of the window and its menu entry.
const Function kFunctions[] = {
    {"EQU_BasicInfo", QT_TRANSLATE_NOOP("YVEquApp", "Ship Equipment Info")},
    {"EQU_PartInfo", QT_TRANSLATE_NOOP("YVEquApp", "Equipment Part Info")},
    {"EQU_WorkInfo", QT_TRANSLATE_NOOP("YVEquApp", "Equipment Job Info")},
    {"EQU_CounterInfo", QT_TRANSLATE_NOOP("YVEquApp", "Equipment Counter Info")},
    {"EQU_BluePrintInfo", QT_TRANSLATE_NOOP("YVEquApp", "Equipment Blueprint Info")},
};

const char *const kTitle = QT_TRANSLATE_NOOP("YVEquApp", "Equ.");

QString str(const QVariantMap &arg, const char *key)
{
    return arg.value(QLatin1String(key)).toString();
}

} // namespace

YVEquApp::YVEquApp(QObject *parent, YVQWorkbench *workbench)
    : YVQModuleApp(parent, workbench, QStringLiteral(QT_TRANSLATE_NOOP("YVEquApp", "Equipment Management")))
{
    for (const Function &function : kFunctions) {
        addWindowKind(
            QLatin1String(function.key), QLatin1String(kTitle), [] { return new YVEquMainWin(nullptr); },
            false);
    }

    addLendable(QStringLiteral("YVEQU_NewCwbtTree"), QStringLiteral("YVEQU_DelCwbtTree"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &arg) {
                    auto *tree = new YVEquCwbtTree(owner, parent);
                    tree->setRequestInfo(str(arg, "group"), str(arg, "requestKey"), str(arg, "returnMessage"),
                                         str(arg, "checkBoxShow"));
                    return tree;
                });
    addLendable(QStringLiteral("YVEQU_NewEquList"), QStringLiteral("YVEQU_DelEquList"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &arg) {
                    return new YVEquInfoList(owner, parent,
                                             arg.value(QStringLiteral("isShowRefreshBef")).toBool());
                });
    addLendable(QStringLiteral("YVEQU_NewEquInfoDetail"), QStringLiteral("YVEQU_DelEquInfoDetail"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &) {
                    return new YVEquInfoDetail(owner, parent);
                });
    addLendable(QStringLiteral("YVEQU_NewJobList"), QStringLiteral("YVEQU_DelJobList"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &) {
                    return new YVEquJobList(owner, parent);
                });
    addLendable(QStringLiteral("YVEQU_NewCmnWin"), QStringLiteral("YVEQU_DelCmnWin"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &arg) {
                    return new YVEquCmnWin(owner, parent, arg.value(QStringLiteral("param")));
                });
    addLendable(QStringLiteral("YVEQU_NewShipSelect"), QStringLiteral("YVEQU_DelShipSelect"),
                [](YVQAppWinBase *owner, QWidget *parent, const QVariantMap &) {
                    return new YVEquShipSelect(owner, parent);
                });
}

YVQAppWinBase *YVEquApp::openEquMainWin(const QString &function)
{
    int tab = -1;
    for (int i = 0; i < int(std::size(kFunctions)); ++i) {
        if (function == QLatin1String(kFunctions[i].key))
            tab = i;
    }
    if (tab < 0)
        return nullptr;
    YVQAppWinBase *window = openWindow(function);
    auto *mainWin = qobject_cast<YVEquMainWin *>(window);
    YVQTabWidget *tabs = mainWin ? mainWin->getTabWidget(YVQAppMainWinRightBottom) : nullptr;
    if (tabs && tab < tabs->count())
        tabs->setCurrentIndex(tab);
    return window;
}

bool YVEquApp::createMenus(QMenuBar *menuBar)
{
    if (!menuBar)
        return false;
    QMenu *menu = menuBar->addMenu(text(QStringLiteral("Equipment Management")));
    void (YVEquApp::*const openers[])() = {&YVEquApp::openManageWin, &YVEquApp::openEquPartWin,
                                           &YVEquApp::openEquJobWin, &YVEquApp::openEquCounterWin,
                                           &YVEquApp::openEquBluprintWin};
    for (int i = 0; i < int(std::size(kFunctions)); ++i) {
        QAction *action = new QAction(text(QLatin1String(kFunctions[i].menuText)), this);
        menu->addAction(action);
        connect(action, &QAction::triggered, this, openers[i]);
    }
    return true;
}

QVariant YVEquApp::externalCall(const QString &command, const QVariant &arg)
{
    if (command == QLatin1String("YVQCORE_OpenAppWin")) {
        openEquMainWin(arg.toMap().value(QStringLiteral("function")).toString());
        return QVariant(false);
    }
    return YVQModuleApp::externalCall(command, arg);
}

void YVEquApp::openManageWin()
{
    openEquMainWin(QStringLiteral("EQU_BasicInfo"));
}

void YVEquApp::openEquPartWin()
{
    openEquMainWin(QStringLiteral("EQU_PartInfo"));
}

void YVEquApp::openEquJobWin()
{
    openEquMainWin(QStringLiteral("EQU_WorkInfo"));
}

void YVEquApp::openEquCounterWin()
{
    openEquMainWin(QStringLiteral("EQU_CounterInfo"));
}

void YVEquApp::openEquBluprintWin()
{
    openEquMainWin(QStringLiteral("EQU_BluePrintInfo"));
}
