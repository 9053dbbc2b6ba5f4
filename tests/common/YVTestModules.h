#ifndef YVTESTMODULES_H
#define YVTESTMODULES_H

#include <QLatin1Char>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// A test program over several modules, a row per module, that CTest runs once per module under
// the module's name: YV_TEST_MODULES ("prt", "mtr", or both with a comma), when set, names the
// modules whose rows run; started by hand without it, every module's do.
inline bool yvTestModuleRuns(const char *module)
{
    const QString only = qEnvironmentVariable("YV_TEST_MODULES");
    return only.isEmpty() || only.split(QLatin1Char(',')).contains(QLatin1String(module));
}

#endif
