#ifndef WOSTESTLENDERS_H
#define WOSTESTLENDERS_H

#include "YVQAppPlugin.h"
#include "YVQAppSubWin.h"
#include "YVQModuleApp.h"
#include "YVQWidget.h"

// Test-only lenders under the equipment and spare-parts plug-ins' keys: they lend, under those
// plug-ins' command names, panes that only record what they were handed and announce what a test
// tells them to.
class WosTestEquPane : public YVQWidget
{
    Q_OBJECT
    Q_PROPERTY(QString key READ key)
    Q_PROPERTY(QString ship READ ship)
public:
    explicit WosTestEquPane(QWidget *parent)
        : YVQWidget(parent)
    {}
    QString key() const { return m_key; }
    QString ship() const { return m_ship; }
    // Emits the pane's selection as the lender's pane would.
    Q_INVOKABLE void announce(const QString &key)
    {
        emit selectedItemChangedSignal(key);
        emit selectedEquInfo(key, key);
    }

signals:
    void selectedItemChangedSignal(QString key);
    void selectedEquInfo(QString compNo, QString compName);
    void selectedItemChangedSignalThree(QString stdNo, QString queryType, QString stdCode);

public slots:
    void changeByKey(QString key) { m_key = key; }
    void changeByKey(QString key, QString) { m_key = key; }
    void changeByStdID(QString stdNo, QString, QString) { m_key = stdNo; }
    void changeByShip(QString shipNo) { m_ship = shipNo; }
    void changeByShipID(QString shipNo) { m_ship = shipNo; }

private:
    QString m_key;
    QString m_ship;
};

// The spare-parts catalogue picker as a lender gives it: a window that hands back a part.
class WosTestPrtPicker : public YVQAppSubWin
{
    Q_OBJECT
public:
    explicit WosTestPrtPicker(QWidget *parent)
        : YVQAppSubWin(parent, Qt::Dialog)
    {}
    Q_INVOKABLE void choose(const QString &prtNo, const QString &prtName, const QString &unit)
    {
        emit sendPrtInfoSignal(prtNo, prtName, unit);
        close();
    }

signals:
    void sendPrtInfoSignal(QString prtNo, QString prtName, QString unit);
};

class WosTestPrtApp : public YVQModuleApp
{
    Q_OBJECT
public:
    WosTestPrtApp(QObject *parent, YVQWorkbench *workbench);
};

class WosTestEquApp : public YVQModuleApp
{
    Q_OBJECT
public:
    WosTestEquApp(QObject *parent, YVQWorkbench *workbench);
};

#endif
