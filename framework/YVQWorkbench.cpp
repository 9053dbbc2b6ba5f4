/*
 * Carries the client from the splash through login to exit and holds what its parts share: the
 * loaded apps, the current ship, session values, service addresses and translators. One of the two
 * init functions builds the single workbench; after that, signals from the login and main windows
 * drive it. Login, lock, unlock, change of user and session expiry mostly decide which of those
 * two windows the user sees. Apps do not call each other here: the notify methods pass one app's
 * events on to the others.
 */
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
#include "YVQTimings.h"

#include "YVQDataEngine.h"
#include "YVQInstallRoot.h"
#include "YVQMessageBox.h"
#include "YVQSignalObject.h"

#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QEventLoop>
#include <QFileInfo>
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
    // This translator is only asked directly and never installed, so it cannot mix with the sets
    // that setLanguage installs later. The file is tried only when the installation language is 0;
    // if it does not load, the texts stay English.
    QTranslator chinese;
    const bool inChinese =
        YVQLoginSettings::installationLanguage() == 0 &&
        chinese.load(YVQInstallRoot::filePath(QStringLiteral("data/translation/chn/core_zh.qm")));
    // An entry without a translation falls back to the English source, so the splash never shows a
    // blank in its place.
    const auto text = [&](const char *source) {
        const QString translated = inChinese ? chinese.translate("YVQWorkbench", source) : QString();
        return translated.isEmpty() ? QString::fromUtf8(source) : translated;
    };
    // The texts are painted into the caller's picture at fixed pixels, the y values being
    // baselines. The font size is in pixels too, so the texts keep their proportion to the picture
    // whatever the screen's resolution.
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
    // The suffix index tells where the numeric part ends. "1.2b" and "1.2a" both give 1.2 with
    // index 3, so the number does not decide and the rests "b" and "a" are compared as text.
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
    QList<YVQApp *> apps;
    // The login window can disappear while a question is open on top of it; the guarded pointer
    // then turns null, which sessionExpired checks after the answer.
    QPointer<YVLoginWin> loginWin;
    YVQMainWindow *mainWin = nullptr;
    QProcess *instanceProcess = nullptr;
    QString shipNo;
    QString shipName;
    bool isShip = false;
    QString instanceUrl;
    // This default stands when the settings hold no isShowNextTime element. If the settings cannot
    // be read at all, readInstanceSettings returns before it looks at the value.
    QString showNextTime = QStringLiteral("Y");
    QAction *helpAction = nullptr;
    // Keys are the group and the service joined by a slash, as getRequestUrl builds them.
    QMap<QString, QString> mapping;
    QMap<QString, QVariant> session;
    QSplashScreen *splash = nullptr;
    QTimer *instanceTimer = nullptr;
    // The translators of the language set last: removed before another set is installed, so
    // that each file is installed once however often users log in.
    QList<QTranslator *> translators;

    // The list is emptied after the deletions, so a second call finds no pointers to translators
    // already gone.
    void removeTranslators()
    {
        for (QTranslator *translator : std::as_const(translators)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        translators.clear();
    }

    // Takes over the translator: it is either installed and remembered or deleted at once, so the
    // list holds installed ones only.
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
    : QObject(parent)
    , d(new Private)
{
    d->helpAction = helpAction;
}

YVQWorkbench::~YVQWorkbench()
{
    // The member list is emptied before the first app is deleted. A lookup or notification made
    // while an app is going then finds an empty list instead of apps already destroyed.
    const QList<YVQApp *> apps = d->apps;
    d->apps.clear();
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
    // Only the registered workbench clears the pointer, so instance() answers null from here on.
    if (m_pWorkbench == this)
        m_pWorkbench = nullptr;
    // The process and the timer are children of the workbench, so they are not deleted here but go
    // with the QObject part.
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

// Starts the full client. A second call changes nothing and returns the running workbench,
// ignoring its arguments.
YVQWorkbench *YVQWorkbench::init(QObject *parent, QAction *helpAction)
{
    if (m_pWorkbench) {
        qWarning("YVQWorkbench: the workbench has been started already.");
        return m_pWorkbench;
    }
    YVQWorkbench *wb = new YVQWorkbench(parent, helpAction);
    // Registered before anything else is built, so that windows and plug-ins made below can
    // already reach it through instance().
    m_pWorkbench = wb;
    wb->showSplash();
    wb->loadRequestMapping();
    wb->d->mainWin = new YVQMainWindow;
    wb->loadApps();

    YVQMainWindow *mw = wb->d->mainWin;
    connect(mw, &YVQMainWindow::lockSystemSignal, wb, &YVQWorkbench::notifyLocked);
    connect(mw, &YVQMainWindow::changeUserSignal, wb, &YVQWorkbench::notifyChangeUser);
    connect(mw, &YVQMainWindow::loadMenuFinished, wb, &YVQWorkbench::createHelpMenu);
    connect(mw, &YVQMainWindow::instanceOpenSignal, wb, &YVQWorkbench::instanceOpen);

    wb->d->loginWin = new YVLoginWin;
    // The main window must exist by now: connectLoginWin joins the login window to it only when it
    // finds one.
    wb->connectLoginWin(true);
    wb->d->instanceProcess = new QProcess(wb);

    // The pause follows the loading and so adds to it; the login window appears only afterwards.
    wb->pause();
    wb->showLoginWin();
    qDebug("YVQWorkbench: login window shown.");
    return wb;
}

// Starts with splash and login window only. No main window, plug-ins, request mapping or instance
// process are made, which is why the slots below test for the main window before using it.
YVQWorkbench *YVQWorkbench::init(QObject *parent)
{
    if (m_pWorkbench) {
        qWarning("YVQWorkbench: the workbench has been started already.");
        return m_pWorkbench;
    }
    YVQWorkbench *wb = new YVQWorkbench(parent, nullptr);
    m_pWorkbench = wb;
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
    // A missing picture does not stop the start. Only the texts are left out then, since nothing
    // can be painted on a null pixmap.
    if (pixmap.isNull())
        qWarning("YVQWorkbench: the splash picture %s could not be read.", qUtf8Printable(path));
    else
        drawSplashTexts(&pixmap);
    d->splash = new QSplashScreen(pixmap);
    d->splash->show();
    // The application's event loop may not be running yet, so the splash is given its chance to
    // paint before the loading work blocks.
    QCoreApplication::processEvents();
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
    // The splash stays on screen for the start-up pause; the user cannot act meanwhile.
    const int ms = YVQTimings::startupPauseMs();
    if (ms <= 0)
        return;
    // A local event loop instead of a sleep lets painting and timers go on, while clicks and keys
    // are held back until the loop ends.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void YVQWorkbench::connectLoginWin(bool withWorkbenchLanguage)
{
    YVLoginWin *login = d->loginWin;
    // Only the full start lets the login window set the workbench's language; the window made
    // after a change of user is connected without this.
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
    // An empty mapping is logged and the start goes on; getRequestUrl then answers an empty string
    // for each service.
    if (d->mapping.isEmpty())
        qWarning("YVQWorkbench: could not get request mapping.");
    else
        qDebug("YVQWorkbench: request mapping read, %d services.", int(d->mapping.size()));
    return true;
}

// Loads the plug-ins and keeps one app for each key. A file that is no plug-in or makes no app is
// logged and skipped, so it does not keep the others from loading.
bool YVQWorkbench::loadApps()
{
    QDir dir(YVQInstallRoot::path());
    if (!dir.cd(QStringLiteral("plugins"))) {
        qWarning("YVQWorkbench:could not enter plugins directory");
        return false;
    }
    // Listed by name, so that the outcome does not depend on the file system's order.
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    QMap<QString, YVQPluginMetaData> declared;
    for (const QString &fileName : files) {
        QPluginLoader loader(dir.absoluteFilePath(fileName));
        // A library that fails to load gives a null instance, and the cast of null is null again,
        // so both failures end in the one warning with the loader's reason.
        YVQAppPlugin *plugin = qobject_cast<YVQAppPlugin *>(loader.instance());
        if (!plugin) {
            qWarning("YVQWorkbench: could not cast to YVQAppPlugin, file = %s (%s)", qUtf8Printable(fileName),
                     qUtf8Printable(loader.errorString()));
            continue;
        }
        const QString key = plugin->key();
        const QString version = plugin->version();
        if (YVQApp *loaded = findAppByKey(key)) {
            // The newer version wins whatever the file order. With 1.0.9 loaded, 1.0.10 compares
            // higher and replaces it; a second 1.0.9 is skipped, so among equals the first file
            // name stays.
            if (compareVersions(loaded->version(), version) >= 0) {
                qDebug("YVQWorkbench: skipped plug-in %s: %s %s is not newer than the loaded %s.",
                       qUtf8Printable(fileName), qUtf8Printable(key), qUtf8Printable(version),
                       qUtf8Printable(loaded->version()));
                continue;
            }
            // Taken off the list before it is deleted, so that no lookup can return the app that
            // is going.
            d->apps.removeAll(loaded);
            delete loaded;
        }
        YVQApp *app = plugin->createApp(this);
        if (!app) {
            qWarning("YVQWorkbench: could not create app, file = %s", qUtf8Printable(fileName));
            continue;
        }
        d->apps.append(app);
        app->setKey(plugin->key());
        app->setVersion(plugin->version());
        // Qt keeps the JSON a plug-in declares about itself under "MetaData", beside entries of
        // its own.
        YVQPluginMetaData meta =
            YVQPluginMetaData::fromJson(loader.metaData().value(QLatin1String("MetaData")).toObject());
        if (!meta.key.isEmpty() && meta.key != key)
            qWarning("YVQWorkbench: plug-in %s declares the key %s but answers %s.", qUtf8Printable(fileName),
                     qUtf8Printable(meta.key), qUtf8Printable(key));
        // The key the plug-in answers at run time counts, also when it declares another one; the
        // difference is only logged.
        meta.key = key;
        // Inserting under the same key replaces the entry of an older version, so the check for
        // gaps below sees just one entry for each key.
        declared.insert(key, meta);
        qDebug("YVQWorkbench: loaded plug-in %s, key = %s, version = %s", qUtf8Printable(fileName),
               qUtf8Printable(key), qUtf8Printable(version));
    }
    // Once, here: which lender a plug-in borrows from is missing (its windows go on without what
    // it would have lent).
    for (const QString &gap : YVQPluginMetaData::lendingGaps(declared.values()))
        qInfo("YVQWorkbench: %s", qUtf8Printable(gap));
    return !d->apps.isEmpty();
}

YVLoginWin *YVQWorkbench::loginWin() const
{
    return d->loginWin;
}

QList<YVQApp *> YVQWorkbench::apps() const
{
    return d->apps;
}

YVQMainWindow *YVQWorkbench::mainWin() const
{
    return d->mainWin;
}

YVQApp *YVQWorkbench::findAppByKey(const QString &key) const
{
    for (YVQApp *app : d->apps) {
        if (app->key() == key)
            return app;
    }
    return nullptr;
}

// Apps are asked in the order they were loaded, so the first one with a window of that name
// decides.
YVQAppWinBase *YVQWorkbench::findAppWinByName(const QString &name) const
{
    for (YVQApp *app : d->apps) {
        if (YVQAppWinBase *w = app->findWindowByName(name))
            return w;
    }
    return nullptr;
}

QString YVQWorkbench::getRequestUrl(const QString &group, const QString &service) const
{
    // Group "a" and service "b" look up "a/b"; an unknown pair gives an empty string.
    return d->mapping.value(group + QLatin1Char('/') + service);
}

void YVQWorkbench::showDialogWin(YVQAppWinBase *window)
{
    if (!window || !window->app() || !m_pWorkbench || !m_pWorkbench->d->mainWin)
        return;
    // Changing the parent hides a window, and a new modality takes effect only when the window is
    // next shown, so show() has to come last.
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

// Number and flag are set together; a caller that changes only the number must pass the present
// getIsShip(), as YVQShipSelect does.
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

// An unknown key gives an invalid QVariant.
QVariant YVQWorkbench::getAppSession(const QString &key) const
{
    return d->session.value(key);
}

void YVQWorkbench::notifyAppStarted(YVQApp *app)
{
    for (YVQApp *other : std::as_const(d->apps)) {
        // Only apps that are running themselves hear of another one's start or end. The window
        // notifications further down go to the other apps whether started or not.
        if (other != app && other->isStarted())
            other->otherAppStarted(app);
    }
}

void YVQWorkbench::notifyAppClosed(YVQApp *app)
{
    for (YVQApp *other : std::as_const(d->apps)) {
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
        // Windows of the main type also lend their action to the main window. notifyAppWinClosed
        // makes the same test, so an action added here is taken away again there.
        if (window->type() == YVQAppWinBase::MainWinType) {
            if (YVQAppMainWinBase *mw = qobject_cast<YVQAppMainWinBase *>(window))
                d->mainWin->addWindowAction(mw->winAction());
        }
    }
    for (YVQApp *other : std::as_const(d->apps)) {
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
    for (YVQApp *other : std::as_const(d->apps)) {
        if (other != window->app())
            other->otherAppWinClosed(window);
    }
}

// Runs after each successful login. The signal comes last, so its listeners find the main window
// shown and the instance settings read.
void YVQWorkbench::notifyLogin()
{
    if (d->loginWin)
        d->loginWin->hide();
    if (d->mainWin) {
        d->mainWin->showAfterLogin();
        d->mainWin->showTray();
    }
    readInstanceSettings();
    emit loggedIn();
}

// Locking only hides the main window. The windows inside stay open, and notifyUnlocked brings them
// back as they were.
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
    YVLoginWin *old = d->loginWin;
    // The old login window is cut off from the workbench and the main window first, so that
    // nothing it still emits on its way out counts as a login or an exit in the new session.
    disconnect(old, nullptr, this, nullptr);
    if (d->mainWin) {
        disconnect(old, nullptr, d->mainWin, nullptr);
        d->mainWin->hide();
    }
    old->hide();
    old->deleteLater();

    d->loginWin = new YVLoginWin;
    d->loginWin->showCentered();
    d->loginWin->disableLanguageChoice();
    // The interface language was chosen at the first login and stays, hence false; the other
    // connections are needed again because they belonged to the old window.
    connectLoginWin(false);
}

void YVQWorkbench::timedOut(YVQSignalObject *object)
{
    if (!object)
        return;
    // Set before the question is asked, because sessionExpired returns only after the user has
    // answered it.
    object->setReplyStatus(YVQSignalObject::StatusResend);
    sessionExpired();
}

void YVQWorkbench::sessionExpired()
{
    if (!d->loginWin) {
        qWarning("YVQWorkbench: session timed out, but there is no login window.");
        return;
    }
    // Several requests can find the session expired at once. The mode is set before the question
    // opens, and the question keeps processing events, so a second call arriving meanwhile ends
    // here and the user is asked only once.
    if (d->loginWin->loginMode() == YVLoginWin::ReloginMode)
        return;
    d->loginWin->setReloginMode();
    const int answer =
        YVQMessageBox::question(d->loginWin, tr("Off Line"),
                                tr("Session timeout, or the user has already logged in elsewhere.\nDo you "
                                   "want to login again or not?"),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // The login window may have been destroyed while the question was open.
    if (!d->loginWin)
        return;
    if (answer == QMessageBox::Yes)
        d->loginWin->showCentered();
    else
        d->loginWin->close();
}

// Switches the interface to "chn" or "eng". With another code, or when the language's folder is
// missing, the method returns with the installed translators untouched.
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
    // Done only once the folder is known to exist, so a failed switch does not leave the interface
    // without its former texts.
    d->removeTranslators();
    // Calendars, month and day names and dates written out follow the interface language; widgets
    // made from now on take it.
    QLocale::setDefault(language == QLatin1String("chn") ? QLocale(QLocale::Chinese, QLocale::China)
                                                         : QLocale(QLocale::English, QLocale::UnitedStates));
    // Qt searches the translator installed last first. Sorting by name therefore settles which
    // file wins when two translate the same text: the later name.
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    for (const QString &file : files) {
        QTranslator *translator = new QTranslator(QCoreApplication::instance());
        // The listed names already have their ending. Qt retries an unreadable name in shortened
        // forms with the suffix added, so with its usual ".qm" a failed core_zh.qm could end at a
        // file core.qm; this suffix prevents that.
        if (translator->load(file, dir.absolutePath(), QString(), QStringLiteral("\x01")))
            d->install(translator);
        else
            delete translator;
    }
    // Qt's own texts (standard buttons, "Show Details..."), from Qt's installed translations.
    if (language == QLatin1String("chn")) {
        QTranslator *qt = new QTranslator(QCoreApplication::instance());
        // Only Chinese needs this, since Qt's own source texts are English already. A missing file
        // costs no more than a warning, and the standard buttons then stay English.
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
}

void YVQWorkbench::createHelpMenu()
{
    if (d->mainWin)
        d->mainWin->createHelpMenu(d->helpAction);
}

QString YVQWorkbench::instanceProgram()
{
    // The program is looked for in the installation's bin folder, not on the search path.
    return QDir(programFolder()).filePath(QLatin1String(kInstanceProgram));
}

void YVQWorkbench::instanceOpen()
{
    // One instance at a time: while the process is starting or running, a further request is
    // ignored. After the short start there is no process object, so nothing happens either.
    if (!d->instanceProcess || d->instanceProcess->state() != QProcess::NotRunning)
        return;
    const QString program = instanceProgram();
    // This is also false for a file that does not exist, so both cases end in the one warning.
    if (!QFileInfo(program).isExecutable()) {
        qWarning("YVQWorkbench: the instance program %s is not installed.", qUtf8Printable(program));
        return;
    }
    d->instanceProcess->start(program, QStringList(), QIODevice::ReadWrite);
}

// Reads the encrypted instance settings and, if they allow it, schedules the instance program.
// Anything unreadable along the way ends the method with the former values kept.
void YVQWorkbench::readInstanceSettings()
{
    const QByteArray plain =
        YVQConfigCipher::readFile(YVQInstallRoot::filePath(QStringLiteral("config/YVInstanceSettings.dat")));
    QDomDocument doc;
    // The order matters: an empty result is dropped first, and the limits are checked on the raw
    // text before the parser sees it.
    if (plain.isEmpty() || !YVQInputLimits::checkXml(plain, QStringLiteral("YVInstanceSettings.dat")) ||
        !doc.setContent(plain, true))
        return;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("instance_info"))
        return;
    // Elements may come in any order, unknown ones are passed over, and for a repeated one the
    // last counts.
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
    // Starting a timer that is already running begins its delay anew, so after two quick logins
    // the program starts once, counted from the second.
    d->instanceTimer->start(YVQTimings::instanceStartDelayMs());
}
