/*
 * Builds a complete client environment inside the test process: a temporary installation tree, an
 * in-process server with its own store, and a workbench configured to talk to it. The order in
 * start() matters: the tree and the environment variable come first, the server must run before
 * the client configuration is written, and the workbench starts last. The server's time is m_now,
 * a fixed moment that moves only through advanceClock(). The other helpers log in through the data
 * engine or handle enciphered files below root/config.
 */
#include "lgtestfixture.h"
#include "fwtestutil.h"

#include "YVQConfigCipher.h"
#include "YVQTimings.h"
#include "YVQWorkbench.h"

#include "YVQDataEngine.h"
#include "YVQDialogSeam.h"
#include "YVQDtoRtn.h"
#include "YVQSignalObject.h"
#include "YVStandinServer.h"
#include "YVStandinSettings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QNetworkCookieJar>
#include <QSignalSpy>

LgTestFixture::LgTestFixture() = default;

LgTestFixture::~LgTestFixture()
{
    stop();
}

bool LgTestFixture::start(const QStringList &extraModuleDirs, const QString &shipNo, QString *error)
{
    if (!m_root.isValid())
        return false;
    const QString root = m_root.path();
    for (const char *d :
         {"bin", "lib", "plugins", "config/menu/chn", "config/menu/eng", "res/images", "data/tmp",
          "data/cache", "data/ads", "data/translation/chn", "data/translation/eng"})
        QDir(root).mkpath(QString::fromLatin1(d));
    qputenv("YV_INSTALL_ROOT", root.toUtf8());

    m_storeDir = std::make_unique<QTemporaryDir>();
    YVStandinSettings settings;
    // Port 0 lets the system pick a free port, so the real address is known only once the server
    // runs; writeClientConfig() therefore comes after start().
    settings.port = 0;
    settings.storePath = m_storeDir->filePath(QStringLiteral("store.sqlite"));
    settings.filesDir = m_storeDir->filePath(QStringLiteral("files"));
    // The framework's own module file alone: the windows here need its services and demo data,
    // and the other modules' files are no concern of theirs.
    const QString frameworkModules = m_storeDir->filePath(QStringLiteral("modules"));
    QDir().mkpath(frameworkModules);
    if (!QFile::copy(QStringLiteral(YV_STANDIN_MODULES "/framework.json"),
                     frameworkModules + QStringLiteral("/framework.json")))
        return false;
    QStringList modules{frameworkModules};
    modules += extraModuleDirs;
    settings.modulesDir = modules.join(QDir::listSeparator());
    settings.sessionLifetime = sessionLifetime;
    settings.adminPassword = adminPassword();
    settings.officerPassword = officerPassword();
    m_server = std::make_unique<YVStandinServer>(settings);
    m_now = QDateTime(QDate(2026, 6, 1), QTime(8, 0), Qt::UTC);
    // The server asks this lambda for the time, so a later change of m_now takes effect without
    // another call. The lambda captures this, so the server must end before the fixture does.
    m_server->setClock([this] { return m_now; });
    if (!m_server->start(error))
        return false;
    if (!m_server->writeClientConfig(root, shipNo, error))
        return false;

    qApp->setQuitOnLastWindowClosed(false);
    YVQTimings::setStartupPauseMs(0);
    YVQTimings::setInstanceStartDelayMs(3600000);
    YVQDialogSeam::setScripted(true);
    return YVQWorkbench::init(qApp, nullptr) != nullptr;
}

void LgTestFixture::stop()
{
    // The workbench goes before the server it was configured for, and the store directory goes
    // last because the server's database and files lie in it.
    delete YVQWorkbench::instance();
    m_server.reset();
    m_storeDir.reset();
}

QString LgTestFixture::root() const
{
    return m_root.path();
}

YVStandinServer *LgTestFixture::server() const
{
    return m_server.get();
}

void LgTestFixture::advanceClock(qint64 seconds)
{
    m_now = m_now.addSecs(seconds);
}

bool LgTestFixture::loginDirect(const QString &user, const QString &password)
{
    YVQDataEngine *engine = YVQDataEngine::getYVQDataEngine();
    YVQSignalObject *object = engine->getSignalObject();
    // The spy is connected before send() so that the notification cannot slip past it.
    QSignalSpy spy(object, &YVQSignalObject::notify);
    const QString url =
        YVQWorkbench::instance()->getRequestUrl(QStringLiteral("auth"), QStringLiteral("YVTIVlogin_Login"));
    engine->send(object, url, QString(),
                 {{QStringLiteral("j_username"), QStringLiteral("C001-") + user},
                  {QStringLiteral("j_password"), password}});
    // A time-out after ten seconds or a missing return object gives false; the signal object is
    // released in either case.
    const bool ok = spy.wait(10000) && object->getReplyStatus() == YVQSignalObject::StatusSuccess &&
                    object->getRtn() && object->getRtn()->status() == QLatin1String("success");
    engine->releaseSignalObject(object);
    return ok;
}

bool LgTestFixture::writeConfig(const QString &fileName, const QByteArray &plainXml) const
{
    return FwTest::writeFile(root(), QStringLiteral("config/") + fileName, plainXml, true);
}

QByteArray LgTestFixture::readConfig(const QString &fileName) const
{
    return YVQConfigCipher::readFile(QDir(root()).filePath(QStringLiteral("config/") + fileName));
}
