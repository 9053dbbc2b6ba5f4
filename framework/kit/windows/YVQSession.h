#ifndef YVQSESSION_H
#define YVQSESSION_H

#include "yvqtcore_global.h"

#include <QObject>
#include <QString>
#include <QVariant>

class YVQApp;
class YVQAppWinBase;
class YVQSignalObject;

// What the kit's windows need of the running client: the ship of the installation, the values of
// the application session, the request addresses, the loaded module applications, and whom to
// tell of an expired server session. The shell's workbench is that session (the kit does not know
// the shell); without one, as for a window tested on its own, instance() is null.
class YVQTCORE_EXPORT YVQSession : public QObject
{
    Q_OBJECT
public:
    // The session of the running client; null while there is no workbench.
    static YVQSession *instance();
    // A value of the running client's application session ("COMPANY_NO", "EMPLOYEE_NAME"...);
    // empty while there is none.
    static QString sessionValue(const QString &key);

    virtual QString getShipNo() const = 0;
    virtual QString getShipName() const = 0;
    virtual bool getIsShip() const = 0;
    virtual void setShipNo(const QString &shipNo, bool isShip) = 0;
    virtual void setShipName(const QString &shipName) = 0;
    virtual QVariant getAppSession(const QString &key) const = 0;
    virtual QString getRequestUrl(const QString &group, const QString &service) const = 0;
    virtual YVQApp *findAppByKey(const QString &key) const = 0;

public slots:
    virtual void notifyAppStarted(YVQApp *app) = 0;
    virtual void notifyAppClosed(YVQApp *app) = 0;
    virtual void notifyAppWinOpened(YVQAppWinBase *window) = 0;
    virtual void notifyAppWinClosed(YVQAppWinBase *window) = 0;
    // A request met an expired server session.
    virtual void timedOut(YVQSignalObject *object) = 0;
    // Something that reaches the server outside the windows' requests (a web page) met an expired
    // session.
    virtual void sessionExpired() = 0;
    // A module changed records that lists outside its windows show (the work station's): they are
    // asked for again.
    virtual void notifyRecordsChanged(const QString &appKey) = 0;
    // A module changed one record (by its key): the lists outside its windows that show such records
    // read that one again, not themselves whole.
    virtual void notifyRecordChanged(const QString &appKey, const QString &key) = 0;

signals:
    // A log-in succeeded, the first or one after the session expired: the data engine's cookie jar
    // holds the new session.
    void loggedIn();

protected:
    explicit YVQSession(QObject *parent);
    ~YVQSession() override;
    // The workbench makes itself the session once it is made, and none as it goes.
    static void setInstance(YVQSession *session);
};

#endif
