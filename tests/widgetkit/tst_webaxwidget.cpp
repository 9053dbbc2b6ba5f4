#include "YVQWebAxWidget.h"
#include "YVTestWait.h"

#include <QApplication>
#include <QWebEngineView>
#include <QtTest>

class TestWebAxWidget : public QObject
{
    Q_OBJECT
private slots:
    void loadsIntoItsWebView();
    void spreadsheetIsANoOpHere();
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
    QTest::ignoreMessage(QtWarningMsg,
                         "YVQWebAxWidget: an in-place spreadsheet is not available on this platform.");
    widget.showExcel();
    QVERIFY(!widget.getExcelApplication());
    QVERIFY(!widget.getExcelWorkBook());
}

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestWebAxWidget test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_webaxwidget.moc"
