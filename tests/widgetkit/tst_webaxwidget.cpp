/*
 * Checks that YVQWebAxWidget loads pages into its web view, and that scripts and local files stay
 * off until the caller allows them. Loading ends asynchronously, so a spy on loadFinished is set
 * up before load is called. main is written out because Qt WebEngine wants AA_ShareOpenGLContexts
 * set before the application object exists, which QTEST_MAIN leaves no room for.
 */
#include "YVQWebAxWidget.h"
#include "YVTestWait.h"

#include <QApplication>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtTest>

class TestWebAxWidget : public QObject
{
    Q_OBJECT
private slots:
    void loadsIntoItsWebView();
    void spreadsheetIsANoOpHere();
    void noScriptNoLocalFileUnlessAsked();
};

void TestWebAxWidget::loadsIntoItsWebView()
{
    YVQWebAxWidget widget(nullptr);
    QVERIFY(widget.webView());
    QSignalSpy finished(widget.webView(), &QWebEngineView::loadFinished);
    widget.load(QStringLiteral("about:blank"));
    QVERIFY(finished.wait(YVTestWaitMs));
    QCOMPARE(widget.webView()->url(), QUrl(QStringLiteral("about:blank")));
}

void TestWebAxWidget::spreadsheetIsANoOpHere()
{
    YVQWebAxWidget widget(nullptr);
    // Has to come before the call that warns; the test also fails if the message never arrives.
    QTest::ignoreMessage(QtWarningMsg,
                         "YVQWebAxWidget: an in-place spreadsheet is not available on this platform.");
    widget.showExcel();
    QVERIFY(!widget.getExcelApplication());
    QVERIFY(!widget.getExcelWorkBook());
}

void TestWebAxWidget::noScriptNoLocalFileUnlessAsked()
{
    YVQWebAxWidget widget(nullptr);
    QWebEngineSettings *settings = widget.webView()->settings();
    QVERIFY(!settings->testAttribute(QWebEngineSettings::JavascriptEnabled));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("local file /etc/hostname was not opened"));
    // A refused load returns false and leaves the address empty. The same path loads below once
    // local files are allowed.
    QVERIFY(!widget.load(QStringLiteral("/etc/hostname")));
    QVERIFY(widget.webView()->url().isEmpty());

    widget.setJavaScriptEnabled(true);
    widget.setLocalFilesAllowed(true);
    QVERIFY(settings->testAttribute(QWebEngineSettings::JavascriptEnabled));
    QSignalSpy finished(widget.webView(), &QWebEngineView::loadFinished);
    QVERIFY(widget.load(QStringLiteral("/etc/hostname")));
    QVERIFY(finished.wait(YVTestWaitMs));
    QCOMPARE(widget.webView()->url(), QUrl::fromLocalFile("/etc/hostname"));
}

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestWebAxWidget test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_webaxwidget.moc"
