#ifndef YVQAPPWINBASE_H
#define YVQAPPWINBASE_H

#include "YVQWidget.h"
#include "yvqtcore_global.h"
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

class QCloseEvent;
class YVQApp;
class YVQDataEngine;
class YVQReply;
class YVQSignalObject;

enum YVQAppWinType { YVQAppMainWinType = 0, YVQAppSubWinType = 1 };

// Base of every window a module opens, and the one road by which a window talks to the server.
//
// A request is named by a key (the request key): at most one request per key is pending in a
// window. Its answer is announced with requestEnd(key, reply) to every receiver connected to the
// window; receivers keep only the keys they sent and copy what they need before they return (the
// reply and its return and page blocks are deleted right after). A false result means nothing was
// sent and no requestEnd will come. An answer saying the server session is gone is not delivered:
// the window raises timedOutSignal, the request stays pending and is sent again after the user has
// logged in again, and its new answer is delivered like any other.
class YVQTCORE_EXPORT YVQAppWinBase : public YVQWidget
{
    Q_OBJECT
public:
    static constexpr YVQAppWinType MainWinType = YVQAppMainWinType;
    static constexpr YVQAppWinType SubWinType = YVQAppSubWinType;

    explicit YVQAppWinBase(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    // Pending requests are released: their answers, should they still come, go nowhere.
    ~YVQAppWinBase() override;

    // The name is the window title too; windows are found again by it. Virtual: a main window
    // names its window-menu entry with it, whoever names the window.
    virtual void setName(const QString &name);
    QString name() const;
    void setType(YVQAppWinType type);
    YVQAppWinType type() const;
    void setApp(YVQApp *app);
    YVQApp *app() const;
    YVQAppWinBase *parentWin() const;
    void setContentModified(bool modified);
    bool contentModified() const;

    // Ties the child's life to this window (deleted after it has closed); a main window also
    // registers it with its application, which shows it as a window-modal dialog over this one.
    void addChildWin(YVQAppWinBase *child);
    YVQAppWinBase *findChildWinByName(const QString &name) const;
    QList<YVQAppWinBase *> childWins() const;

    // Fixes the window to this size, grown to what its content needs at least (again when it is first
    // shown), within the screen, and centres it on the primary screen.
    void resize(int width, int height);
    // As resize(), for a window whose content scrolls where the screen is too small: held to the
    // screen's width, it is made higher by the scroll bar that then shows below, and held to its
    // height, wider by the one beside, so that it scrolls only the way the screen is too small.
    void resizeScrolling(int width, int height);
    // Moves a window to the centre of the primary screen.
    static void centerOnDesktop(QWidget *window);

    void setWinSession(const QString &key, const QVariant &value);
    QVariant getWinSession(const QString &key) const;

    bool request(const QString &key, const QString &url, const QString &listKey,
                 const QMap<QString, QString> &params);
    bool request(const QString &key, const QString &url, const QString &listKey,
                 const QList<QMap<QString, QString>> &paramsList);
    bool request(const QString &key, const QString &group, const QString &service, const QString &listKey,
                 const QMap<QString, QString> &params);
    // With a prefix service, its URL goes in front of the service's URL.
    bool request(const QString &key, const QString &group, const QString &service, const QString &listKey,
                 const QList<QMap<QString, QString>> &paramsList, const QString &prefixService);
    // Sends a request object once more as it first went out; the pending table is not touched.
    bool request(YVQSignalObject *object);
    // Answers from the request cache (requestEnd is emitted before this returns) or else sends.
    bool requestCache(const QString &key, const QString &group, const QString &service,
                      const QString &listKey, const QMap<QString, QString> &params);
    // Fetches baseUrl + suffix (or the mapped URL + suffix); the answer's body is the saved file's path.
    bool download(const QString &key, const QString &group, const QString &service, const QString &suffix,
                  const QString &baseUrl = QString());
    bool upload(const QString &key, const QString &group, const QString &service, const QString &listKey,
                const QString &filePath, const QMap<QString, QString> &params,
                const QString &prefixService = QString());
    bool upload(const QString &key, const QString &group, const QString &service, const QString &listKey,
                const QString &filePath, const QString &prefixService = QString());

    // Whether a request is pending under the key: sent and not answered, or answered and held until
    // what it brings is shown (holdAnswer); and its request object (null when none is out).
    bool isPending(const QString &key) const;
    // Whether a request under the key is sent and not answered: another cannot go out under it.
    bool isOut(const QString &key) const;
    // The answer under the key is in only once it is shown: until the holder lets go of what it
    // holds (releaseAnswer) or goes, the key counts as pending and the window shows its wait cursor
    // (the rows of a list being made on a worker). A request under the key may go out meanwhile.
    void holdAnswer(const QString &key, QObject *holder);
    void releaseAnswer(QObject *holder);
    YVQSignalObject *pendingRequest(const QString &key) const;
    // Lets go of every pending request, as the window does when it goes: their answers, should they
    // still come, go nowhere, and each key is free for a new request.
    void releasePending();
    // Lets go of the request pending under the key, whose answer nobody wants any more (its
    // question changed): the answer, should it still come, is neither read nor delivered, and the
    // key is free for a new request at once. False when nothing is pending under the key.
    bool withdraw(const QString &key);

    virtual bool save();
    // Emits requestEnd; a null reply is replaced by a failed one.
    virtual void requestFinished(const QString &key, YVQReply *reply);
    // Dialogs override these: saveInfo saves, getSaveOrNot says whether closing should offer to save.
    virtual void saveInfo();
    virtual bool getSaveOrNot();

signals:
    // The window's close was accepted.
    void winDestroyed(YVQAppWinBase *window);
    void requestEnd(const QString &key, YVQReply *reply);
    void timedOutSignal(YVQSignalObject *object);

public slots:
    void delChildWin(YVQAppWinBase *child);
    void deRequestFinished(YVQSignalObject *object);
    void deRequestDownloadFinished(YVQSignalObject *object);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void setParentWin(YVQAppWinBase *parent);
    // What the primary screen leaves free for the window within its frame.
    QSize room() const;
    void fixSize();
    bool okToContinue();
    // Enters a sent request object under the key, or releases it when nothing went out.
    bool enterPending(const QString &key, YVQSignalObject *object, bool sent, bool download);
    // False for an answer whose key holds no such request: receivers then get a failed reply
    // under "UnkownKey" and the object is released unless it is still pending under another key.
    bool isPendingAnswer(YVQSignalObject *object);
    void finishDelivery(const QString &key, YVQSignalObject *object);
    void releaseOrphan(YVQSignalObject *object);
    void updateCursor();
    bool checkWorkbench() const;
    QString mappedUrl(const QString &group, const QString &service, const QString &prefixService) const;

    class Private;
    Private *d;
};

#endif
