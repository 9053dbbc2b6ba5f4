// YorvanTiv: the main program of the client. This file takes the single-instance lock and repairs
// an install that was cut short, with Qt alone; the client is lib/libYorvanTivMain.so, loaded
// after that (see ProgramStart.h).
#include "YVQSingleInstance.h"

#include "ProgramStart.h"

#include <QFile>

int main(int argc, char *argv[])
{
    // The lock comes first: a second instance must leave the running one's log and files alone.
    YVQSingleInstance instance;
    const QByteArray lockPath = QFile::encodeName(instance.lockFilePath());
    // A second start brings the running client forward and says so; it touches no file.
    if (!instance.tryLock())
        return ProgramStart::runLibrary("libYorvanTivMain.so", "yorvanTivSecondStart", argc, argv, lockPath.constData());
    ProgramStart::repairInstallation("YorvanTiv");
    return ProgramStart::runLibrary("libYorvanTivMain.so", "yorvanTivMain", argc, argv, lockPath.constData());
}
