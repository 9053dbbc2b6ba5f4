#ifndef YVQINSTANCECHANNEL_H
#define YVQINSTANCECHANNEL_H

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// How a second start reaches the running client: the client listens on a local socket beside its
// single-instance lock (in the user's runtime folder, open to the user alone), and a second start
// asks it there to bring its window forward before saying that a client already runs.
class YVQInstanceChannel : public QObject
{
    Q_OBJECT
public:
    explicit YVQInstanceChannel(QObject *parent = nullptr);
    ~YVQInstanceChannel() override;

    // The running client, holding the lock: listens beside it; false when it could not.
    bool listen(const QString &lockPath);
    // A second start: asks the running client to come forward and waits up to waitMs for it to
    // have done so; false when no client answered (one from before the channel, or a hung one).
    static bool askForward(const QString &lockPath, int waitMs);
    static QString socketPath(const QString &lockPath);

signals:
    // A second start asked for the running client's window; answered once this returns.
    void forwardAsked();

private:
    void accept();
    void serve(QLocalSocket *socket);

    QLocalServer *m_server = nullptr;
};

#endif
