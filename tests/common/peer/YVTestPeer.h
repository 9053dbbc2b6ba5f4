#ifndef YVTESTPEER_H
#define YVTESTPEER_H

#include "YVQAppPlugin.h"
#include "YVQFollower.h"
#include "YVQModuleApp.h"
#include "YVQPickerWin.h"
#include "YVQWidget.h"

#include <QJsonObject>
#include <QVariantList>

// A test-only plug-in that stands in for another module, so that a plug-in's borrowing and its
// hand-overs are tested whether or not the real lender is built. What it stands for comes from its
// table (a JSON object compiled in by yv_test_peer):
//
//   {"key": "Yorvan.TivApp.Prt", "version": "1.0.0", "menu": "Parts",
//    "lends": [{"new": "YVPRT_NewOrgTree", "del": "YVPRT_DelOrgTree", "object": "orgTree"},
//              {"new": "YVPRT_NewPrtCmnWin", "del": "YVPRT_DelPrtCmnWin", "object": "prtPicker",
//               "window": "Select Prt"}]}
//
// It answers every command as the real module's application would by its commands' names, and
// records each (property "calls": a list of {"command", "arg"} maps). A lent object is a pane, or
// with "window" a picker window of that title (which may be empty); it records what it is handed
// and announces what a test tells it to (announce()).

// A lent pane: it follows what its borrower hands it and announces a selection as the lender's pane
// would, through the kit's selection source.
class YVTestPeerPane : public YVQWidget, public YVQFollower
{
    Q_OBJECT
    Q_INTERFACES(YVQFollower)
    Q_PROPERTY(QString key READ key)
    Q_PROPERTY(QString ship READ ship)
    Q_PROPERTY(QVariantMap arg READ arg)
public:
    YVTestPeerPane(QWidget *parent, const QVariantMap &arg);
    // The ship it follows ("shipNo"), and the first of any other values it follows.
    QString key() const { return m_key; }
    QString ship() const { return m_ship; }
    // The New command's argument, without the owner and parent.
    QVariantMap arg() const { return m_arg; }
    void follow(const QVariantMap &params) override;
    Q_INVOKABLE bool announce(const QVariantMap &values);

private:
    QString m_key;
    QString m_ship;
    QVariantMap m_arg;
};

// A lent picker: it hands back what a test announces, and closes.
class YVTestPeerPicker : public YVQPickerWin
{
    Q_OBJECT
public:
    YVTestPeerPicker(YVQAppWinBase *owner, QWidget *parent, const QString &title);
    Q_INVOKABLE QObject *owner() const { return owningWindow(); }
    Q_INVOKABLE bool announce(const QVariantMap &values);
};

class YVTestPeerApp : public YVQModuleApp
{
    Q_OBJECT
    Q_PROPERTY(QVariantList calls READ calls)
public:
    YVTestPeerApp(QObject *parent, YVQWorkbench *workbench, const QJsonObject &table);
    QVariant externalCall(const QString &command, const QVariant &arg) override;
    QVariantList calls() const { return m_calls; }

private:
    QVariantList m_calls;
};

class YVTestPeerPlugin : public QObject, public YVQAppPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID YVQAppPlugin_iid)
    Q_INTERFACES(YVQAppPlugin)
public:
    YVQApp *createApp(YVQWorkbench *workbench) override;
    QString key() override;
    QString version() override;
};

#endif
