// The updater itself, loaded by the program file once the installation is whole (see ProgramStart).
#include "UpdateLauncher.h"
#include "UpdateSettings.h"
#include "YorvanUpdate.h"

#include "YVQConfigCipher.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

extern "C" Q_DECL_EXPORT int yorvanUpdateMain(int argc, char **argv, const char *)
{
    QApplication app(argc, argv);
    YorvanUpdate::loadTranslator();

    // Checked before the settings are read; any text here ends the run with exit code 2.
    const QString cipherError = YVQConfigCipher::settingsError();
    if (!cipherError.isEmpty()) {
        std::fprintf(stderr, "%s\n", cipherError.toLocal8Bit().constData());
        // On the offscreen platform nobody could close a modal box and the run would hang, so
        // there stderr alone carries the message.
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QMessageBox::critical(nullptr, QStringLiteral("YorvanUpdate"), cipherError);
        return 2;
    }

    UpdateSettings settings;
    settings.read();
    // Decided before the arguments are looked at, so even a run with -nocopy shows no window when
    // updating is switched off.
    if (settings.isUpdatingSwitchedOff()) {
        UpdateLauncher::startMainProgram();
        return 0;
    }

    const QStringList arguments = app.arguments();
    // The window needs -nocopy as the very first argument, in any letter case; with no argument,
    // or with it in second place, the copy step runs instead.
    if (arguments.size() < 2 || arguments.at(1).compare(QLatin1String("-nocopy"), Qt::CaseInsensitive) != 0)
        return UpdateLauncher::runCopyStep();

    YorvanUpdate window(settings);
    window.show();
    return app.exec();
}
