#ifndef WOSTESTLENDERS_H
#define WOSTESTLENDERS_H

#include "YVQAppPlugin.h"
#include "YVQFollower.h"
#include "YVQModuleApp.h"
#include "YVQPickerWin.h"
#include "YVQSelectionSource.h"
#include "YVQWidget.h"

// Test-only lenders under the equipment and spare-parts plug-ins' keys: they lend, under those
// plug-ins' command names, panes that only record what they were handed and announce what a test
// tells them to.
class WosTestEquPane : public YVQWidget, public YVQFollower
{
    Q_OBJECT
    Q_INTERFACES(YVQFollower)
    Q_PROPERTY(QString key READ key)
    Q_PROPERTY(QString ship READ ship)
public:
    explicit WosTestEquPane(QWidget *parent)
        : YVQWidget(parent)
        , m_selection(new YVQSelectionSource(this))
    {}
    QString key() const { return m_key; }
    QString ship() const { return m_ship; }
    // Announces the pane's selection as the lender's pane would: the key as equipment and job.
    Q_INVOKABLE void announce(const QString &key)
    {
        emit selectedItemChangedSignal(key);
        emit selectedEquInfo(key, key);
        m_selection->announce({{QStringLiteral("compNo"), key},
                               {QStringLiteral("compName"), key},
                               {QStringLiteral("jobNo"), key}});
    }
    void follow(const QVariantMap &params) override
    {
        if (params.contains(QStringLiteral("shipNo")))
            m_ship = params.value(QStringLiteral("shipNo")).toString();
        else if (!params.isEmpty())
            m_key = params.first().toString();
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
    YVQSelectionSource *m_selection;
    QString m_key;
    QString m_ship;
};

// The spare-parts catalogue picker as a lender gives it: a picker that hands back a part.
class WosTestPrtPicker : public YVQPickerWin
{
    Q_OBJECT
public:
    explicit WosTestPrtPicker(QWidget *parent)
        : YVQPickerWin(nullptr, parent, YVQPickerSpec())
    {}
    Q_INVOKABLE void choose(const QString &prtNo, const QString &prtName, const QString &unit)
    {
        handBack({{QStringLiteral("prtNo"), prtNo},
                  {QStringLiteral("prtName"), prtName},
                  {QStringLiteral("unitNo"), unit}});
    }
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
