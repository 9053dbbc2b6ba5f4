// The updater loads its Chinese translation from the installation's data/translation/chn.
#include "UpdateSettings.h"
#include "YorvanUpdate.h"

#include <QtTest>

class TestUpdaterTranslation : public QObject
{
    Q_OBJECT
private slots:
    void windowSpeaksChineseWhenTheTranslationIsInstalled();
};

void TestUpdaterTranslation::windowSpeaksChineseWhenTheTranslationIsInstalled()
{
    // The tests' installation root is the build's tree, which carries the compiled translation.
    YorvanUpdate::loadTranslator();
    YorvanUpdate window(UpdateSettings(QStringLiteral("/nonexistent/settings.dat")));
    QCOMPARE(window.windowTitle(), QString::fromUtf8("船舶机务管理系统升级"));
}

QTEST_MAIN(TestUpdaterTranslation)
#include "tst_updatertranslation.moc"
