/*
 * Builds the server's settings from an INI file and finds the default folders for module files and
 * record tables. A default-constructed settings object is laid down first, and each key found in
 * the file then replaces one field, so the defaults stand in the struct alone. The folder lookups
 * are separate from that: reading a file leaves an unset folder empty and does not call them. Both
 * prefer a folder beside the program's own and fall back to a path fixed when the library was
 * built.
 */
#include "YVStandinSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

YVStandinSettings YVStandinSettings::fromFile(const QString &path)
{
    YVStandinSettings s;
    // A path with no file behind it yields no keys, so the result equals the plain defaults and
    // nothing is reported.
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("standin"));
    // The second argument is read before the assignment, so an absent key gives back 8642, while
    // port=0 in the file is kept as 0.
    s.port = quint16(ini.value("port", s.port).toUInt());
    // QSettings splits an unquoted value at commas into a list, which toString() turns into an
    // empty text, and takes a backslash as an escape: a path or password with either needs quotes
    // or doubling.
    s.storePath = ini.value("store", s.storePath).toString();
    s.filesDir = ini.value("files", s.filesDir).toString();
    s.modulesDir = ini.value("modules", s.modulesDir).toString();
    // Text that is no number converts to 0 and not to the default: sessionLifetime=30m gives 0
    // seconds, not 1800.
    s.sessionLifetime = ini.value("sessionLifetime", s.sessionLifetime).toLongLong();
    // QVariant takes only an empty text, "0" and "false" as false, so singleLogin=no still means
    // true.
    s.singleLogin = ini.value("singleLogin", s.singleLogin).toBool();
    s.seedDemo = ini.value("seedDemo", s.seedDemo).toBool();
    s.adminPassword = ini.value("adminPassword", s.adminPassword).toString();
    s.officerPassword = ini.value("officerPassword", s.officerPassword).toString();
    s.recordsDir = ini.value("records", s.recordsDir).toString();
    s.formBodyLimit = ini.value("formBodyLimit", s.formBodyLimit).toLongLong();
    s.uploadBodyLimit = ini.value("uploadBodyLimit", s.uploadBodyLimit).toLongLong();
    s.uploadsPerUser = ini.value("uploadsPerUser", s.uploadsPerUser).toInt();
    s.uploadQuotaPerUser = ini.value("uploadQuotaPerUser", s.uploadQuotaPerUser).toLongLong();
    s.downloadsPerUser = ini.value("downloadsPerUser", s.downloadsPerUser).toInt();
    s.downloadsPerAddress = ini.value("downloadsPerAddress", s.downloadsPerAddress).toInt();
    s.downloadIdleTimeoutMs = ini.value("downloadIdleTimeoutMs", s.downloadIdleTimeoutMs).toInt();
    s.unsentAnswerLimit = ini.value("unsentAnswerLimit", s.unsentAnswerLimit).toLongLong();
    s.answerLimit = ini.value("answerLimit", s.answerLimit).toLongLong();
    s.readers = ini.value("readers", s.readers).toInt();
    s.longReadsAtOnce = ini.value("longReadsAtOnce", s.longReadsAtOnce).toInt();
    s.walLimit = ini.value("walLimit", s.walLimit).toLongLong();
    s.walIdleMs = ini.value("walIdleMs", s.walIdleMs).toInt();
    s.downloadStallMs = ini.value("downloadStallMs", s.downloadStallMs).toInt();
    s.downloadMinRate = ini.value("downloadMinRate", s.downloadMinRate).toLongLong();
    s.anonymousDownloadsPerAddress =
        ini.value("anonymousDownloadsPerAddress", s.anonymousDownloadsPerAddress).toInt();
    s.anonymousDownloads = ini.value("anonymousDownloads", s.anonymousDownloads).toInt();
    s.anonymousDownloadMs = ini.value("anonymousDownloadMs", s.anonymousDownloadMs).toInt();
    s.requestIdleTimeoutMs = ini.value("requestIdleTimeoutMs", s.requestIdleTimeoutMs).toInt();
    s.requestTimeoutMs = ini.value("requestTimeoutMs", s.requestTimeoutMs).toInt();
    s.requestMinRate = ini.value("requestMinRate", s.requestMinRate).toLongLong();
    s.keepAliveTimeoutMs = ini.value("keepAliveTimeoutMs", s.keepAliveTimeoutMs).toInt();
    s.maxConnections = ini.value("maxConnections", s.maxConnections).toInt();
    // Taken as written: the eighth named in the header (32 of 256 connections) is not applied
    // here.
    s.loginConnections = ini.value("loginConnections", s.loginConnections).toInt();
    s.connectionsPerUser = ini.value("connectionsPerUser", s.connectionsPerUser).toInt();
    s.loginFreeFailures = ini.value("loginFreeFailures", s.loginFreeFailures).toInt();
    s.loginAddressFreeFailures = ini.value("loginAddressFreeFailures", s.loginAddressFreeFailures).toInt();
    s.loginMaxDelay = ini.value("loginMaxDelay", s.loginMaxDelay).toInt();
    s.minPasswordLength = ini.value("minPasswordLength", s.minPasswordLength).toInt();
    s.reportPdfThreads = ini.value("reportPdfThreads", s.reportPdfThreads).toInt();
    s.reportPdfsWaiting = ini.value("reportPdfsWaiting", s.reportPdfsWaiting).toInt();
    s.reportPdfsPerUser = ini.value("reportPdfsPerUser", s.reportPdfsPerUser).toInt();
    s.reportPdfPages = ini.value("reportPdfPages", s.reportPdfPages).toInt();
    s.cipherKey = ini.value("cipherKey", s.cipherKey).toString();
    s.cipherIv = ini.value("cipherIv", s.cipherIv).toString();
    return s;
}

QString YVStandinSettings::defaultModulesDir()
{
    // Needs the application object to exist, since Qt takes the program's folder from it. A
    // program in /opt/yv/bin looks for /opt/yv/bin/../standin/modules, returned as
    // /opt/yv/standin/modules.
    const QString installed =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../standin/modules");
    if (QFileInfo(installed).isDir())
        return QDir::cleanPath(installed);
    // The macro comes from the build and must be a string literal, or QStringLiteral does not
    // compile.
    return QStringLiteral(YV_STANDIN_MODULES_SOURCE_DIR);
}

QString YVStandinSettings::defaultRecordsDir()
{
    const QString installed =
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../standin/records");
    // Decided apart from the modules: a tree with only a modules folder takes its records from the
    // source tree.
    if (QFileInfo(installed).isDir())
        return QDir::cleanPath(installed);
    return QStringLiteral(YV_STANDIN_RECORDS_SOURCE_DIRS);
}
