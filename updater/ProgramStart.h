#ifndef PROGRAMSTART_H
#define PROGRAMSTART_H

#include <QString>

// The first steps of both programs, made before any library of ours is loaded: an install that was
// cut short may have left the libraries of two versions side by side, and only a program that has
// loaded nothing of them can repair it safely. So each program file holds just this, with Qt and
// the C++ runtime; the program itself lives in a library (lib/lib<Program>Main.so) that is loaded
// once the installation is whole again.
namespace ProgramStart {

// The installation root: YV_INSTALL_ROOT when set, else the folder above this program's folder.
QString installRoot();
// Finishes or undoes an install that was cut short, telling what it did on standard error under
// the program's name.
void repairInstallation(const char *program);
// Loads lib/<library> beside this program's folder and runs its entry point; its exit code, or 127
// with the loader's message when it cannot be loaded.
int runLibrary(const char *library, const char *entry, int argc, char **argv, const char *note = nullptr);

} // namespace ProgramStart

#endif
