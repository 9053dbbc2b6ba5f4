#include "YVTestEnv.h"
#include "YVTestPanes.h"
#include "YVTestSeed.h"
#include "YVTestWait.h"

#include "YVQApp.h"
#include "YVQAppMainWin.h"
#include "YVQAppWinBase.h"
#include "YVQClock.h"
#include "YVQConfigCipher.h"
#include "YVQDialogSeam.h"
#include "YVLoginWin.h"
#include "YVQComboBox.h"
#include "YVQLineEdit.h"
#include "YVQPushButton.h"
#include "YVQReply.h"
#include "YVQTimings.h"
#include "YVQWorkbench.h"
#include "YVStandinServer.h"
#include "YVTestClock.h"

#include "YVTestPath.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTest>

YVTestEnv::YVTestEnv() = default;

// With a key that isn't empty, start() fails unless the workbench has loaded the app of that key.
YVTestEnv::YVTestEnv(const QString &pluginFile, const QString &appKey)
    : m_appKey(appKey)
    , m_plugins{pluginFile}
{}

YVTestEnv::~YVTestEnv()
{
    stop();
}

void YVTestEnv::addPlugin(const QString &pluginFile)
{
    m_plugins.append(pluginFile);
}

// startServer() reads the choice, so a change made while the server runs takes effect at the next
// restart.
void YVTestEnv::setModuleFiles(ModuleFiles files)
{
    m_moduleFiles = files;
}

void YVTestEnv::addModuleDir(const QString &dir)
{
    m_moduleDirs.append(dir);
}

// Only the address is escaped when the entry is written. Group and service go into the XML as they
// are and must hold no characters special to it.
void YVTestEnv::addMappedService(const QString &group, const QString &service, const QString &url)
{
    m_extraServices.append({group, service, url});
}

// A subfolder of its own keeps the client's tree apart from the server's store, files and module
// folder, which lie beside it.
QString YVTestEnv::root() const
{
    return m_dir.filePath(QStringLiteral("tree"));
}

bool YVTestEnv::installTranslations(const QString &fromFolder, const QString &language) const
{
    const QDir from(fromFolder);
    const QString to = root() + QStringLiteral("/data/translation/") + language;
    if (!QDir().mkpath(to))
        return false;
    // QFile::copy() never overwrites, so installing the same file twice for one language returns
    // false. Files copied before a failure stay, and a folder without matching files counts as
    // success.
    for (const QString &file : from.entryList({QStringLiteral("*.qm")}, QDir::Files)) {
        if (!QFile::copy(from.filePath(file), to + QLatin1Char('/') + file))
            return false;
    }
    return true;
}

QString YVTestEnv::storePath() const
{
    return m_dir.filePath(QStringLiteral("store.sqlite"));
}

bool YVTestEnv::start(QString *error)
{
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString tree = root();
    for (const char *folder :
         {"bin", "lib", "plugins", "config/menu/chn", "config/menu/eng", "res/images", "res/skin/default",
          "data/tmp", "data/cache", "data/ads", "data/translation/chn", "data/translation/eng"})
        QDir().mkpath(tree + QLatin1Char('/') + QLatin1String(folder));

    // The order matters: the server writes the client's configuration, and the extra services are
    // then added to the mapping found there. Port 0 asks for a free port.
    if (!startServer(0, error) || !m_server->writeClientConfig(tree, QString(), error) ||
        !addServicesToMapping(error))
        return false;
    // The copies share one folder under their bare file names, so two plug-ins of the same name
    // from different folders make the second copy fail.
    for (const QString &pluginFile : std::as_const(m_plugins)) {
        if (!QFile::copy(pluginFile, tree + QStringLiteral("/plugins/") + QFileInfo(pluginFile).fileName())) {
            *error = QStringLiteral("the plug-in %1 could not be copied").arg(pluginFile);
            return false;
        }
    }

    // The variable and the settings below belong to the whole process. stop() doesn't take them
    // back.
    qputenv("YV_INSTALL_ROOT", tree.toUtf8());
    // Closing a test's last window must not end the test program.
    qApp->setQuitOnLastWindowClosed(false);
    YVQTimings::setStartupPauseMs(0);
    // The instance program is a separate process no test here is about.
    YVQTimings::setInstanceStartDelayMs(3600000);
    YVQDialogSeam::setScripted(true);
    // The client's clock shows the stand-in's day (the demo's) before any log-in gives it.
    YVQClock::runFrom(YVTestClock::now().toLocalTime());
    if (!YVQWorkbench::init(qApp, nullptr)) {
        *error = QStringLiteral("the workbench did not start");
        return false;
    }
    // Without a key there is no single app to look for, and the check is skipped.
    if (!m_appKey.isEmpty() && !app()) {
        *error = QStringLiteral("the workbench did not load the plug-in");
        return false;
    }
    return true;
}

// Serves both the first start and restartServer(), so each step has to cope with what an earlier
// run left in the folder.
bool YVTestEnv::startServer(quint16 port, QString *error)
{
    YVStandinSettings settings;
    settings.port = port;
    settings.storePath = storePath();
    settings.filesDir = m_dir.filePath(QStringLiteral("files"));
    QStringList modules = m_moduleDirs;
    if (m_moduleFiles == AllModuleFiles) {
        modules.prepend(yvTestPath(YV_STANDIN_MODULES));
    } else {
        // A folder holding just the framework's file stands in for the full set. After a restart
        // the copy is already there and is kept, since copying onto it would fail.
        const QString frameworkOnly = m_dir.filePath(QStringLiteral("modules"));
        const QString file = frameworkOnly + QStringLiteral("/framework.json");
        if (!QDir().mkpath(frameworkOnly) ||
            (!QFile::exists(file) && !QFile::copy(yvTestPath(YV_STANDIN_MODULES "/framework.json"), file))) {
            *error = QStringLiteral("the framework's module file could not be copied");
            return false;
        }
        modules.prepend(frameworkOnly);
    }
    // The server takes one string: on Linux "/a" and "/b" become "/a:/b", so a folder's path can't
    // contain a colon.
    settings.modulesDir = modules.join(QDir::listSeparator());
    settings.sessionLifetime = SessionLifetime;
    settings.adminPassword = adminPassword();
    settings.officerPassword = officerPassword();
    settings.passwordIterations = YVTestSeed::passwordIterations;
    YVTestSeed::Laid laid;
    if (!YVTestSeed::lay(settings, &laid, error))
        return false;
    // A seeded copy holds the hashes of these very passwords: checking them costs what hashing does.
    if (laid.copied) {
        settings.adminPassword.clear();
        settings.officerPassword.clear();
    }
    m_server = std::make_unique<YVStandinServer>(settings);
    // The offset is read at each call, so advanceClock() moves a running server's time. The
    // function holds this object's address, which must stay valid as long as the server does.
    m_server->setClock([this] { return YVTestClock::now().addSecs(m_clockOffset); });
    if (!m_server->start(error))
        return false;
    // Kept so that a restarted server is found under the address the client's configuration
    // already names.
    m_port = m_server->port();
    return true;
}

// The port stays noted, so restartServer() can bring the server back later. Until then server() is
// null, and rowsOf() and stored() must not be called.
void YVTestEnv::stopServer()
{
    m_server.reset();
}

bool YVTestEnv::restartServer(QString *error)
{
    // The old server goes first, because startServer() would otherwise build and start the new one
    // while the old one still held the port.
    m_server.reset();
    return startServer(m_port, error);
}

bool YVTestEnv::addServicesToMapping(QString *error) const
{
    if (m_extraServices.isEmpty())
        return true;
    // Empty text counts as a failed read, so nothing is written over the mapping in that case.
    QByteArray plain = readConfig(QStringLiteral("request_mapping.xml"));
    if (plain.isEmpty()) {
        *error = QStringLiteral("the request mapping could not be read");
        return false;
    }
    // A group not yet in the text is added at its end, with the service inside. With two services
    // for one new group, the first creates it and the second finds it and goes in right behind the
    // opening tag, ahead of the first.
    for (const QStringList &s : m_extraServices) {
        const QByteArray group = "<group name=\"" + s.at(0).toUtf8() + "\">";
        const QByteArray service = "<service><name>" + s.at(1).toUtf8() + "</name><url>" +
                                   s.at(2).toHtmlEscaped().toUtf8() + "</url></service>";
        const int at = plain.indexOf(group);
        if (at < 0)
            plain.replace(QByteArray("</service_mapping>"),
                          QByteArray(group + service + "</group></service_mapping>"));
        else
            plain.insert(at + group.size(), service);
    }
    if (!writeConfig(QStringLiteral("request_mapping.xml"), plain)) {
        *error = QStringLiteral("the request mapping could not be written");
        return false;
    }
    return true;
}

void YVTestEnv::stop()
{
    // The workbench goes while the server still stands, so the client is never left running
    // without it here. With no workbench the pointer is null and deleting it does nothing.
    delete YVQWorkbench::instance();
    m_server.reset();
}

YVStandinServer *YVTestEnv::server() const
{
    return m_server.get();
}

QList<QVariantMap> YVTestEnv::rowsOf(const QString &table, const QString &column, const QString &value) const
{
    return rowsOf(table, QVariantMap{{column, value}});
}

// Values are compared as text, so the number 1 matches "1". A column the row lacks reads as empty
// and matches an expected empty value; an empty map matches each row.
QList<QVariantMap> YVTestEnv::rowsOf(const QString &table, const QVariantMap &values) const
{
    QList<QVariantMap> found;
    for (const QVariantMap &row : m_server->records(table)) {
        bool all = true;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            all = all && row.value(it.key()).toString() == it.value().toString();
        if (all)
            found.append(row);
    }
    return found;
}

QString YVTestEnv::stored(const QString &table, const QString &key, const QString &column) const
{
    return m_server->record(table, key).value(column).toString();
}

// Calls add up: 60 and then 30 put the server 90 seconds ahead. The client's clock isn't touched
// here.
void YVTestEnv::advanceClock(qint64 seconds)
{
    m_clockOffset += seconds;
}

YVQApp *YVTestEnv::app() const
{
    YVQWorkbench *workbench = YVQWorkbench::instance();
    return workbench ? workbench->findAppByKey(m_appKey) : nullptr;
}

bool YVTestEnv::login(const QString &loginName, const QString &password)
{
    YVQAppWinBase win;
    // -1 means no answer yet, so any status from 0 up ends the wait, and a refusal is reported at
    // once and not after the time limit.
    int status = -1;
    QObject::connect(&win, &YVQAppWinBase::requestEnd, &win,
                     [&status](const QString &, YVQReply *reply) { status = reply->rtnStatus(); });
    const QMap<QString, QString> params{{QStringLiteral("j_username"), loginName},
                                        {QStringLiteral("j_password"), password}};
    if (!win.request(QStringLiteral("login"), QStringLiteral("auth"), QStringLiteral("YVTIVlogin_Login"),
                     QString(), params))
        return false;
    return QTest::qWaitFor([&status] { return status >= 0; }, YVTestWaitMs) && status == YVQReplySuccess;
}

// The fields are found by object name and used unchecked, so renaming one in the form breaks this
// at run time, not when compiling.
bool YVTestEnv::loginThroughTheForm(const QString &userName, const QString &password)
{
    YVLoginWin login;
    QSignalSpy userInfo(&login, &YVLoginWin::receivedUserInfo);
    login.findChild<YVQLineEdit *>(QStringLiteral("userNameEdit"))->setText(userName);
    login.findChild<YVQLineEdit *>(QStringLiteral("passwordEdit"))->setText(password);
    login.findChild<YVQComboBox *>(QStringLiteral("languageBox"))->setCurrentIndex(1);
    login.findChild<YVQPushButton *>(QStringLiteral("loginButton"))->click();
    // Counts only a signal that comes after the wait begins, not one sent during the click itself.
    return userInfo.wait(YVTestWaitMs);
}

// Needs a running workbench and the key of a loaded app, as app() is used without a check.
QVariant YVTestEnv::open(const QString &function, const QString &param)
{
    return app()->externalCall(
        QStringLiteral("YVQCORE_OpenAppWin"),
        QVariantMap{{QStringLiteral("function"), function}, {QStringLiteral("param"), param}});
}

YVQAppMainWin *YVTestEnv::openGranted(const QString &function, const QString &title, const QString &ship)
{
    // The call's result is dropped; whether the window came shows in the search by title.
    open(function);
    YVQAppMainWin *win = granted(title);
    YVTestPanes::chooseShip(win, ship);
    return win;
}

// For an environment without an app key: each loaded app is asked in turn, and the title alone
// tells whether one of them opened the window.
YVQAppMainWin *YVTestEnv::openGrantedByAny(const QString &function, const QString &title)
{
    for (YVQApp *app : YVQWorkbench::instance()->apps())
        app->externalCall(QStringLiteral("YVQCORE_OpenAppWin"),
                          QVariantMap{{QStringLiteral("function"), function}});
    return granted(title);
}

YVQAppMainWin *YVTestEnv::granted(const QString &title) const
{
    // The window is looked up once and must exist by now; only its rights are waited for. Null
    // means no such window, one of another type, or rights not granted in time.
    auto *win = qobject_cast<YVQAppMainWin *>(window(title));
    if (!win ||
        !QTest::qWaitFor([&] { return win->rightsState() == YVQAppMainWin::RightsGranted; }, YVTestWaitMs))
        return nullptr;
    return win;
}

YVQAppWinBase *YVTestEnv::window(const QString &title) const
{
    return YVQWorkbench::instance() ? YVQWorkbench::instance()->findAppWinByName(title) : nullptr;
}

// Titles without a window are skipped and count as closed. The first window that doesn't go in
// time ends the run, leaving the later ones open.
bool YVTestEnv::closeWindows(const QStringList &titles)
{
    for (const QString &title : titles) {
        QPointer<YVQAppWinBase> win = window(title);
        if (!win)
            continue;
        // As a user closes it: a window in the workbench's area closes with its frame, which
        // deletes both. Closed by itself it would only hide in its frame and live on.
        auto *frame = qobject_cast<QMdiSubWindow *>(win->parentWidget());
        if (frame)
            frame->close();
        else
            win->close();
        // The pointer turns null by itself when the window is deleted, so a window that is merely
        // hidden doesn't pass as closed.
        if (!QTest::qWaitFor([&win] { return win.isNull(); }, YVTestWaitMs))
            return false;
    }
    return true;
}

bool YVTestEnv::closeWithChildren(const QStringList &titles)
{
    // The children of all the named windows are dealt with before the first of those windows is
    // closed.
    for (const QString &title : titles)
        YVTestPanes::closeChildren(window(title));
    return closeWindows(titles);
}

bool YVTestEnv::writeConfig(const QString &fileName, const QByteArray &plainXml) const
{
    QByteArray enciphered;
    if (!cipherConfigData(plainXml, enciphered, YVQConfigCipher::Encipher))
        return false;
    // The new content replaces the old file only at commit(), so a failed write leaves the
    // previous configuration whole.
    QSaveFile file(root() + QStringLiteral("/config/") + fileName);
    return file.open(QIODevice::WriteOnly) && file.write(enciphered) == enciphered.size() && file.commit();
}

// Gives back the plain text that writeConfig() enciphers, so the two together change a file in
// place.
QByteArray YVTestEnv::readConfig(const QString &fileName) const
{
    return YVQConfigCipher::readFile(root() + QStringLiteral("/config/") + fileName);
}
