#ifndef YVTESTHELDANSWER_H
#define YVTESTHELDANSWER_H

#include <QObject>
#include <QPointer>
#include <QString>

class YVQAppWinBase;
class YVQSignalObject;

// Holds back the answer to a request a window has out, as a slow link would: the server reads and
// answers it as always, the data engine reads the answer, but the window gets it only at
// release(), as if it came just then. What the window (or a pane of it) does meanwhile, asking
// again among it, meets the answer still out. A request the window lets go of meanwhile (withdrawn,
// released) is not delivered at release().
//
//   YVTestHeldAnswer held(window, "YVTivGetMyWos_GetWos");  // pending now
//   QVERIFY(held.waitForArrival());                          // read by the server
//   ...                                                      // a change made meanwhile
//   held.release();
class YVTestHeldAnswer : public QObject
{
    Q_OBJECT
public:
    // The request the window has pending under the key now; nothing is held when it has none.
    YVTestHeldAnswer(YVQAppWinBase *window, const QString &key);
    ~YVTestHeldAnswer() override;

    bool isHolding() const;
    // Waits until the answer has come to the client (held); false when it does not in time.
    bool waitForArrival();
    bool hasArrived() const;
    // Hands the answer to the window (once it has come); false when there is nothing to hand:
    // the window let go of the request meanwhile, or nothing was held.
    bool release();

private:
    QPointer<YVQAppWinBase> m_window;
    QPointer<YVQSignalObject> m_request;
    QString m_key;
    bool m_arrived = false;
};

#endif
