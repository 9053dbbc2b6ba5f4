#ifndef YVPLUGINTESTENV_H
#define YVPLUGINTESTENV_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

class YVQApp;
class YVQAppWinBase;
class YVStandinServer;

// A plug-in as a user meets it: the stand-in runs in-process on a free port with a fresh store and
// every module file of standin/modules, its client configuration makes a temporary installation
// tree, the plug-in library is copied into that tree's plugins folder, and the workbench starts
// from the tree (headless, message boxes scripted). One per test program: the workbench is a
// process-wide singleton.
//
// Link the test with yvplugintestenv, e.g.
//   YVPluginTestEnv env(QStringLiteral(YV_SYS_PLUGIN), QStringLiteral("Yorvan.TivApp.Sys"));
//   QVERIFY2(env.start(&error), qPrintable(error));
//   QVERIFY(env.login(QStringLiteral("C001-admin"), QLatin1String(YVPluginTestEnv::AdminPassword)));
//   env.open(QStringLiteral("SYS_Settings"));
class YVPluginTestEnv
{
public:
    static constexpr const char *AdminPassword = "Adm1n-secret";
    static constexpr const char *OfficerPassword = "0fficer-secret";

    // pluginFile: the built plug-in library; appKey: the key its application object reports.
    YVPluginTestEnv(const QString &pluginFile, const QString &appKey);
    ~YVPluginTestEnv();

    // A service the client's request mapping gets besides the stand-in's routes; before start().
    void addMappedService(const QString &group, const QString &service, const QString &url);
    // Starts the stand-in and the workbench; false with a reason on the first step that fails.
    bool start(QString *error);
    // Deletes the workbench (before the application object goes) and stops the stand-in.
    void stop();

    // The installation tree the workbench runs from.
    QString root() const;
    YVStandinServer *server() const;
    // The plug-in's application object, found by its key.
    YVQApp *app() const;
    // Logs in through the framework's request road, so the data engine holds the session cookie.
    // The login name carries its company ("C001-admin").
    bool login(const QString &loginName, const QString &password);
    // Calls the application with "YVQCORE_OpenAppWin" and the function key.
    QVariant open(const QString &function);
    // The open main window of that title, or null.
    YVQAppWinBase *window(const QString &title) const;
    // Closes the open main windows of these titles and waits until each has gone.
    bool closeWindows(const QStringList &titles);

private:
    bool addServicesToMapping(QString *error) const;

    QString m_pluginFile;
    QString m_appKey;
    QTemporaryDir m_dir;
    QList<QStringList> m_extraServices;
    std::unique_ptr<YVStandinServer> m_server;
};

#endif
