// The client itself, loaded by the program file once it holds the single-instance lock and the
// installation is whole (see ProgramStart).
#include "YVQApplication.h"
#include "YVQDebugLog.h"
#include "YVQInstanceChannel.h"

#include "YVQConfigCipher.h"
#include "YVQInstallRoot.h"
#include "YVQLoginSettings.h"
#include "YVQSkin.h"
#include "YVQStartupTrace.h"
#include "YVQMainWindow.h"
#include "YVQWorkbench.h"

#include "YVLoginWin.h"

#include <QFont>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include <cstdio>

namespace {

// Tells the user that the program cannot start, on standard error and, where someone can see
// it, in a box.
int refuseStart(int &argc, char **argv, const QString &text)
{
    QApplication app(argc, argv);
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("YorvanTiv"), text, QMessageBox::Ok);
        box.exec();
    }
    return 2;
}

// How long a second start waits for the running client to come forward.
constexpr int kForwardWaitMs = 3000;

// The installation's language for the few texts shown before any log-in: the core set and, in
// Chinese, Qt's own (the box's button).
void installInstallationLanguage()
{
    const bool chinese = YVQLoginSettings::installationLanguage() == 0;
    auto *core = new QTranslator(qApp);
    if (core->load(YVQInstallRoot::filePath(chinese ? QStringLiteral("data/translation/chn/core_zh.qm")
                                                    : QStringLiteral("data/translation/eng/core_en.qm"))))
        QCoreApplication::installTranslator(core);
    auto *qt = new QTranslator(qApp);
    if (chinese && qt->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

// Brings the window the user works in to the front, as a second start asks: an open box, else
// the login window, else the main window once someone has logged in (it may be hidden in the
// tray; before any log-in it stays hidden).
void bringForward(bool loggedIn)
{
    YVQWorkbench *workbench = YVQWorkbench::instance();
    QWidget *window = QApplication::activeModalWidget();
    if (!window && workbench->loginWin() && workbench->loginWin()->isVisible())
        window = workbench->loginWin();
    if (!window && loggedIn)
        window = workbench->mainWin();
    if (!window)
        return;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

// A second start while a client runs: the running client's window comes forward, and this says
// why no second one opens, in the installation's language and in front of that window.
extern "C" Q_DECL_EXPORT int yorvanTivSecondStart(int argc, char **argv, const char *instanceLockPath)
{
    QApplication app(argc, argv);
    installInstallationLanguage();
    const QString title = QCoreApplication::translate("Title", "提示");
    const QString text =
        QCoreApplication::translate("Message", "检测到船舶机务管理系统已经在运行\n只能运行一个实例！");
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    if (!YVQInstanceChannel::askForward(QString::fromLocal8Bit(instanceLockPath), kForwardWaitMs))
        std::fprintf(stderr, "The running client did not answer.\n");
    // On the offscreen platform nobody could see or close a box.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.show();
        box.raise();
        box.activateWindow();
        box.exec();
    }
    return 1;
}

extern "C" Q_DECL_EXPORT int yorvanTivMain(int argc, char **argv, const char *instanceLockPath)
{
    // The log lives in the installation; nothing outside it is touched.
    YVQDebugLog::install();
    YVQStartupTrace::mark("program library entered");
    qDebug("YorvanTiv: single-instance lock taken, %s", instanceLockPath ? instanceLockPath : "");

    const QString cipherError = YVQConfigCipher::settingsError();
    if (!cipherError.isEmpty()) {
        qCritical("YorvanTiv: %s", qUtf8Printable(cipherError));
        return refuseStart(argc, argv, cipherError);
    }

    YVQApplication app(argc, argv);
    YVQSkin::apply(QStringLiteral("default"));
    QFont font = QApplication::font();
    font.setPointSize(9);
    QApplication::setFont(font);
    YVQStartupTrace::mark("skin and font set");
    // A second start asks this client for its window rather than opening another.
    bool loggedIn = false;
    QObject::connect(YVQWorkbench::instance(), &YVQWorkbench::loggedIn, &app, [&loggedIn] { loggedIn = true; });
    YVQInstanceChannel channel;
    if (instanceLockPath && channel.listen(QString::fromLocal8Bit(instanceLockPath)))
        QObject::connect(&channel, &YVQInstanceChannel::forwardAsked, &channel, [&loggedIn] { bringForward(loggedIn); });
    // The exit code tells only whether another client was running.
    app.exec();
    return 0;
}
