/*
 * Tests that YV_INSTALL_ROOT overrides the install root, which otherwise is the parent of the
 * executable's directory.
 */
#include "YVQInstallRoot.h"

#include <QtTest>

class TestInstallRoot : public QObject
{
    Q_OBJECT
private slots:
    void environmentOverrides()
    {
        qputenv("YV_INSTALL_ROOT", "/tmp/yv-root/");
        QCOMPARE(YVQInstallRoot::path(), QStringLiteral("/tmp/yv-root"));
        QCOMPARE(YVQInstallRoot::filePath("/config/ship.xml"),
                 QStringLiteral("/tmp/yv-root/config/ship.xml"));
        // The next check passes only if path() reads the environment again instead of keeping its
        // first result.
        qunsetenv("YV_INSTALL_ROOT");
        QCOMPARE(YVQInstallRoot::path(), QDir(QCoreApplication::applicationDirPath() + "/..").absolutePath());
    }
};

QTEST_GUILESS_MAIN(TestInstallRoot)
#include "tst_installroot.moc"
