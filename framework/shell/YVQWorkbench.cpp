#include "YVQWorkbench.h"
#include "YVQInputLimits.h"

#include "YVLoginWin.h"
#include "YVQApp.h"
#include "YVQAppMainWinBase.h"
#include "YVQAppPlugin.h"
#include "YVQConfigCipher.h"
#include "YVQLoginSettings.h"
#include "YVQMainWindow.h"
#include "YVQPluginMetaData.h"
#include "YVQRequestMappingParser.h"
#include "YVQStartupTrace.h"
#include "YVQTimings.h"

#include "YVQDataEngine.h"
#include "YVQInstallRoot.h"
#include "YVQMessageBox.h"
#include "YVQSignalObject.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QLocale>
#include <QMdiArea>
#include <QPainter>
#include <QPluginLoader>
#include <QPointer>
#include <QProcess>
#include <QSplashScreen>
#include <QTimer>
#include <QTranslator>
#include <QVersionNumber>

namespace {

// The instance program lies outside the system; only its name and folder are fixed.
const char *const kInstanceProgram = "TivInsatnce";

// The splash comes before the login window installs the interface language, so its two texts are
// looked up here in the installation's language; the picture itself holds only the name and the
// drawing, so that it speaks every language alike.
void drawSplashTexts(QPixmap *pixmap)
{
    QTranslator chinese;
    const bool inChinese =
        YVQLoginSettings::installationLanguage() == 0 &&
        chinese.load(YVQInstallRoot::filePath(QStringLiteral("data/translation/chn/core_zh.qm")));
    const auto text = [&](const char *source) {
        const QString translated = inChinese ? chinese.translate("YVQWorkbench", source) : QString();
        return translated.isEmpty() ? QString::fromUtf8(source) : translated;
    };
    QPainter painter(pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font = painter.font();
    font.setPixelSize(16);
    painter.setFont(font);
    painter.setPen(QColor(0xd4, 0xe4, 0xf2));
    painter.drawText(QPoint(32, 114), text(QT_TRANSLATE_NOOP("YVQWorkbench", "Fleet technical management")));
    painter.drawText(QPoint(32, 272), text(QT_TRANSLATE_NOOP("YVQWorkbench", "Starting ...")));
}

// Versions are compared as version numbers ("1.0.10" is newer than "1.0.9"); text that does not
// start with a number compares below any number.
int compareVersions(const QString &a, const QString &b)
{
    qsizetype suffixA = 0;
    qsizetype suffixB = 0;
    const QVersionNumber va = QVersionNumber::fromString(a, &suffixA);
    const QVersionNumber vb = QVersionNumber::fromString(b, &suffixB);
    const int byNumber = QVersionNumber::compare(va, vb);
    if (byNumber != 0)
        return byNumber;
    return QString::compare(a.mid(suffixA), b.mid(suffixB));
}

} // namespace

class YVQWorkbench::Private
{
public:
    // An installed plug-in, chosen at start-up by the key and version its metadata declares. Its
    // library is loaded, its translations installed and its application made at the first use of its
    // key, so a start pays only for the modules the user opens.
    struct Plugin
    {
        QString fileName; // in the plug-ins folder
        QString key;
        QString version;
        YVQPluginMetaData meta;
        YVQApp *app = nullptr;
        bool unusable = false; // its library or its application could not be made (said once)
    };

    // In load order: by file name, a newer version of a key in the place of the older one's end.
    QList<Plugin> plugins;
    // The older files of each key, newest first: one takes the place of a file that fails to load.
    QMap<QString, QList<Plugin>> olderFiles;
    QPointer<YVLoginWin> loginWin;
    YVQMainWindow *mainWin = nullptr;
    QProcess *instanceProcess = nullptr;
    QString shipNo;
    QString shipName;
    bool isShip = false;
    QString instanceUrl;
    QString showNextTime = QStringLiteral("Y");
    QAction *helpAction = nullptr;
    QMap<QString, QString> mapping;
    QMap<QString, QVariant> session;
    QSplashScreen *splash = nullptr;
    QElapsedTimer splashShown; // the start-up pause counts from here
    QTimer *instanceTimer = nullptr;
    // The translators of the language set last: removed before another set is installed, so
    // that each file is installed once however often users log in.
    QList<QTranslator *> translators;
    // The translation folder of that language; empty before the first log-in.
    QString translationFolder;

    static QString pluginFolder() { return YVQInstallRoot::filePath(QStringLiteral("plugins")); }

    Plugin *pluginOf(const QString &key)
    {
        for (Plugin &plugin : plugins) {
            if (plugin.key == key)
                return &plugin;
        }
        return nullptr;
    }

    QList<YVQApp *> madeApps() const
    {
        QList<YVQApp *> made;
        for (const Plugin &plugin : plugins) {
            if (plugin.app)
                made.append(plugin.app);
        }
        return made;
    }

    // Whether a plug-in whose application is not made yet owns the translation file: it is
    // installed with that application.
    bool waitsForItsPlugin(const QString &fileName) const
    {
        for (const Plugin &plugin : plugins) {
            if (!plugin.app && !plugin.unusable && plugin.meta.ownsTranslation(fileName))
                return true;
        }
        return false;
    }

    void installTranslation(const QDir &dir, const QString &file)
    {
        QTranslator *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(file, dir.absolutePath(), QString(), QStringLiteral("\x01")))
            install(translator);
        else
            delete translator;
    }

    // Loads the plug-in's library and makes its application, once; false when either fails for
    // every file of its key (a file that fails gives way to the next older one).
    bool make(Plugin &plugin, YVQWorkbench *workbench)
    {
        while (!makeFile(plugin, workbench) && !olderFiles.value(plugin.key).isEmpty()) {
            const QString failed = plugin.fileName;
            plugin = olderFiles[plugin.key].takeFirst();
            qWarning("YVQWorkbench: plug-in %s did not load; the older %s of %s takes its place.",
                     qUtf8Printable(failed), qUtf8Printable(plugin.version), qUtf8Printable(plugin.key));
        }
        return plugin.app;
    }

    // Keeps an older file of a key, in the order of versions, newest first.
    void keepOlder(const Plugin &plugin)
    {
        QList<Plugin> &older = olderFiles[plugin.key];
        qsizetype at = 0;
        while (at < older.size() && compareVersions(older.at(at).version, plugin.version) >= 0)
            ++at;
        older.insert(at, plugin);
    }

    bool makeFile(Plugin &plugin, YVQWorkbench *workbench)
    {
        if (plugin.app || plugin.unusable)
            return plugin.app;
        QPluginLoader loader(QDir(pluginFolder()).absoluteFilePath(plugin.fileName));
        YVQAppPlugin *factory = qobject_cast<YVQAppPlugin *>(loader.instance());
        if (!factory) {
            plugin.unusable = true;
            qWarning("YVQWorkbench: could not cast to YVQAppPlugin, file = %s (%s)", qUtf8Printable(plugin.fileName),
                     qUtf8Printable(loader.errorString()));
            return false;
        }
        YVQStartupTrace::mark(QStringLiteral("plug-in %1 loaded").arg(plugin.fileName));
        const QString key = factory->key();
        if (!plugin.meta.key.isEmpty() && plugin.meta.key != key)
            qWarning("YVQWorkbench: plug-in %s declares the key %s but answers %s.", qUtf8Printable(plugin.fileName),
                     qUtf8Printable(plugin.meta.key), qUtf8Printable(key));
        if (!translationFolder.isEmpty()) {
            const QDir dir(translationFolder);
            for (const QString &file : dir.entryList(QDir::Files, QDir::Name)) {
                if (plugin.meta.ownsTranslation(file))
                    installTranslation(dir, file);
            }
        }
        YVQApp *app = factory->createApp(workbench);
        if (!app) {
            plugin.unusable = true;
            qWarning("YVQWorkbench: could not create app, file = %s", qUtf8Printable(plugin.fileName));
            return false;
        }
        app->setKey(key);
        app->setVersion(factory->version());
        plugin.app = app;
        YVQStartupTrace::mark(QStringLiteral("application %1 made").arg(key));
        qDebug("YVQWorkbench: loaded plug-in %s, key = %s, version = %s", qUtf8Printable(plugin.fileName),
               qUtf8Printable(key), qUtf8Printable(app->version()));
        return true;
    }

    void removeTranslators()
    {
        for (QTranslator *translator : std::as_const(translators)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        translators.clear();
    }

    void install(QTranslator *translator)
    {
        if (QCoreApplication::installTranslator(translator))
            translators.append(translator);
        else
            delete translator;
    }
};

YVQWorkbench *YVQWorkbench::m_pWorkbench = nullptr;

YVQWorkbench::YVQWorkbench(QObject *parent, QAction *helpAction)
    : YVQSession(parent)
    , d(new Private)
{
    d->helpAction = helpAction;
}

YVQWorkbench::~YVQWorkbench()
{
    const QList<YVQApp *> apps = d->madeApps();
    d->plugins.clear();
    for (YVQApp *app : apps)
        delete app;
    // Windows must go before the toolkit: once the application object is being torn down they are
    // no longer deleted here (the program deletes the workbench before that).
    if (!QCoreApplication::closingDown()) {
        delete d->mainWin;
        delete d->loginWin.data();
        delete d->splash;
    }
    d->mainWin = nullptr;
    if (m_pWorkbench == this) {
        m_pWorkbench = nullptr;
        setInstance(nullptr);
    }
    delete d;
}

YVQWorkbench *YVQWorkbench::instance()
{
    return m_pWorkbench;
}

QString YVQWorkbench::programFolder()
{
    return YVQInstallRoot::filePath(QStringLiteral("bin"));
}

YVQWorkbench *YVQWorkbench::init(QObject *parent, QAction *helpAction)
{
    if (m_pWorkbench) {
        qWarning("YVQWorkbench: the workbench has been started already.");
        return m_pWorkbench;
    }
    YVQWorkbench *wb = new YVQWorkbench(parent, helpAction);
    m_pWorkbench = wb;
    setInstance(wb);
    wb->showSplash();
    YVQStartupTrace::mark("splash shown");
    wb->loadRequestMapping();
    YVQStartupTrace::mark("request mapping read");
    wb->d->mainWin = new YVQMainWindow;
    YVQStartupTrace::mark("main window made");
    wb->loadApps();
    YVQStartupTrace::mark("plug-ins loaded");

    YVQMainWindow *mw = wb->d->mainWin;
    connect(mw, &YVQMainWindow::lockSystemSignal, wb, &YVQWorkbench::notifyLocked);
    connect(mw, &YVQMainWindow::changeUserSignal, wb, &YVQWorkbench::notifyChangeUser);
    connect(mw, &YVQMainWindow::loadMenuFinished, wb, &YVQWorkbench::createHelpMenu);
    connect(mw, &YVQMainWindow::instanceOpenSignal, wb, &YVQWorkbench::instanceOpen);

    wb->d->loginWin = new YVLoginWin;
    wb->connectLoginWin(true);
    wb->d->instanceProcess = new QProcess(wb);
    YVQStartupTrace::mark("login window made");

    wb->pause();
    YVQStartupTrace::mark("pause over");
    wb->showLoginWin();
    YVQStartupTrace::mark("login window shown");
    qDebug("YVQWorkbench: login window shown.");
    return wb;
}

YVQWorkbench *YVQWorkbench::init(QObject *parent)
{
    if (m_pWorkbench) {
        qWarning("YVQWorkbench: the workbench has been started already.");
        return m_pWorkbench;
    }
    YVQWorkbench *wb = new YVQWorkbench(parent, nullptr);
    m_pWorkbench = wb;
    setInstance(wb);
    wb->showSplash();
    wb->d->loginWin = new YVLoginWin;
    wb->connectLoginWin(false);
    wb->showLoginWin();
    return wb;
}

void YVQWorkbench::showSplash()
{
    const QString path = YVQInstallRoot::filePath(QStringLiteral("res/images/boot.png"));
    QPixmap pixmap(path);
    if (pixmap.isNull())
        qWarning("YVQWorkbench: the splash picture %s could not be read.", qUtf8Printable(path));
    else
        drawSplashTexts(&pixmap);
    d->splash = new QSplashScreen(pixmap);
    d->splash->show();
    QCoreApplication::processEvents();
    d->splashShown.start();
}

void YVQWorkbench::showLoginWin()
{
    // The login window comes as soon as the pause ends; the splash goes at once (waiting for the
    // window to be exposed, as QSplashScreen::finish does, holds the start up to a second).
    d->loginWin->showCentered();
    if (d->splash) {
        d->splash->close();
        delete d->splash;
        d->splash = nullptr;
    }
}

void YVQWorkbench::pause()
{
    // The splash stays on screen for the start-up pause; the user cannot act meanwhile. The pause
    // counts from when the splash was shown, so the loading done under it is not paid twice.
    qint64 ms = YVQTimings::startupPauseMs();
    if (d->splashShown.isValid())
        ms -= d->splashShown.elapsed();
    if (ms <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(int(ms), &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void YVQWorkbench::connectLoginWin(bool withWorkbenchLanguage)
{
    YVLoginWin *login = d->loginWin;
    if (withWorkbenchLanguage)
        connect(login, &YVLoginWin::showLanguageSignal, this, &YVQWorkbench::setLanguage);
    connect(login, &YVLoginWin::loginSuccess, this, &YVQWorkbench::notifyLogin);
    connect(login, &YVLoginWin::unlockSuccess, this, &YVQWorkbench::notifyUnlocked);
    if (d->mainWin) {
        connect(login, &YVLoginWin::receivedUserInfo, d->mainWin, &YVQMainWindow::setUserInfoStatusBar);
        connect(login, &YVLoginWin::showLanguageSignal, d->mainWin, &YVQMainWindow::setLanguage);
    }
    // Also after a change of user: declining a re-login must end the session, not leave the main
    // window standing without one.
    connect(login, &YVLoginWin::exitApp, this, &YVQWorkbench::notifyExitApp);
}

bool YVQWorkbench::loadRequestMapping()
{
    d->mapping = YVQRequestMappingParser().parse(
        YVQInstallRoot::filePath(QStringLiteral("config/request_mapping.xml")));
    if (d->mapping.isEmpty())
        qWarning("YVQWorkbench: could not get request mapping.");
    else
        qDebug("YVQWorkbench: request mapping read, %d services.", int(d->mapping.size()));
    return true;
}

bool YVQWorkbench::loadApps()
{
    QDir dir(Private::pluginFolder());
    if (!dir.exists()) {
        qWarning("YVQWorkbench:could not enter plugins directory");
        return false;
    }
    // Listed by name, so that the outcome does not depend on the file system's order.
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    for (const QString &fileName : files) {
        // The metadata is read from the file without loading the library.
        QPluginLoader loader(dir.absoluteFilePath(fileName));
        const QJsonObject json = loader.metaData();
        if (json.value(QLatin1String("IID")).toString() != QLatin1String(YVQAppPlugin_iid)) {
            qWarning("YVQWorkbench: could not cast to YVQAppPlugin, file = %s (%s)", qUtf8Printable(fileName),
                     qUtf8Printable(json.isEmpty() ? loader.errorString() : QStringLiteral("another interface")));
            continue;
        }
        Private::Plugin plugin;
        plugin.fileName = fileName;
        plugin.meta = YVQPluginMetaData::fromJson(json.value(QLatin1String("MetaData")).toObject());
        plugin.key = plugin.meta.key;
        plugin.version = plugin.meta.version;
        // A plug-in that does not declare its key and version is asked at once.
        const bool asked = plugin.key.isEmpty() || plugin.version.isEmpty();
        if (asked) {
            YVQAppPlugin *factory = qobject_cast<YVQAppPlugin *>(loader.instance());
            if (!factory) {
                qWarning("YVQWorkbench: could not cast to YVQAppPlugin, file = %s (%s)", qUtf8Printable(fileName),
                         qUtf8Printable(loader.errorString()));
                continue;
            }
            plugin.key = factory->key();
            plugin.version = factory->version();
        }
        if (Private::Plugin *chosen = d->pluginOf(plugin.key)) {
            if (compareVersions(chosen->version, plugin.version) >= 0) {
                qDebug("YVQWorkbench: skipped plug-in %s: %s %s is not newer than the loaded %s.",
                       qUtf8Printable(fileName), qUtf8Printable(plugin.key), qUtf8Printable(plugin.version),
                       qUtf8Printable(chosen->version));
                d->keepOlder(plugin);
                continue;
            }
            Private::Plugin older = *chosen;
            d->plugins.removeAt(chosen - d->plugins.data());
            delete older.app;
            older.app = nullptr;
            d->keepOlder(older);
        }
        d->plugins.append(plugin);
        if (asked && !d->make(d->plugins.last(), this))
            d->plugins.removeLast();
    }
    // Once, here: which lender a plug-in borrows from is missing (its windows go on without what
    // it would have lent).
    QList<YVQPluginMetaData> declared;
    for (const Private::Plugin &plugin : std::as_const(d->plugins)) {
        YVQPluginMetaData meta = plugin.meta;
        meta.key = plugin.key;
        declared.append(meta);
    }
    for (const QString &gap : YVQPluginMetaData::lendingGaps(declared))
        qInfo("YVQWorkbench: %s", qUtf8Printable(gap));
    qDebug("YVQWorkbench: %d plug-ins installed, %d of them loaded at start.", int(d->plugins.size()),
           int(d->madeApps().size()));
    return !d->plugins.isEmpty();
}

YVLoginWin *YVQWorkbench::loginWin() const
{
    return d->loginWin;
}

QList<YVQApp *> YVQWorkbench::apps() const
{
    // All of them: those not made yet are made now.
    for (Private::Plugin &plugin : d->plugins)
        d->make(plugin, const_cast<YVQWorkbench *>(this));
    return d->madeApps();
}

YVQMainWindow *YVQWorkbench::mainWin() const
{
    return d->mainWin;
}

YVQApp *YVQWorkbench::findAppByKey(const QString &key) const
{
    // The first use of a key makes its application.
    Private::Plugin *plugin = d->pluginOf(key);
    return plugin && d->make(*plugin, const_cast<YVQWorkbench *>(this)) ? plugin->app : nullptr;
}

YVQAppWinBase *YVQWorkbench::findAppWinByName(const QString &name) const
{
    // Only made applications have windows.
    for (YVQApp *app : d->madeApps()) {
        if (YVQAppWinBase *w = app->findWindowByName(name))
            return w;
    }
    return nullptr;
}

QString YVQWorkbench::getRequestUrl(const QString &group, const QString &service) const
{
    return d->mapping.value(group + QLatin1Char('/') + service);
}

void YVQWorkbench::showDialogWin(YVQAppWinBase *window)
{
    if (!window || !window->app() || !m_pWorkbench || !m_pWorkbench->d->mainWin)
        return;
    window->setParent(m_pWorkbench->d->mainWin, Qt::Dialog);
    window->setWindowModality(Qt::WindowModal);
    window->show();
}

QString YVQWorkbench::getShipNo() const
{
    return d->shipNo;
}

QString YVQWorkbench::getShipName() const
{
    return d->shipName;
}

bool YVQWorkbench::getIsShip() const
{
    return d->isShip;
}

void YVQWorkbench::setShipNo(const QString &shipNo, bool isShip)
{
    d->shipNo = shipNo;
    d->isShip = isShip;
}

void YVQWorkbench::setShipName(const QString &shipName)
{
    d->shipName = shipName;
}

void YVQWorkbench::setAppSession(const QString &key, const QVariant &value)
{
    d->session.insert(key, value);
}

QVariant YVQWorkbench::getAppSession(const QString &key) const
{
    return d->session.value(key);
}

void YVQWorkbench::notifyAppStarted(YVQApp *app)
{
    for (YVQApp *other : d->madeApps()) {
        if (other != app && other->isStarted())
            other->otherAppStarted(app);
    }
}

void YVQWorkbench::notifyAppClosed(YVQApp *app)
{
    for (YVQApp *other : d->madeApps()) {
        if (other != app && other->isStarted())
            other->otherAppClosed(app);
    }
}

void YVQWorkbench::notifyAppWinOpened(YVQAppWinBase *window)
{
    if (!window)
        return;
    if (d->mainWin) {
        d->mainWin->addWindow(window);
        if (window->type() == YVQAppWinBase::MainWinType) {
            if (YVQAppMainWinBase *mw = qobject_cast<YVQAppMainWinBase *>(window))
                d->mainWin->addWindowAction(mw->winAction());
        }
    }
    for (YVQApp *other : d->madeApps()) {
        if (other != window->app())
            other->otherAppWinOpened(window);
    }
}

void YVQWorkbench::notifyAppWinClosed(YVQAppWinBase *window)
{
    if (!window)
        return;
    if (d->mainWin) {
        d->mainWin->removeWindow(window);
        if (window->type() == YVQAppWinBase::MainWinType) {
            if (YVQAppMainWinBase *mw = qobject_cast<YVQAppMainWinBase *>(window))
                d->mainWin->delWindowAction(mw->winAction());
        }
    }
    for (YVQApp *other : d->madeApps()) {
        if (other != window->app())
            other->otherAppWinClosed(window);
    }
}

void YVQWorkbench::notifyLogin()
{
    if (d->loginWin)
        d->loginWin->hide();
    if (d->mainWin) {
        d->mainWin->showAfterLogin();
        d->mainWin->showTray();
    }
    YVQStartupTrace::mark("main window shown");
    readInstanceSettings();
    emit loggedIn();
}

void YVQWorkbench::notifyLocked()
{
    if (d->mainWin)
        d->mainWin->hide();
    if (d->loginWin)
        d->loginWin->showCentered();
}

void YVQWorkbench::notifyUnlocked()
{
    if (d->loginWin)
        d->loginWin->hide();
    if (d->mainWin)
        d->mainWin->show();
}

void YVQWorkbench::notifyRecordsChanged(const QString &appKey)
{
    if (d->mainWin)
        d->mainWin->refreshWorkStation(appKey);
}

void YVQWorkbench::notifyRecordChanged(const QString &appKey, const QString &key)
{
    if (d->mainWin)
        d->mainWin->refreshWorkStation(appKey, key);
}

void YVQWorkbench::notifyExitApp()
{
    // The user has chosen to leave already (declined to log in again, or closed the lock screen).
    if (d->mainWin)
        d->mainWin->exitApp();
}

void YVQWorkbench::notifyChangeUser()
{
    if (!d->loginWin)
        return;
    // The old user's windows close first; one that refuses (unsaved input kept) stops the change.
    if (d->mainWin && !d->mainWin->closeAllWindows())
        return;
    // The ship the last user chose may be one the next is not granted: ashore the next user
    // chooses his own, on board the log-in sets the installation's ship again.
    d->shipNo.clear();
    d->shipName.clear();
    d->isShip = false;
    YVLoginWin *old = d->loginWin;
    disconnect(old, nullptr, this, nullptr);
    if (d->mainWin) {
        disconnect(old, nullptr, d->mainWin, nullptr);
        d->mainWin->hide();
    }
    old->hide();
    old->deleteLater();
    // The last user's session ends on the server before anyone can log in again: a cookie of his
    // kept somewhere must not go on working for the session's lifetime. Meanwhile there is no login
    // window, so an answer that meets the ended session (a closed window's) asks nobody to log in.
    d->loginWin = nullptr;
    if (d->mainWin)
        d->mainWin->logOut();

    d->loginWin = new YVLoginWin;
    d->loginWin->showCentered();
    d->loginWin->disableLanguageChoice();
    connectLoginWin(false);
}

void YVQWorkbench::timedOut(YVQSignalObject *object)
{
    if (!object)
        return;
    object->setReplyStatus(YVQSignalObject::StatusResend);
    sessionExpired();
}

void YVQWorkbench::sessionExpired()
{
    if (!d->loginWin) {
        qWarning("YVQWorkbench: session timed out, but there is no login window.");
        return;
    }
    if (d->loginWin->loginMode() == YVLoginWin::ReloginMode)
        return;
    d->loginWin->setReloginMode();
    const int answer =
        YVQMessageBox::question(d->loginWin, tr("Off Line"),
                                tr("Session timeout, or the user has already logged in elsewhere.\nDo you "
                                   "want to login again or not?"),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (!d->loginWin)
        return;
    if (answer == QMessageBox::Yes)
        d->loginWin->showCentered();
    else
        d->loginWin->close();
}

void YVQWorkbench::setLanguage(const QString &language)
{
    // The server's messages come in the interface language too.
    YVQDataEngine::getYVQDataEngine()->setLanguage(language);
    QDir dir(YVQInstallRoot::path());
    if (language == QLatin1String("chn")) {
        if (!dir.cd(QStringLiteral("data/translation/chn")))
            return;
    } else if (language == QLatin1String("eng")) {
        if (!dir.cd(QStringLiteral("data/translation/eng")))
            return;
    } else {
        return;
    }
    d->removeTranslators();
    d->translationFolder = dir.absolutePath();
    // Calendars, month and day names and dates written out follow the interface language; widgets
    // made from now on take it.
    QLocale::setDefault(language == QLatin1String("chn") ? QLocale(QLocale::Chinese, QLocale::China)
                                                         : QLocale(QLocale::English, QLocale::UnitedStates));
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    for (const QString &file : files) {
        // A plug-in's sets come with its application.
        if (!d->waitsForItsPlugin(file))
            d->installTranslation(dir, file);
    }
    // Qt's own texts (standard buttons, "Show Details..."), from Qt's installed translations.
    if (language == QLatin1String("chn")) {
        QTranslator *qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            d->install(qt);
        } else {
            qWarning("YVQWorkbench: Qt's own Chinese translation (qtbase_zh_CN.qm) is not installed.");
            delete qt;
        }
    }
    // The login window's early set holds the same files; the full set replaces it.
    if (d->loginWin)
        d->loginWin->removeTranslations();
    YVQStartupTrace::mark("translations installed");
}

void YVQWorkbench::createHelpMenu()
{
    if (d->mainWin)
        d->mainWin->createHelpMenu(d->helpAction);
}

QString YVQWorkbench::instanceProgram()
{
    return QDir(programFolder()).filePath(QLatin1String(kInstanceProgram));
}

void YVQWorkbench::instanceOpen()
{
    if (!d->instanceProcess || d->instanceProcess->state() != QProcess::NotRunning)
        return;
    const QString program = instanceProgram();
    if (!QFileInfo(program).isExecutable()) {
        qWarning("YVQWorkbench: the instance program %s is not installed.", qUtf8Printable(program));
        return;
    }
    d->instanceProcess->start(program, QStringList(), QIODevice::ReadWrite);
}

void YVQWorkbench::readInstanceSettings()
{
    const QByteArray plain =
        YVQConfigCipher::readFile(YVQInstallRoot::filePath(QStringLiteral("config/YVInstanceSettings.dat")));
    QDomDocument doc;
    if (plain.isEmpty() || !YVQInputLimits::checkXml(plain, QStringLiteral("YVInstanceSettings.dat")) ||
        !doc.setContent(plain, true))
        return;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("instance_info"))
        return;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("instanceUrl"))
            d->instanceUrl = e.text();
        else if (e.tagName() == QLatin1String("isShowNextTime"))
            d->showNextTime = e.text();
    }
    if (d->showNextTime != QLatin1String("Y"))
        return;
    // One pending start at most, however often the user logs in meanwhile.
    if (!d->instanceTimer) {
        d->instanceTimer = new QTimer(this);
        d->instanceTimer->setSingleShot(true);
        connect(d->instanceTimer, &QTimer::timeout, this, &YVQWorkbench::instanceOpen);
    }
    d->instanceTimer->start(YVQTimings::instanceStartDelayMs());
}
