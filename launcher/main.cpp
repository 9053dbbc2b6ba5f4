// YorvanTiv: the main program of the client.
#include "YVQApplication.h"
#include "YVQDebugLog.h"
#include "YVQSingleInstance.h"

#include "YVQSkin.h"

#include <QFile>
#include <QFont>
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

    QFile::remove(QStringLiteral("debug.log"));
    YVQDebugLog::install();
    qDebug("YorvanTiv: single-instance lock taken, %s", qUtf8Printable(instance.lockFilePath()));

    YVQApplication app(argc, argv);
    YVQSkin::apply(QStringLiteral("default"));
    QFont font = QApplication::font();
    font.setPointSize(9);
    QApplication::setFont(font);
    // The exit code tells only whether another client was running.
    app.exec();
    return 0;
}
