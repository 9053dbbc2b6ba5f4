#ifndef YVEQUTESTPARTPICKER_H
#define YVEQUTESTPARTPICKER_H

#include "YVQAppPlugin.h"
#include "YVQModuleApp.h"
#include "YVQPickerWin.h"

// A test-only stand-in for the spare-parts plug-in's part picker: it lends "YVPRT_NewPrtCmnWin"
// under the spare-parts key, a picker "Select Prt" that hands back whatever part the test chooses.
class TestPrtCmnWin : public YVQPickerWin
{
    Q_OBJECT
public:
    TestPrtCmnWin(YVQAppWinBase *owner, QWidget *parent);
    Q_INVOKABLE void choose(const QString &prtNo, const QString &prtName, const QString &unitNo);
    Q_INVOKABLE QObject *owner() const { return owningWindow(); }
};

class TestPrtApp : public YVQModuleApp
{
    Q_OBJECT
public:
    TestPrtApp(QObject *parent, YVQWorkbench *workbench);
};

class TestPrtPlugin : public QObject, public YVQAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID YVQAppPlugin_iid)
    Q_INTERFACES(YVQAppPlugin)
public:
    YVQApp *createApp(YVQWorkbench *workbench) override { return new TestPrtApp(nullptr, workbench); }
    QString key() override { return QStringLiteral("Yorvan.TivApp.Prt"); }
    QString version() override { return QStringLiteral("1.0.0"); }
};

#endif
