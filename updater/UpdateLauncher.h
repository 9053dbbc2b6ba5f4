#ifndef UPDATELAUNCHER_H
#define UPDATELAUNCHER_H

#include <QString>

// The programs the updater starts, all in the installation's bin folder: the main program, and the
// updater's own copy, which runs the update so that the update may replace the updater itself.
namespace UpdateLauncher {

QString programFolder();
QString mainProgramPath();
QString updaterPath();
QString updaterCopyPath();

// Starts the main program detached with "-noupdate". False when it could not be started.
bool startMainProgram();

// The first step of a run without "-nocopy": replaces the copy of the updater and starts it with
// "-nocopy". Returns the process exit code: 0 when the copy runs, -1 when this step failed (the
// main program has then been started instead).
int runCopyStep();

} // namespace UpdateLauncher

#endif
