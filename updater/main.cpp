#include "UpdateLauncher.h"
#include "UpdateSettings.h"
#include "YorvanUpdate.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    YorvanUpdate::loadTranslator();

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
