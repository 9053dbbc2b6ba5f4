#include <QtTest>

class TstMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
