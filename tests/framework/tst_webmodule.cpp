// The web engine is loaded with the first page the framework shows, not with the framework: this
// program links the framework alone, as the client does, and sets none of the attributes the web
// engine would ask for before the application object.
#include "YVQWebModule.h"
#include "YVTestWait.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWidget>

class TestWebModule : public QObject
{
    Q_OBJECT

private slots:
    void engineLoadedWithTheFirstPage();
};

namespace {

bool engineLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

} // namespace

void TestWebModule::engineLoadedWithTheFirstPage()
{
    QVERIFY(!engineLoaded());
    QWidget window;
    QWidget *ads = YVQWebModule::createAds(&window);
    QVERIFY(ads);
    QCOMPARE(ads->metaObject()->className(), "YVTIVAds");
    QVERIFY(engineLoaded());
    // The page still shows, with the engine started after the application object.
    QSignalSpy loaded(ads, SIGNAL(pageLoaded(QUrl, bool)));
    window.show();
    QVERIFY(loaded.wait(YVTestWaitMs));
    QCOMPARE(loaded.first().at(1).toBool(), true);
    QVERIFY(loaded.first().at(0).toUrl().isLocalFile());
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestWebModule test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_webmodule.moc"
