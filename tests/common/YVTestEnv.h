#ifndef YVTESTENV_H
#define YVTESTENV_H

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantMap>
#include <memory>

class YVQApp;
class YVQAppMainWin;
class YVQAppWinBase;
class YVStandinServer;

// The client as a user meets it: the stand-in runs in-process on a free port with a fresh store,
// its client configuration makes a temporary installation tree, the plug-ins asked for are copied
// into that tree's plugins folder, and the workbench starts from the tree (headless, message boxes
// scripted, the instance program never started). One per test program: the workbench is a
// process-wide singleton.
//
// Link the test with yvtestenv, e.g.
//   YVTestEnv env(yvTestPath(YV_SYS_PLUGIN), QStringLiteral("Yorvan.TivApp.Sys"));
//   QVERIFY2(env.start(&error), qPrintable(error));
//   QVERIFY(env.login(QStringLiteral("C001-admin"), YVTestEnv::adminPassword()));
//   env.open(QStringLiteral("SYS_Settings"));
class YVTestEnv
{
public:
    // Blanks around the administrator's password are part of it.
    static QString adminPassword() { return QStringLiteral(" Adm1n secret "); }
    static QString officerPassword() { return QStringLiteral("0fficer-secret"); }
    // Seconds a session lives without use on the stand-in's clock.
    static constexpr qint64 SessionLifetime = 600;

    enum ModuleFiles {
        AllModuleFiles,      // every module file of standin/modules
        FrameworkModuleFile, // only the framework's own (its services and demo data)
    };

    // Without a plug-in: the workbench and its login window alone.
    YVTestEnv();
    // pluginFile: a built plug-in library; appKey: the key its application object reports (app()).
    YVTestEnv(const QString &pluginFile, const QString &appKey);
    ~YVTestEnv();

    // Settings before start():
    // Another plug-in library to load besides the one of the constructor.
    void addPlugin(const QString &pluginFile);
    // Which of the stand-in's module files it serves (all by default), and further module folders.
    void setModuleFiles(ModuleFiles files);
    void addModuleDir(const QString &dir);
    // A service the client's request mapping gets besides the stand-in's routes.
    void addMappedService(const QString &group, const QString &service, const QString &url);

    // Starts the stand-in and the workbench; false with a reason on the first step that fails.
    bool start(QString *error);
    // Deletes the workbench (before the application object goes) and stops the stand-in.
    void stop();
    // Stops the stand-in alone, and starts it again on the same port with the same store.
    void stopServer();
    bool restartServer(QString *error);

    // The installation tree the workbench runs from; files may be written there before start().
    QString root() const;
    // Copies the translation sets (*.qm) of a folder into the tree's data/translation/<language>,
    // as an installation holds them; false when one could not be copied.
    bool installTranslations(const QString &fromFolder, const QString &language) const;
    YVStandinServer *server() const;
    // The stand-in's store file (rows may be written there past the routes, YVTestStoreRows.h).
    QString storePath() const;
    // The stand-in's stored rows of the table whose column holds the value.
    QList<QVariantMap> rowsOf(const QString &table, const QString &column, const QString &value) const;
    // The same for rows whose columns hold all these values.
    QList<QVariantMap> rowsOf(const QString &table, const QVariantMap &values) const;
    // The stored value of a column of the table's record with that key (empty without one).
    QString stored(const QString &table, const QString &key, const QString &column) const;
    // Moves the stand-in's clock (sessions age by it) forward.
    void advanceClock(qint64 seconds);
    // The application object of the constructor's plug-in, found by its key.
    YVQApp *app() const;
    // Logs in through the framework's request road, so the data engine holds the session cookie.
    // The login name carries its company ("C001-admin").
    bool login(const QString &loginName, const QString &password);
    // Logs the user in (his name without the company) through the log-in form, as a user does,
    // in English: the stand-in's time and zone come with him (the client's clock).
    bool loginThroughTheForm(const QString &userName, const QString &password);
    // Calls the application with "YVQCORE_OpenAppWin", the function key and its parameter.
    QVariant open(const QString &function, const QString &param = QString());
    // The open main window of that title, or null.
    YVQAppWinBase *window(const QString &title) const;
    // Opens the function's window and answers it when it has that title and class, else null.
    template<class T>
    T *openWindow(const QString &function, const QString &title, const QString &param = QString())
    {
        open(function, param);
        return qobject_cast<T *>(window(title));
    }
    // Opens the function's main window and waits until the server has granted its rights; with a
    // ship, chooses it in the window's ship select. Null when the window did not open or its rights
    // never came.
    YVQAppMainWin *openGranted(const QString &function, const QString &title,
                               const QString &ship = QString());
    // The open main window of that title once the server has granted its rights (however it was
    // opened); null when there is none or its rights never came.
    YVQAppMainWin *granted(const QString &title) const;
    // The same for a window whose plug-in need not be the constructor's: every loaded plug-in is
    // asked to open the function's window, and those that do not know it leave it.
    YVQAppMainWin *openGrantedByAny(const QString &function, const QString &title);
    // Closes the open main windows of these titles and waits until each has gone.
    bool closeWindows(const QStringList &titles);
    // Deletes the child windows (dialogs, pickers) of these main windows first, then closes them.
    bool closeWithChildren(const QStringList &titles);
    // Writes plain XML enciphered as root/config/fileName.
    bool writeConfig(const QString &fileName, const QByteArray &plainXml) const;
    // The deciphered text of root/config/fileName (empty when unreadable).
    QByteArray readConfig(const QString &fileName) const;

private:
    bool startServer(quint16 port, QString *error);
    bool addServicesToMapping(QString *error) const;

    QString m_appKey;
    QStringList m_plugins;
    ModuleFiles m_moduleFiles = AllModuleFiles;
    QStringList m_moduleDirs;
    QList<QStringList> m_extraServices;
    QTemporaryDir m_dir;
    std::unique_ptr<YVStandinServer> m_server;
    quint16 m_port = 0;
    qint64 m_clockOffset = 0;
};

#endif
