#ifndef YVQAPP_H
#define YVQAPP_H

#include "yvqtcore_global.h"
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

class QMenuBar;
class YVQAppWinBase;
class YVQWorkbench;

// Base of each plug-in's application object: keeps the module's open main windows, answers the
// rest of the system through externalCall and hears about other modules.
//
// Command convention of externalCall: "YVQCORE_OpenAppWin" with a map holding "function" (the
// code of the window to open) and, from menu actions, "param"; the module opens or brings
// forward that window. Modules define further commands for each other. Objects travel in the
// argument map as QVariant::fromValue<QObject*>.
class YVQTCORE_EXPORT YVQApp : public QObject
{
    Q_OBJECT
public:
    explicit YVQApp(QObject *parent);
    YVQApp(QObject *parent, YVQWorkbench *workbench);
    ~YVQApp() override;

    YVQWorkbench *workbench() const;
    void setKey(const QString &key);
    QString key() const;
    void setVersion(const QString &version);
    QString version() const;
    // True while the application has at least one main window open.
    bool isStarted() const;

    // Registers a window of the application: it gets this application and is reported to the
    // workbench; main windows (type 0) are kept until they report their end. Always true.
    bool addWindow(YVQAppWinBase *window);
    // The most recently added main window of that exact name, or null.
    YVQAppWinBase *findWindowByName(const QString &name) const;

    virtual bool createMenus(QMenuBar *menuBar);
    // The base answers every command with 0.
    virtual QVariant externalCall(const QString &command, const QVariant &arg);

public slots:
    virtual void otherAppStarted(YVQApp *app);
    virtual void otherAppClosed(YVQApp *app);
    virtual void otherAppWinOpened(YVQAppWinBase *window);
    virtual void otherAppWinClosed(YVQAppWinBase *window);

private slots:
    void delWindow(YVQAppWinBase *window);

private:
    void forgetWindow(const QObject *window);

    QVariantMap m_values;
    // Held as QObjects: a window is still compared here while its destructor runs.
    QList<QPointer<QObject>> m_windows;
    YVQWorkbench *m_workbench = nullptr;
    QString m_key;
    QString m_version;
    bool m_started = false;
};

#endif
