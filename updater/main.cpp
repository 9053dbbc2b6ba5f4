#include "UpdateJournal.h"
#include "UpdateLauncher.h"
#include "UpdateSettings.h"
#include "YVQInstallRoot.h"
#include "YorvanUpdate.h"

#include "YVQConfigCipher.h"

#include <QApplication>
#include <QDebug>
#include <QMessageBox>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    YorvanUpdate::loadTranslator();

    const QString cipherError = YVQConfigCipher::settingsError();
    if (!cipherError.isEmpty()) {
        std::fprintf(stderr, "%s\n", cipherError.toLocal8Bit().constData());
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QMessageBox::critical(nullptr, QStringLiteral("YorvanUpdate"), cipherError);
        return 2;
    }

    // An install cut short last time is finished or undone before anything else reads the files.
    QString report;
    if (UpdateJournal::recover(YVQInstallRoot::path(), &report) != UpdateJournal::NoJournal)
        qWarning() << "YorvanUpdate:" << report;

    UpdateSettings settings;
    settings.read();
    if (settings.isUpdatingSwitchedOff()) {
        UpdateLauncher::startMainProgram();
        return 0;
    }

    const QStringList arguments = app.arguments();
    if (arguments.size() < 2 || arguments.at(1).compare(QLatin1String("-nocopy"), Qt::CaseInsensitive) != 0)
        return UpdateLauncher::runCopyStep();

    YorvanUpdate window(settings);
    window.show();
    return app.exec();
}
