/*
 * Builds the paths of the programs in the installation's bin folder and starts them detached, so
 * they outlive the process that calls. runCopyStep() copies the updater under a second name and
 * runs that copy; when any of its steps fails, it tries to start the main program instead.
 */
#include "UpdateLauncher.h"

#include "YVQInstallRoot.h"

#include <QDebug>
#include <QFile>
#include <QProcess>

namespace {

#ifdef Q_OS_WIN
const QLatin1String kProgramSuffix(".exe");
#else
const QLatin1String kProgramSuffix("");
#endif

QString programPath(const char *name)
{
    return UpdateLauncher::programFolder() + QLatin1Char('/') + QLatin1String(name) + kProgramSuffix;
}

} // namespace

namespace UpdateLauncher {

QString programFolder()
{
    return YVQInstallRoot::filePath(QStringLiteral("bin"));
}

QString mainProgramPath()
{
    return programPath("YorvanTiv");
}

QString updaterPath()
{
    return programPath("YorvanUpdate");
}

QString updaterCopyPath()
{
    return programPath("tupdater");
}

bool startMainProgram()
{
    return QProcess::startDetached(mainProgramPath(), {QStringLiteral("-noupdate")}, programFolder());
}

int runCopyStep()
{
    const QString copy = updaterCopyPath();
    // QFile::copy() refuses an existing target, so a copy left by an earlier run has to go first;
    // a missing one is no failure.
    if (QFile::exists(copy) && !QFile::remove(copy)) {
        qWarning() << "YorvanUpdate: cannot replace" << copy;
        startMainProgram();
        return -1;
    }
    if (!QFile::copy(updaterPath(), copy)) {
        qWarning() << "YorvanUpdate: cannot copy" << updaterPath() << "to" << copy;
        startMainProgram();
        return -1;
    }
    // Success means only that the copy was started; nothing here waits for it to end.
    if (!QProcess::startDetached(copy, {QStringLiteral("-nocopy")}, programFolder())) {
        qWarning() << "YorvanUpdate: cannot start" << copy;
        startMainProgram();
        return -1;
    }
    return 0;
}

} // namespace UpdateLauncher
