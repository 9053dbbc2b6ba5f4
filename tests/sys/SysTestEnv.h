#ifndef SYSTESTENV_H
#define SYSTESTENV_H

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>
#include <memory>

class YVQApp;
class YVQAppWinBase;
class YVStandinServer;

// The settings plug-in as a user meets it: the stand-in runs in-process with its demo data, its
// client configuration makes a temporary installation tree that holds the real plug-in, and the
// workbench starts from that tree (headless, message boxes scripted).
class SysTestEnv
{
public:
    static constexpr const char *AdminPassword = "Adm1n-secret";
    static constexpr const char *OfficerPassword = "0fficer-secret";

    SysTestEnv();
    ~SysTestEnv();

    // A service the client's request mapping gets besides the stand-in's routes; before start().
    void addMappedService(const QString &group, const QString &service, const QString &url);
    // Starts the stand-in and the workbench; false with a reason on the first step that fails.
    bool start(QString *error);
    // Deletes the workbench (before the application object goes) and stops the stand-in.
    void stop();

    YVStandinServer *server() const;
    // The settings application, found by its key.
    YVQApp *app() const;
    // Logs in through the framework's request road, so the data engine holds the session cookie.
    bool login(const QString &loginName, const QString &password);
    // Calls the application with "YVQCORE_OpenAppWin" and the function key.
    QVariant open(const QString &function);
    // The open main window of that title, or null.
    YVQAppWinBase *window(const QString &title) const;
    // Closes every main window of the settings application and waits until each has gone.
    bool closeWindows();

private:
    bool addServicesToMapping(const QString &root, QString *error) const;

    QTemporaryDir m_dir;
    QList<QStringList> m_extraServices;
    std::unique_ptr<YVStandinServer> m_server;
};

#endif
