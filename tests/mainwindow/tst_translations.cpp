// The compiled translation sets of the tree: Chinese texts for the main window's menus and the
// login and main window messages; the English set keeps the source texts.
#include "YVQInstallRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>
#include <QtTest>

// Reads the compiled .qm files straight from the installation folder into a local QTranslator,
// which is asked for texts directly and is not installed on the application. Each _data slot fills
// the rows that Qt Test feeds to the slot of the same name. Language and set name go through
// qmPath, which gives the file to load. A file that cannot be loaded fails the test with its path
// as the message, before any text is compared.
class TstTranslations : public QObject
{
    Q_OBJECT
private slots:
    void chineseSetTranslates_data();
    void chineseSetTranslates();
    void englishSetLoads();
    void loginTimeSetsExist_data();
    void loginTimeSetsExist();
};

namespace {

// The login window loads the framework's set and the data engine's set by these names.
QString qmPath(const QString &language, const QString &set = QStringLiteral("core"))
{
    // A plug-in's set is named after its translation file ("yvtivsync_chn").
    const QString suffix = language == QLatin1String("chn") ? QStringLiteral("zh") : QStringLiteral("en");
    // "core" with "chn" gives data/translation/chn/core_zh.qm, and with "eng"
    // data/translation/eng/core_en.qm. "yvtivsync_chn" already ends in "_chn", so it is taken as
    // it stands and gets no second suffix.
    const QString file = set.endsWith(QLatin1Char('_') + language) ? set : set + QLatin1Char('_') + suffix;
    return YVQInstallRoot::filePath(QStringLiteral("data/translation/") + language + QLatin1Char('/') + file +
                                    QStringLiteral(".qm"));
}

} // namespace

void TstTranslations::chineseSetTranslates_data()
{
    // The test fetches the columns by these names, and the values of each row below must follow
    // this order.
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("chinese");
    QTest::newRow("system menu") << "core"
                                 << "YVQMainWindow"
                                 << "&System" << QString::fromUtf8("系统(&S)");
    QTest::newRow("help menu") << "core"
                               << "YVQMainWindow"
                               << "&Help" << QString::fromUtf8("帮助(&H)");
    QTest::newRow("exit question") << "core"
                                   << "YVQMainWindow"
                                   << "Do you want to exit?" << QString::fromUtf8("确定要退出系统吗？");
    QTest::newRow("navigation root") << "core"
                                     << "YVQMainMenuTree"
                                     << "Business Navigation" << QString::fromUtf8("业务导航");
    QTest::newRow("work station") << "core"
                                  << "YVQWorkStation"
                                  << "Work Station" << QString::fromUtf8("工作台");
    QTest::newRow("time-out title") << "core"
                                    << "YVQWorkbench"
                                    << "Off Line" << QString::fromUtf8("离线");
    QTest::newRow("network error") << "yvqdataengine"
                                   << "YVQDataEngine"
                                   << "Connection Refused" << QString::fromUtf8("连接被拒绝");
    QTest::newRow("package filter") << "yvtivsync_chn"
                                    << "YVSyncPackage"
                                    << "Synchronisation packages (*.zip)" << QString::fromUtf8("同步数据包 (*.zip)");
    // The %1 must come through unchanged: translate() on a translator does not fill placeholders
    // in.
    QTest::newRow("wizard's login name") << "yvtivsys_shell_chn"
                                         << "YVSysInitCompany"
                                         << "The administrator logs in as %1." << QString::fromUtf8("管理员的登录名为 %1。");
    // A question box's title asks to confirm (确认); 确定 is the word of the OK button.
    QTest::newRow("status change question") << "core"
                                            << "YVQWorkflowCommands"
                                            << "Confirm" << QString::fromUtf8("确认");
    // The same source text as in the row before, but entries are looked up by context, so each
    // context needs its own translation.
    QTest::newRow("transition dialog question") << "core"
                                                << "YVQTransitionDialog"
                                                << "Confirm" << QString::fromUtf8("确认");
    QTest::newRow("generation question") << "yvtivwos_chn"
                                         << "YVWosInitWidget"
                                         << "Confirm" << QString::fromUtf8("确认");
}

void TstTranslations::chineseSetTranslates()
{
    QFETCH(QString, set);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, chinese);
    QTranslator translator;
    QVERIFY2(translator.load(qmPath("chn", set)), qPrintable(qmPath("chn", set)));
    // A translator answers a null string for a context or source it does not hold, so a missing
    // entry fails here instead of falling back to the source text.
    QCOMPARE(translator.translate(context.toLatin1(), source.toUtf8()), chinese);
}

void TstTranslations::englishSetLoads()
{
    QTranslator translator;
    QVERIFY2(translator.load(qmPath("eng")), qPrintable(qmPath("eng")));
    QVERIFY(!translator.isEmpty());
    // The result equals its source, yet this still proves something: without an entry in the set
    // the answer would be a null string, not "&System".
    QCOMPARE(translator.translate("YVQMainWindow", "&System"), QString("&System"));
}

void TstTranslations::loginTimeSetsExist_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("set");
    // Two languages by two sets give four rows, named like "chn core".
    for (const char *language : {"chn", "eng"}) {
        for (const char *set : {"core", "yvqdataengine"})
            QTest::addRow("%s %s", language, set) << QString(language) << QString(set);
    }
}

void TstTranslations::loginTimeSetsExist()
{
    QFETCH(QString, language);
    QFETCH(QString, set);
    QTranslator translator;
    // Only the loading is checked here, so a set that loads with texts missing still passes.
    QVERIFY2(translator.load(qmPath(language, set)), qPrintable(qmPath(language, set)));
}

QTEST_MAIN(TstTranslations)
#include "tst_translations.moc"
