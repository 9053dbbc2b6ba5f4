#include "YVPluginTestEnv.h"

#include "YVQApp.h"
#include "YVQAppWinBase.h"
#include "YVQConfigCipher.h"
#include "YVQDialogSeam.h"
#include "YVQReply.h"
#include "YVQTimings.h"
#include "YVQWorkbench.h"
#include "YVStandinServer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>

YVPluginTestEnv::YVPluginTestEnv(const QString &pluginFile, const QString &appKey)
    : m_pluginFile(pluginFile)
    , m_appKey(appKey)
{}

YVPluginTestEnv::~YVPluginTestEnv()
{
    stop();
}

QString YVPluginTestEnv::root() const
{
    return m_dir.filePath(QStringLiteral("tree"));
}

bool YVPluginTestEnv::start(QString *error)
{
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString tree = root();
    for (const char *folder : {"bin", "lib", "plugins", "config/menu/chn", "config/menu/eng", "res/images",
                               "data/tmp", "data/cache", "data/translation/chn", "data/translation/eng"})
        QDir().mkpath(tree + QLatin1Char('/') + QLatin1String(folder));

    YVStandinSettings settings;
    settings.port = 0;
    settings.storePath = m_dir.filePath(QStringLiteral("store.sqlite"));
    settings.filesDir = m_dir.filePath(QStringLiteral("files"));
    settings.modulesDir = QStringLiteral(YV_STANDIN_MODULES);
    settings.adminPassword = QLatin1String(AdminPassword);
    settings.officerPassword = QLatin1String(OfficerPassword);
    m_server = std::make_unique<YVStandinServer>(settings);
    if (!m_server->start(error) || !m_server->writeClientConfig(tree, QString(), error) ||
        !addServicesToMapping(error))
        return false;
    const QString plugin = tree + QStringLiteral("/plugins/") + QFileInfo(m_pluginFile).fileName();
    if (!QFile::copy(m_pluginFile, plugin)) {
        *error = QStringLiteral("the plug-in could not be copied");
        return false;
    }

    qputenv("YV_INSTALL_ROOT", tree.toUtf8());
    // Closing a test's last window must not end the test program.
    qApp->setQuitOnLastWindowClosed(false);
    YVQTimings::setStartupPauseMs(0);
    YVQDialogSeam::setScripted(true);
    if (!YVQWorkbench::init(qApp, nullptr) || !app()) {
        *error = QStringLiteral("the workbench did not load the plug-in");
        return false;
    }
    return true;
}

void YVPluginTestEnv::addMappedService(const QString &group, const QString &service, const QString &url)
{
    m_extraServices.append({group, service, url});
}

bool YVPluginTestEnv::addServicesToMapping(QString *error) const
{
    if (m_extraServices.isEmpty())
        return true;
    QFile file(root() + QStringLiteral("/config/request_mapping.xml"));
    QByteArray plain;
    if (!file.open(QIODevice::ReadOnly) ||
        !cipherConfigData(file.readAll(), plain, YVQConfigCipher::Decipher)) {
        *error = QStringLiteral("the request mapping could not be read");
        return false;
    }
    file.close();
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
    QByteArray enciphered;
    if (!cipherConfigData(plain, enciphered, YVQConfigCipher::Encipher) ||
        !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(enciphered) != enciphered.size()) {
        *error = QStringLiteral("the request mapping could not be written");
        return false;
    }
    return true;
}

void YVPluginTestEnv::stop()
{
    delete YVQWorkbench::instance();
    m_server.reset();
}

YVStandinServer *YVPluginTestEnv::server() const
{
    return m_server.get();
}

YVQApp *YVPluginTestEnv::app() const
{
    YVQWorkbench *workbench = YVQWorkbench::instance();
    return workbench ? workbench->findAppByKey(m_appKey) : nullptr;
}

bool YVPluginTestEnv::login(const QString &loginName, const QString &password)
{
    YVQAppWinBase win;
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

QVariant YVPluginTestEnv::open(const QString &function)
{
    return app()->externalCall(
        QStringLiteral("YVQCORE_OpenAppWin"),
        QVariantMap{{QStringLiteral("function"), function}, {QStringLiteral("param"), QString()}});
}

YVQAppWinBase *YVPluginTestEnv::window(const QString &title) const
{
    return YVQWorkbench::instance() ? YVQWorkbench::instance()->findAppWinByName(title) : nullptr;
}

bool YVPluginTestEnv::closeWindows(const QStringList &titles)
{
    for (const QString &title : titles) {
        QPointer<YVQAppWinBase> win = window(title);
        if (!win)
            continue;
        win->close();
        if (!QTest::qWaitFor([&win] { return win.isNull(); }, 5000))
            return false;
    }
    return true;
}
