// YorvanStandin: runs the application-server stand-in for the demo and writes the client's
// configuration for an installation tree.
#include "YVStandinServer.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTextStream>

// Settings are layered in order: the struct's defaults, the INI file, the options, then the
// passwords of the environment. The finished settings go to the server, which is only prepared for
// a run that exits by itself and started for one that serves. Restoring an administrator, writing
// the configuration and publishing an update follow in that order, and the first two can end the
// run. A refused step returns 1, except a refused publication, which is only reported.
int main(int argc, char *argv[])
{
    // The graphical application object gives the report PDFs their fonts; a server shows no window,
    // so it never needs a display, whatever the session it is started from uses.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin in this constructor, so the variable has to be set before it.
    QGuiApplication app(argc, argv);
    // The name becomes part of the application data folder asked for below, so it must be set
    // before that, and changing it would move the default store.
    QCoreApplication::setApplicationName(QStringLiteral("YorvanStandin"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Application-server stand-in of the Yorvan client."));
    parser.addHelpOption();
    const QCommandLineOption settingsOpt("settings", "INI file with a [standin] section.", "file");
    // The default named here is help text only; the value used is the one in YVStandinSettings,
    // and the two have to be changed together.
    const QCommandLineOption portOpt("port", "Port on 127.0.0.1 (default 8642).", "port");
    const QCommandLineOption storeOpt(
        "store", "SQLite store (default in the user's application data folder).", "file");
    const QCommandLineOption filesOpt("files", "Folder of uploaded files.", "dir");
    const QCommandLineOption modulesOpt("modules", "Folder of the module files.", "dir");
    const QCommandLineOption lifetimeOpt("session-lifetime", "Seconds a session lives unused (default 1800).",
                                         "s");
    const QCommandLineOption configOpt(
        "write-config", "Write the client configuration of the installation tree ROOT.", "root");
    const QCommandLineOption shipOpt(
        "ship", "With --write-config: configure a ship installation of that ship.", "no");
    const QCommandLineOption companyOpt(
        "company",
        "With --write-config: configure an installation whose users log in to that company (one the "
        "company wizard made, say); by default the store's first company.",
        "no");
    const QCommandLineOption onlyOpt("config-only", "Exit after writing the configuration.");
    const QCommandLineOption languageOpt(
        "language",
        "With --write-config: the client's interface language, chn or eng, written into its "
        "login settings.",
        "language");
    const QCommandLineOption noDemoOpt("no-demo", "Do not write demo rows into a new store.");
    const QCommandLineOption publishOpt(
        "publish-update", "Publish every file below DIR (named by its path there) as an update version.",
        "dir");
    const QCommandLineOption versionIdOpt("update-version-id", "With --publish-update: the version id.",
                                          "id");
    const QCommandLineOption versionOpt("update-version", "With --publish-update: the version.", "version");
    const QCommandLineOption restoreOpt(
        "restore-admin",
        "Make LOGIN (company number, \"-\", user name) the company's administrator again, with every "
        "system right when nobody holds them any more, and exit.",
        "login");
    parser.addOptions({settingsOpt, portOpt, storeOpt, filesOpt, modulesOpt, lifetimeOpt, configOpt, shipOpt,
                       companyOpt, onlyOpt, languageOpt, noDemoOpt, publishOpt, versionIdOpt, versionOpt,
                       restoreOpt});
    // Ends the process itself on --help or an unknown option, before any setting is read or the
    // store is touched.
    parser.process(app);

    YVStandinSettings settings = parser.isSet(settingsOpt)
                                     ? YVStandinSettings::fromFile(parser.value(settingsOpt))
                                     : YVStandinSettings();
    // Options count only when given, so they win over the file without hiding it: port=9000 in the
    // file with --port 9100 gives 9100, and without the option 9000.
    if (parser.isSet(portOpt))
        settings.port = quint16(parser.value(portOpt).toUInt());
    if (parser.isSet(storeOpt))
        settings.storePath = parser.value(storeOpt);
    if (parser.isSet(filesOpt))
        settings.filesDir = parser.value(filesOpt);
    if (parser.isSet(modulesOpt))
        settings.modulesDir = parser.value(modulesOpt);
    if (parser.isSet(lifetimeOpt))
        settings.sessionLifetime = parser.value(lifetimeOpt).toLongLong();
    // The option can only switch the demo rows off; nothing on the command line turns them on
    // again when the file says false.
    if (parser.isSet(noDemoOpt))
        settings.seedDemo = false;
    if (parser.isSet(languageOpt)) {
        settings.clientLanguage = parser.value(languageOpt);
        // The match is exact, so CHN is refused. An empty language is valid too, but only by
        // leaving the option out. The check stands before the server is made, so a wrong value
        // changes nothing.
        if (settings.clientLanguage != QLatin1String("chn") &&
            settings.clientLanguage != QLatin1String("eng")) {
            QTextStream(stderr) << "YorvanStandin: --language must be chn or eng" << Qt::endl;
            return 1;
        }
    }
    // Passwords come from the environment rather than the command line, which others can read.
    if (qEnvironmentVariableIsSet("YV_STANDIN_ADMIN_PASSWORD"))
        settings.adminPassword = qEnvironmentVariable("YV_STANDIN_ADMIN_PASSWORD");
    // A variable that is set wins over the file's password, as for the administrator above.
    if (qEnvironmentVariableIsSet("YV_STANDIN_OFFICER_PASSWORD"))
        settings.officerPassword = qEnvironmentVariable("YV_STANDIN_OFFICER_PASSWORD");
    // The store stays out of the installation tree, which is copied as a whole on installing.
    if (settings.storePath.isEmpty()) {
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // Makes the missing parent folders as well. Only the default place is made here; the
        // folder of a store named by the user is not.
        QDir().mkpath(dir);
        settings.storePath = QDir(dir).filePath("standin.sqlite");
    }

    // Results go to standard output and refusals to standard error, so a script can capture a
    // printed password apart from the errors.
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Whatever changes the settings has to come before this line.
    YVStandinServer server(settings);
    QString error;
    // Without --write-config, --config-only has no effect and the server is started as usual.
    const bool configOnly = parser.isSet(configOpt) && parser.isSet(onlyOpt);
    const bool restoring = parser.isSet(restoreOpt);
    // The condition groups as (configOnly || restoring) ? prepare : start, and the negation covers
    // the outcome of whichever ran.
    if (!(configOnly || restoring ? server.prepare(&error) : server.start(&error))) {
        err << "YorvanStandin: " << error << Qt::endl;
        return 1;
    }
    // Only the store's own command line gives an administrator back; no start does it by itself.
    if (restoring) {
        QStringList done;
        // Comes before the other tasks and always returns, so --write-config or --publish-update
        // given along with --restore-admin is not carried out.
        if (!server.restoreAdministrator(parser.value(restoreOpt), &done, &error)) {
            err << "YorvanStandin: " << error << Qt::endl;
            return 1;
        }
        for (const QString &line : std::as_const(done))
            out << "YorvanStandin: " << line << Qt::endl;
        return 0;
    }
    // The one time a password is shown: when it was set at this start.
    for (const auto &p : server.newPasswords())
        out << "YorvanStandin: password of " << p.first << ": " << p.second << Qt::endl;

    if (parser.isSet(configOpt)) {
        // An option not given passes an empty text: no ship, and for the company the store's
        // first, as the help says.
        if (!server.writeClientConfig(parser.value(configOpt), parser.value(shipOpt), &error,
                                      parser.value(companyOpt).trimmed())) {
            err << "YorvanStandin: configuration not written: " << error << Qt::endl;
            return 1;
        }
        // The path is put together for the message only: ROOT /opt/yv is reported as
        // /opt/yv/config, and a relative ROOT is resolved against the working directory.
        out << "YorvanStandin: configuration written to "
            << QDir(parser.value(configOpt)).absoluteFilePath("config") << Qt::endl;
        // Leaves before the publishing step, so an update is published only by a run that goes on
        // to serve.
        if (configOnly)
            return 0;
    }
    if (parser.isSet(publishOpt)) {
        const QDir dir(parser.value(publishOpt));
        QList<QPair<QString, QByteArray>> files;
        // A folder that cannot be collected, or holds no files, ends the run although the server
        // has started: it is taken as a mistake in the command, unlike a version already
        // published, which comes up whenever the same command line is used again.
        if (!YVStandinServer::collectUpdateFiles(dir.path(), &files, &error)) {
            err << "YorvanStandin: " << error << Qt::endl;
            return 1;
        }
        const QString version = parser.value(versionOpt);
        if (files.isEmpty()) {
            err << "YorvanStandin: no files below " << dir.absolutePath() << Qt::endl;
            return 1;
        }
        // A version published at an earlier start is reported and the server goes on serving.
        if (server.publishUpdate(parser.value(versionIdOpt), version, files, &error))
            out << "YorvanStandin: update " << version << " published with " << files.size() << " files"
                << Qt::endl;
        else
            err << "YorvanStandin: " << error << Qt::endl;
    }
    // Only a started server gets here, since prepared runs have returned. Qt::endl flushes the
    // line, so a program waiting for it sees it before the event loop takes over.
    out << "YorvanStandin: serving " << server.baseUrl() << " (store " << settings.storePath << ")"
        << Qt::endl;
    // Requests are served from this loop. The server was declared after the application object, so
    // it is destroyed first, while Qt's application still exists.
    return app.exec();
}
