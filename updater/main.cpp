// YorvanUpdate: repairs an install that was cut short, then runs the updater from its library.
#include "ProgramStart.h"

int main(int argc, char *argv[])
{
    ProgramStart::repairInstallation("YorvanUpdate");
    return ProgramStart::runLibrary("libYorvanUpdateMain.so", "yorvanUpdateMain", argc, argv);
}
