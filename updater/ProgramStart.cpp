#include "ProgramStart.h"

#include "UpdateJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <dlfcn.h>

namespace {

QString programFolder()
{
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return QFileInfo(program).absolutePath();
}

} // namespace

QString ProgramStart::installRoot()
{
    const QString fromEnv = qEnvironmentVariable("YV_INSTALL_ROOT");
    if (!fromEnv.isEmpty())
        return QDir(fromEnv).absolutePath();
    return QDir::cleanPath(programFolder() + QStringLiteral("/.."));
}

void ProgramStart::repairInstallation(const char *program)
{
    QString report;
    if (UpdateJournal::recover(installRoot(), &report) != UpdateJournal::NoJournal)
        std::fprintf(stderr, "%s: %s\n", program, report.toLocal8Bit().constData());
}

int ProgramStart::runLibrary(const char *library, const char *entry, int argc, char **argv, const char *note)
{
    // Beside the program file, like the libraries it would have linked (RPATH $ORIGIN/../lib).
    const QByteArray path = QFile::encodeName(
        QDir::cleanPath(programFolder() + QStringLiteral("/../lib/") + QLatin1String(library)));
    void *handle = ::dlopen(path.constData(), RTLD_NOW | RTLD_GLOBAL);
    if (!handle) {
        std::fprintf(stderr, "cannot load %s: %s\n", path.constData(), ::dlerror());
        return 127;
    }
    using Main = int (*)(int, char **, const char *);
    auto main = reinterpret_cast<Main>(::dlsym(handle, entry));
    if (!main) {
        std::fprintf(stderr, "%s has no entry %s\n", path.constData(), entry);
        return 127;
    }
    // The library stays loaded until the process ends: Qt's objects of its run are torn down at
    // exit, after this returns.
    return main(argc, argv, note);
}
