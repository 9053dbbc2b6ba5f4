// YorvanTiv: the main program of the client.
#include "YVQApplication.h"
#include "YVQDebugLog.h"
#include "YVQSingleInstance.h"

#include "YVQConfigCipher.h"
#include "YVQSkin.h"

#include "UpdateJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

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

// The installation root before the application object exists (which would give the program's
// folder): the test override, or the parent of this program's folder.
QString installRootAtStart()
{
    const QString fromEnv = qEnvironmentVariable("YV_INSTALL_ROOT");
    if (!fromEnv.isEmpty())
        return QDir(fromEnv).absolutePath();
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return QDir::cleanPath(QFileInfo(program).absolutePath() + QStringLiteral("/.."));
}

// An update cut short last time is finished or undone before the client runs. When that changed
// files, this process may already hold old libraries beside new plug-ins, so the program starts
// afresh from the repaired installation; if that start fails, this process goes on.
void repairInterruptedUpdate(YVQSingleInstance &instance, int &argc, char **argv)
{
    const QString root = installRootAtStart();
    QString report;
    const UpdateJournal::Outcome outcome = UpdateJournal::recover(root, &report);
    if (outcome == UpdateJournal::NoJournal)
        return;
    std::fprintf(stderr, "YorvanTiv: %s\n", report.toLocal8Bit().constData());
    if (outcome != UpdateJournal::Finished && outcome != UpdateJournal::RolledBack)
        return;
    const QByteArray program = QFile::encodeName(root + QStringLiteral("/bin/YorvanTiv"));
    instance.unlock();
    ::execv(program.constData(), argv);
    std::fprintf(stderr, "YorvanTiv: cannot start %s again; going on\n", program.constData());
    if (!instance.tryLock())
        std::exit(refuseSecondInstance(argc, argv));
}

// Tells the user that the program cannot start, on standard error and, where someone can see
// it, in a box.
int refuseStart(int &argc, char **argv, const QString &text)
{
    QApplication app(argc, argv);
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("YorvanTiv"), text, QMessageBox::Ok);
        box.exec();
    }
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    // The lock comes first: a second instance must leave the running one's log and files alone.
    YVQSingleInstance instance;
    if (!instance.tryLock())
        return refuseSecondInstance(argc, argv);
    repairInterruptedUpdate(instance, argc, argv);

    // The log lives in the installation; nothing outside it is touched.
    YVQDebugLog::install();
    qDebug("YorvanTiv: single-instance lock taken, %s", qUtf8Printable(instance.lockFilePath()));

    const QString cipherError = YVQConfigCipher::settingsError();
    if (!cipherError.isEmpty()) {
        qCritical("YorvanTiv: %s", qUtf8Printable(cipherError));
        return refuseStart(argc, argv, cipherError);
    }

    YVQApplication app(argc, argv);
    YVQSkin::apply(QStringLiteral("default"));
    QFont font = QApplication::font();
    font.setPointSize(9);
    QApplication::setFont(font);
    // The exit code tells only whether another client was running.
    app.exec();
    return 0;
}
