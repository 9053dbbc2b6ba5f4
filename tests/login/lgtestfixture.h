#ifndef LGTESTFIXTURE_H
#define LGTESTFIXTURE_H

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class YVStandinServer;

// The stand-in run in-process on port 0 with a fresh store and the demo data, the client's
// configuration written for it into a temporary installation tree, and the workbench started
// from that tree. One per test program: the workbench is a process-wide singleton.
class LgTestFixture
{
public:
    // Blanks around the password are part of it.
    static QString adminPassword() { return QStringLiteral(" Adm1n secret "); }
    static QString officerPassword() { return QStringLiteral("0fficer-pass"); }
    static constexpr qint64 sessionLifetime = 600;

    LgTestFixture();
    ~LgTestFixture();

    // Starts the stand-in with the framework's module file and those of extraModuleDirs, writes the
    // client configuration (a ship installation when shipNo is given) and starts the workbench.
    bool start(const QStringList &extraModuleDirs, const QString &shipNo, QString *error);
    // Ends the workbench and the stand-in.
    void stop();

    QString root() const;
    YVStandinServer *server() const;
    // Moves the stand-in's clock (sessions age by it).
    void advanceClock(qint64 seconds);
    // Logs in through the client's data engine, outside any window.
    bool loginDirect(const QString &user, const QString &password);
    // Writes a plain XML text enciphered under root/config.
    bool writeConfig(const QString &fileName, const QByteArray &plainXml) const;
    // The deciphered text of root/config/fileName (empty when unreadable).
    QByteArray readConfig(const QString &fileName) const;

private:
    QTemporaryDir m_root;
    std::unique_ptr<QTemporaryDir> m_storeDir;
    std::unique_ptr<YVStandinServer> m_server;
    QDateTime m_now;
};

#endif
