// The client itself, loaded by the program file once it holds the single-instance lock and the
// installation is whole (see ProgramStart).
#include "YVQApplication.h"
#include "YVQDebugLog.h"

#include "YVQConfigCipher.h"
#include "YVQSkin.h"
#include "YVQStartupTrace.h"

#include <QFont>
#include <QMessageBox>

#include <cstdio>

namespace {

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

extern "C" Q_DECL_EXPORT int yorvanTivMain(int argc, char **argv, const char *instanceLockPath)
{
    // The log lives in the installation; nothing outside it is touched.
    YVQDebugLog::install();
    YVQStartupTrace::mark("program library entered");
    qDebug("YorvanTiv: single-instance lock taken, %s", instanceLockPath ? instanceLockPath : "");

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
    YVQStartupTrace::mark("skin and font set");
    // The exit code tells only whether another client was running.
    app.exec();
    return 0;
}
