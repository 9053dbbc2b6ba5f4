// The report table of the report window: which node numbers are reports, what each address names,
// and the file names of exports made safe to propose.
#include "YVRptReports.h"

#include <QUrlQuery>
#include <QtTest>

// Each test slot runs once for every row that the slot of the same name ending in _data adds, so a
// new case is a new row. The rows use fixed values and need neither a server nor files. QVERIFY
// and QCOMPARE leave the slot at the first failure, so the lines after them can count on what was
// checked.
class TstRptReports : public QObject
{
    Q_OBJECT
private slots:
    void numbers_data();
    void numbers();
    void address_data();
    void address();
    void saveName_data();
    void saveName();
};

void TstRptReports::numbers_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("service");
    // The column holds an int, so rows cast the enum to it, which leaves -1 free to mean that
    // find() must give no report for the number.
    QTest::addColumn<int>("needs");
    QTest::newRow("first") << "55"
                           << "YVSysGetRptTree_GetMtrExpense" << int(YVRptReports::NeedsShip);
    QTest::newRow("ship") << "300002"
                          << "YVSysGetRptTree_GetRptCwbt01" << int(YVRptReports::NeedsShip);
    QTest::newRow("nothing") << "300013"
                             << "YVSysGetRptTree_GetRptCwbt10" << int(YVRptReports::NeedsNothing);
    QTest::newRow("company") << "300018"
                             << "YVSysGetRptTree_GetMtrCropMannual" << int(YVRptReports::NeedsCompany);
    QTest::newRow("voyage history") << "300039"
                                    << "YVSysGetRptTree_GetShipVygHisInfoReport"
                                    << int(YVRptReports::NeedsShip);
    QTest::newRow("bill history") << "300040"
                                  << "YVSysGetRptTree_GetBillHisInfoReport" << int(YVRptReports::NeedsShip);
    // The blanks belong to the test: find() has to ignore them on both sides and still give the
    // report of 300020.
    QTest::newRow("blanks around") << " 300020 "
                                   << "YVSysGetRptTree_GetMtrExpenseReport"
                                   << int(YVRptReports::NeedsNothing);
    // Folders and everything else.
    for (const char *other : {"300000", "300001", "300015", "300021", "300027", "300036", "300037", "300041",
                              "0", "", "abc", "3000O2"})
        QTest::newRow(qPrintable(QStringLiteral("none ") + QLatin1String(other))) << other << "" << -1;
}

void TstRptReports::numbers()
{
    QFETCH(QString, number);
    QFETCH(QString, service);
    QFETCH(int, needs);
    const YVRptReports::Report *report = YVRptReports::find(number);
    if (needs < 0) {
        QVERIFY(!report);
        return;
    }
    // This has to come before the two comparisons, which read through the pointer.
    QVERIFY(report);
    QCOMPARE(QLatin1String(report->service), service);
    QCOMPARE(int(report->needs), needs);
}

void TstRptReports::address_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("shipNo");
    QTest::addColumn<QString>("expected"); // the query as the report server reads it
    QTest::newRow("ship") << "http://rs:8080/run/cwbt01"
                          << "300002"
                          << "S001"
                          << "__format=HTML&shipNo=S001";
    // A ship number is passed here too, but this report needs nothing, so no shipNo may show up in
    // the query.
    QTest::newRow("nothing, no trailing &") << "http://rs/run/cwbt10"
                                            << "300013"
                                            << "S001"
                                            << "__format=HTML";
    // The expected company is the fixed "C 1&2" that address() passes as its last argument; S001
    // must not appear, as this report is asked for by company.
    QTest::newRow("company") << "http://rs/run/crop"
                             << "300018"
                             << "S001"
                             << "__format=HTML&companyNo=C 1&2";
    QTest::newRow("mapped address with a query") << "http://rs/frameset?__report=cwbt01.rptdesign"
                                                 << "300002"
                                                 << "S1"
                                                 << "__report=cwbt01.rptdesign&__format=HTML&shipNo=S1";
    // A bare "#" starts a URL's fragment. Were the address put together as plain text, the query
    // would end at "S&1=2" and the row would fail.
    QTest::newRow("delimiters stay in the value") << "http://rs/run"
                                                  << "300039"
                                                  << "S&1=2#3+4 5"
                                                  << "__format=HTML&shipNo=S&1=2#3+4 5";
    QTest::newRow("not ASCII") << "http://rs/run"
                               << "300002" << QStringLiteral("船01")
                               << QStringLiteral("__format=HTML&shipNo=船01");
}

void TstRptReports::address()
{
    QFETCH(QString, base);
    QFETCH(QString, number);
    QFETCH(QString, shipNo);
    QFETCH(QString, expected);
    const YVRptReports::Report *report = YVRptReports::find(number);
    QVERIFY(report);
    const QUrl url = YVRptReports::address(QUrl(base), *report, shipNo, QStringLiteral("C 1&2"));
    QCOMPARE(url.adjusted(QUrl::RemoveQuery), QUrl(base).adjusted(QUrl::RemoveQuery));
    // Read back as a server splits a query: at each "&", then at the first "=", then decoded.
    QStringList pairs;
    // The query is split while still encoded: "companyNo=C%201%262" stays one pair and only then
    // becomes "C 1&2". A trailing "&" would leave an empty last piece, which comes out as a lone
    // "=" and fails the comparison.
    for (const QString &pair : url.query(QUrl::FullyEncoded).split(QLatin1Char('&'))) {
        const int eq = pair.indexOf(QLatin1Char('='));
        pairs << QUrl::fromPercentEncoding(pair.left(eq).toUtf8()) + QLatin1Char('=') +
                     QUrl::fromPercentEncoding(pair.mid(eq + 1).toUtf8());
    }
    QCOMPARE(pairs.join(QLatin1Char('&')), expected);
}

void TstRptReports::saveName_data()
{
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "RPT_CWBT01_S001.pdf"
                           << "RPT_CWBT01_S001.pdf";
    // Both the folders and the dot in front of the name go, so the proposed name neither leads out
    // of the chosen folder nor makes a hidden file.
    QTest::newRow("path") << "../../home/user/.bashrc"
                          << "bashrc";
    QTest::newRow("windows path") << "C:\\reports\\week.xls"
                                  << "week.xls";
    // Nothing usable is left of such a name, so the result is empty; whoever calls saveName() has
    // to expect that.
    QTest::newRow("parent") << ".."
                            << "";
    QTest::newRow("dot") << "."
                         << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("only a folder") << "reports/"
                                   << "";
    // Unwanted characters are dropped, not replaced: the line break and the tab vanish from
    // "we\nek\t", leaving "week", and of the quoted and bracketed digits "12" remains.
    QTest::newRow("control and reserved characters") << "we\nek\t<1>|\"2\"?*.pdf"
                                                     << "week12.pdf";
    QTest::newRow("blanks") << "  week 1.pdf  "
                            << "week 1.pdf";
    QTest::newRow("not ASCII") << QStringLiteral("船舶报表.pdf") << QStringLiteral("船舶报表.pdf");
}

void TstRptReports::saveName()
{
    QFETCH(QString, offered);
    QFETCH(QString, name);
    QCOMPARE(YVRptReports::saveName(offered), name);
}

// No application object is made, so a test added here must not rely on an event loop, widgets or
// fonts.
QTEST_APPLESS_MAIN(TstRptReports)
#include "tst_rptreports.moc"
