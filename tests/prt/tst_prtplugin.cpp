// The plug-in objects of the spare-parts and materials plug-ins answer the plug-in interface's casts
// by its name and its identifier, and the spare-parts library exports its named class.
#include "YVTestEnv.h"
#include "YVTestPath.h"

#include "YVQAppPlugin.h"

#include <QFileInfo>
#include <QLibrary>
#include <QPluginLoader>
#include <QtTest>

// Loads each plug-in from the test environment's own plug-ins directory and checks which names its
// root object answers to in qt_metacast. One data-driven test takes a row per plug-in, and a row
// that names an exported class goes on to look up that class's symbols in the library. The
// environment is started once for all rows and stopped after the last.
class TstPrtPlugin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pluginCastsAndExportedClass_data();
    void pluginCastsAndExportedClass();

private:
    QString pluginFile(const QString &built) const;

    YVTestEnv m_env{yvTestPath(YV_PRT_PLUGIN), QStringLiteral("Yorvan.TivApp.Prt")};
};

// Keeps only the file name of the built path: /build/x/libfoo.so becomes <root>/plugins/libfoo.so.
QString TstPrtPlugin::pluginFile(const QString &built) const
{
    return m_env.root() + QStringLiteral("/plugins/") + QFileInfo(built).fileName();
}

void TstPrtPlugin::initTestCase()
{
    m_env.addPlugin(yvTestPath(YV_MTR_PLUGIN));
    QString error;
    QVERIFY2(m_env.start(&error), qPrintable(error));
}

void TstPrtPlugin::cleanupTestCase()
{
    m_env.stop();
}

void TstPrtPlugin::pluginCastsAndExportedClass_data()
{
    QTest::addColumn<QString>("built");
    QTest::addColumn<QByteArray>("className");
    // An empty value ends the test before the symbol lookup.
    QTest::addColumn<QByteArray>("exported");
    QTest::newRow("prt") << yvTestPath(YV_PRT_PLUGIN) << QByteArray("YVPrtAppPlugin")
                         << QByteArray("8YVTivPrt");
    QTest::newRow("mtr") << yvTestPath(YV_MTR_PLUGIN) << QByteArray("YVMtrAppPlugin") << QByteArray();
}

void TstPrtPlugin::pluginCastsAndExportedClass()
{
    QFETCH(QString, built);
    QFETCH(QByteArray, className);
    QFETCH(QByteArray, exported);
    const QString file = pluginFile(built);
    QPluginLoader loader(file);
    QObject *plugin = loader.instance();
    QVERIFY(plugin);
    void *byId = plugin->qt_metacast(YVQAppPlugin_iid);
    QVERIFY(byId);
    QCOMPARE(byId, plugin->qt_metacast("YVQAppPlugin"));
    // The void pointer already points at the interface part of the object, so it may be cast
    // straight to YVQAppPlugin; a cast from the QObject's address could miss by the base class
    // offset.
    QCOMPARE(static_cast<YVQAppPlugin *>(byId), qobject_cast<YVQAppPlugin *>(plugin));
    QCOMPARE(plugin->qt_metacast(className.constData()), static_cast<void *>(plugin));
    QCOMPARE(plugin->qt_metacast("YVQNoSuchInterface"), nullptr);
    QCOMPARE(plugin->qt_metacast(nullptr), nullptr);
    if (exported.isEmpty())
        return;
    // The library exports its named class (its default constructor, by the system's C++ names).
    QLibrary library(file);
    QVERIFY(library.load());
    // The length prefix is part of the column's value: 8YVTivPrt gives _ZN8YVTivPrtC1Ev.
    QVERIFY(library.resolve(QByteArray("_ZN" + exported + "C1Ev").constData()));
    QVERIFY(library.resolve(QByteArray("_ZN" + exported + "D1Ev").constData()));
}

QTEST_MAIN(TstPrtPlugin)
#include "tst_prtplugin.moc"
