/*
 * Builds a throwaway installation under a temporary folder, runs a server and the workbench
 * against it, and offers helpers to log in and to open, find and close windows. start() depends on
 * its order: folder tree, server, client configuration and plug-in copy come before the workbench.
 * Services passed to addMappedService() are only collected until start() patches them into the
 * request mapping. The application and its windows are looked up through the workbench singleton
 * on each call, so no pointer to them is kept here.
 */
#include "SysTestEnv.h"

#include "YVQApp.h"
#include "YVQAppWinBase.h"
#include "YVQConfigCipher.h"
#include "YVQDialogSeam.h"
#include "YVQReply.h"
#include "YVQTimings.h"
#include "YVQWorkbench.h"
#include "YVStandinServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>

namespace {
const char *const kAppKey = "Yorvan.TivApp.Sys";
}

SysTestEnv::SysTestEnv() = default;

SysTestEnv::~SysTestEnv()
{
    // The body runs before members are destroyed, so the workbench is gone before m_dir removes
    // the tree it works from.
    stop();
}

bool SysTestEnv::start(QString *error)
{
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString root = m_dir.filePath(QStringLiteral("tree"));
    for (const char *folder : {"bin", "lib", "plugins", "config/menu/chn", "config/menu/eng", "res/images",
                               "data/tmp", "data/cache", "data/translation/chn", "data/translation/eng"})
        QDir().mkpath(root + QLatin1Char('/') + QLatin1String(folder));

    YVStandinSettings settings;
    settings.port = 0;
    settings.storePath = m_dir.filePath(QStringLiteral("store.sqlite"));
    settings.filesDir = m_dir.filePath(QStringLiteral("files"));
    settings.modulesDir = QStringLiteral(YV_STANDIN_MODULES);
    settings.adminPassword = QLatin1String(AdminPassword);
    settings.officerPassword = QLatin1String(OfficerPassword);
    m_server = std::make_unique<YVStandinServer>(settings);
    // The chain stops at the first failure and leaves the reason to the call that failed. The
    // mapping comes last because it edits a file of the client configuration just written.
    if (!m_server->start(error) || !m_server->writeClientConfig(root, QString(), error) ||
        !addServicesToMapping(root, error))
        return false;
    if (!QFile::copy(QStringLiteral(YV_SYS_PLUGIN), root + QStringLiteral("/plugins/libYVTivSys.so"))) {
        *error = QStringLiteral("the plug-in could not be copied");
        return false;
    }

    // Has to be set before init(), as the workbench starts from this tree.
    qputenv("YV_INSTALL_ROOT", root.toUtf8());
    YVQTimings::setStartupPauseMs(0);
    YVQDialogSeam::setScripted(true);
    if (!YVQWorkbench::init(qApp, nullptr) || !app()) {
        *error = QStringLiteral("the workbench did not load the settings plug-in");
        return false;
    }
    return true;
}

void SysTestEnv::addMappedService(const QString &group, const QString &service, const QString &url)
{
    m_extraServices.append({group, service, url});
}

bool SysTestEnv::addServicesToMapping(const QString &root, QString *error) const
{
    if (m_extraServices.isEmpty())
        return true;
    QFile file(root + QStringLiteral("/config/request_mapping.xml"));
    QByteArray plain;
    if (!file.open(QIODevice::ReadOnly) ||
        !cipherConfigData(file.readAll(), plain, YVQConfigCipher::Decipher)) {
        *error = QStringLiteral("the request mapping could not be read");
        return false;
    }
    file.close();
    // Each pass edits the same text, so two services for a new group work: the first creates the
    // group, the second finds it and is inserted right after its opening tag, ahead of the first.
    for (const QStringList &s : m_extraServices) {
        const QByteArray group = "<group name=\"" + s.at(0).toUtf8() + "\">";
        // The URL is escaped because an ampersand between query parameters would otherwise break
        // the XML.
        const QByteArray service = "<service><name>" + s.at(1).toUtf8() + "</name><url>" +
                                   s.at(2).toHtmlEscaped().toUtf8() + "</url></service>";
        const int at = plain.indexOf(group);
        if (at < 0)
            plain.replace(QByteArray("</service_mapping>"),
                          QByteArray(group + service + "</group></service_mapping>"));
        else
            plain.insert(at + group.size(), service);
    }
    QByteArray enciphered;
    if (!cipherConfigData(plain, enciphered, YVQConfigCipher::Encipher) ||
        !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(enciphered) != enciphered.size()) {
        *error = QStringLiteral("the request mapping could not be written");
        return false;
    }
    return true;
}

void SysTestEnv::stop()
{
    // The workbench goes first, while the server it talks to still exists.
    delete YVQWorkbench::instance();
    m_server.reset();
}

YVStandinServer *SysTestEnv::server() const
{
    return m_server.get();
}

YVQApp *SysTestEnv::app() const
{
    YVQWorkbench *workbench = YVQWorkbench::instance();
    return workbench ? workbench->findAppByKey(QLatin1String(kAppKey)) : nullptr;
}

bool SysTestEnv::login(const QString &loginName, const QString &password)
{
    YVQAppWinBase win;
    // -1 means no reply yet; the wait below ends on the first status of 0 or more, and only
    // YVQReplySuccess counts as a login.
    int status = -1;
    QObject::connect(&win, &YVQAppWinBase::requestEnd, &win,
                     [&status](const QString &, YVQReply *reply) { status = reply->rtnStatus(); });
    const QMap<QString, QString> params{{QStringLiteral("j_username"), loginName},
                                        {QStringLiteral("j_password"), password}};
    if (!win.request(QStringLiteral("login"), QStringLiteral("auth"), QStringLiteral("YVTIVlogin_Login"),
                     QString(), params))
        return false;
    return QTest::qWaitFor([&status] { return status >= 0; }, 10000) && status == YVQReplySuccess;
}

QVariant SysTestEnv::open(const QString &function)
{
    // Needs a successful start(), since app() is null without a workbench.
    return app()->externalCall(
        QStringLiteral("YVQCORE_OpenAppWin"),
        QVariantMap{{QStringLiteral("function"), function}, {QStringLiteral("param"), QString()}});
}

YVQAppWinBase *SysTestEnv::window(const QString &title) const
{
    return YVQWorkbench::instance() ? YVQWorkbench::instance()->findAppWinByName(title) : nullptr;
}

bool SysTestEnv::closeWindows()
{
    for (const char *title : {"System Settings", "Navigation Monitor"}) {
        QPointer<YVQAppWinBase> win = window(QLatin1String(title));
        if (!win)
            continue;
        win->close();
        // The QPointer turns null once the window is deleted, so a window still alive after five
        // seconds makes the call fail.
        if (!QTest::qWaitFor([&win] { return win.isNull(); }, 5000))
            return false;
    }
    return true;
}
