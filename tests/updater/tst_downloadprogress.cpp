/*
 * Checks the percentage and the status text that DownloadProgress makes from received and total
 * byte counts. The percentage is tested from a table of rows, the text by feeding reports to an
 * object after startFile(). Refreshing depends on real time, so the last test polls until a report
 * is accepted instead of sleeping for a fixed time.
 */
#include "DownloadProgress.h"
#include "YVTestWait.h"

#include <QElapsedTimer>
#include <QtTest>

class TestDownloadProgress : public QObject
{
    Q_OBJECT
private slots:
    void percent_data();
    void percent();
    void firstReportShowsTheTotal();
    void laterReportsWaitASecond();
};

void TestDownloadProgress::percent_data()
{
    QTest::addColumn<qint64>("received");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("percent");
    QTest::newRow("half") << qint64(500) << qint64(1000) << 50;
    QTest::newRow("nothing yet") << qint64(0) << qint64(1000) << 0;
    QTest::newRow("done") << qint64(1000) << qint64(1000) << 100;
    // With integers, dividing the total by 100 first would give 60 / 100 = 0 here, and then a
    // division by zero.
    QTest::newRow("below 100 bytes") << qint64(30) << qint64(60) << 50;
    QTest::newRow("one byte") << qint64(1) << qint64(1) << 100;
    // An unknown or zero total has no percentage and gives -1, while too many bytes stop at 100.
    QTest::newRow("unknown size") << qint64(4096) << qint64(-1) << -1;
    QTest::newRow("zero size") << qint64(0) << qint64(0) << -1;
    QTest::newRow("more than announced") << qint64(2000) << qint64(1000) << 100;
    // These counts do not fit in 32 bits; 3 of 4 million million bytes is 75 percent.
    QTest::newRow("huge file") << qint64(3) * 1000 * 1000 * 1000 * 1000
                               << qint64(4) * 1000 * 1000 * 1000 * 1000 << 75;
}

void TestDownloadProgress::percent()
{
    QFETCH(qint64, received);
    QFETCH(qint64, total);
    QTEST(DownloadProgress::percent(received, total), "percent");
}

void TestDownloadProgress::firstReportShowsTheTotal()
{
    DownloadProgress progress;
    progress.startFile(QStringLiteral("YorvanTiv"));
    QVERIFY(progress.report(10, 2048));
    // The first text shows 0 received although 10 bytes were reported, and the total in plain
    // bytes.
    QCOMPARE(progress.text(), QStringLiteral("fileName:YorvanTiv\tspeed:0 kb/s\tdownload:0 / 2048"));

    DownloadProgress unknown;
    unknown.startFile(QStringLiteral("a.bin"));
    QVERIFY(unknown.report(10, -1));
    QCOMPARE(unknown.text(), QStringLiteral("fileName:a.bin\tspeed:0 kb/s\tdownload:0 / ?"));
}

void TestDownloadProgress::laterReportsWaitASecond()
{
    DownloadProgress progress;
    progress.startFile(QStringLiteral("a.bin"));
    // A loaded machine may stall between two calls; the second one is within the same second only
    // when this outer clock (started first) says so, and then it must not refresh.
    QElapsedTimer outer;
    outer.start();
    QVERIFY(progress.report(0, 10000));
    const bool refreshedAgain = progress.report(10, 10000);
    if (outer.elapsed() < 1000)
        QVERIFY(!refreshedAgain);
    bool refreshed = false;
    // The macro evaluates its expression again after a success, when a new report() would come too
    // early and return false; refreshed keeps the first true.
    QTRY_VERIFY_WITH_TIMEOUT(refreshed = refreshed || progress.report(5000, 10000), YVTestWaitMs);
    QVERIFY(progress.text().startsWith(QStringLiteral("fileName:a.bin\tspeed:")));
    QVERIFY(progress.text().endsWith(QStringLiteral(" kb/s\tdownload:5kb / 10kb")));
    // The next file measures its speed from its own bytes, never below zero.
    progress.startFile(QStringLiteral("b.bin"));
    // Still true from the file before, it would end the wait below without a single report.
    refreshed = false;
    QTRY_VERIFY_WITH_TIMEOUT(refreshed = refreshed || progress.report(100, -1), YVTestWaitMs);
    // The count falls from 5000 to 100 between the files. The name has no dash, so one could only
    // come from a negative number.
    QVERIFY(!progress.text().contains(QLatin1Char('-')));
    // With an unknown total this later text ends after the received amount, without a slash.
    QVERIFY(progress.text().endsWith(QStringLiteral("download:0kb")));
}

QTEST_GUILESS_MAIN(TestDownloadProgress)
#include "tst_downloadprogress.moc"
