// YorvanTiv: the main program of the client. This file takes the single-instance lock and repairs
// an install that was cut short, with Qt alone; the client is lib/libYorvanTivMain.so, loaded
// after that (see ProgramStart.h).
#include "YVQSingleInstance.h"

#include "ProgramStart.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>

#include <cstdio>

namespace {

// Tells the user that a client already runs. On the offscreen platform nobody could see or close a
// box, so there the text goes to standard error only.
int refuseSecondInstance(int &argc, char **argv)
{
    QApplication app(argc, argv);
    const QString title = QCoreApplication::translate("Title", "提示");
    const QString text =
        QCoreApplication::translate("Message", "检测到船舶机务管理系统已经在运行\n只能运行一个实例！");
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
        box.exec();
    }
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // The lock comes first: a second instance must leave the running one's log and files alone.
    YVQSingleInstance instance;
    if (!instance.tryLock())
        return refuseSecondInstance(argc, argv);
    ProgramStart::repairInstallation("YorvanTiv");
    const QByteArray lockPath = QFile::encodeName(instance.lockFilePath());
    return ProgramStart::runLibrary("libYorvanTivMain.so", "yorvanTivMain", argc, argv, lockPath.constData());
}
