// The download cache: which server file is already in the download folder, by its whole path.
#include "YVQDownloadCache.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TstKitDownloadCache : public QObject
{
    Q_OBJECT
private slots:
    void baseNameAndSuffix_data();
    void baseNameAndSuffix();
    void onePathOneFile();
};

void TstKitDownloadCache::baseNameAndSuffix_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("plain") << "000f/photo.png"
                           << "photo.png"
                           << "000f/photo.png";
    QTest::newRow("blanks and marks encoded") << "000f/new face#1?.png"
                                              << "new face#1?.png"
                                              << "000f/new%20face%231%3F.png";
    QTest::newRow("backslashes") << "a\\b\\c.png"
                                 << "c.png"
                                 << "a%5Cb%5Cc.png";
    QTest::newRow("no usable name") << "000f/.."
                                    << ""
                                    << "000f/..";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TstKitDownloadCache::baseNameAndSuffix()
{
    QFETCH(QString, path);
    QFETCH(QString, base);
    QFETCH(QString, suffix);
    QCOMPARE(YVQDownloadCache::baseName(path), base);
    QCOMPARE(YVQDownloadCache::urlSuffix(path), suffix);
}

void TstKitDownloadCache::onePathOneFile()
{
    QTemporaryDir dir;
    const YVQDownloadCache cache(dir.path(), QStringLiteral("photos"));
    QVERIFY(cache.localFile(QStringLiteral("a/photo.png")).isEmpty());
    // The first path's fetch saved under the plain name, the second's under another one.
    const QString first = dir.filePath(QStringLiteral("photo.png"));
    const QString second = dir.filePath(QStringLiteral("photo(1).png"));
    for (const QString &file : {first, second}) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file.toUtf8());
    }
    YVQDownloadCache(dir.path(), QStringLiteral("photos")).remember(QStringLiteral("a/photo.png"), first);
    YVQDownloadCache(dir.path(), QStringLiteral("photos")).remember(QStringLiteral("b/photo.png"), second);
    QCOMPARE(cache.localFile(QStringLiteral("a/photo.png")), first);
    QCOMPARE(cache.localFile(QStringLiteral("b/photo.png")), second);
    // A third path of that base name is not taken for the first one's file.
    QVERIFY(cache.localFile(QStringLiteral("c/photo.png")).isEmpty());
    // A file gone from the folder is fetched again.
    QVERIFY(QFile::remove(second));
    QVERIFY(cache.localFile(QStringLiteral("b/photo.png")).isEmpty());
}

QTEST_GUILESS_MAIN(TstKitDownloadCache)
#include "tst_kitdownloadcache.moc"
