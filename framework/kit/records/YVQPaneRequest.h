#ifndef YVQPANEREQUEST_H
#define YVQPANEREQUEST_H

#include "YVQRequestSpec.h"
#include "yvqtcore_global.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

struct YVQRecordFamily;
class YVQAppWinBase;
class YVQReply;

// The one road by which a record pane or dialog talks to the server: it sends through a window
// (the owner window for a pane, the dialog itself for a dialog), writes the log lines under the
// pane's class name, and tells which answers belong to the pane.
//
// - Each request is a question: what the pane asked under the name, numbered in the order asked
//   (question()). An answer is the pane's only while the pane waits for it, and it answers the
//   question last asked under its name: a reply under the same name that another pane of the window
//   asked for, or one that came after the pane stopped waiting, is not the pane's.
// - Asked again while its earlier answer is out (Latest), the new question goes out at once and
//   the earlier one is withdrawn from the window (YVQAppWinBase::withdraw): its answer is neither
//   read nor delivered. A request another pane of the window has out under the same name is sent
//   after that pane's answer. Once refuses while any answer under the name is out.
class YVQTCORE_EXPORT YVQPaneRequest : public QObject
{
    Q_OBJECT
public:
    enum Mode { Latest, Once };

    // What a pane asked under a request's name: a number that grows with every question any pane
    // asks (0: none asked), and the parameters sent.
    struct Question
    {
        quint64 number = 0;
        QMap<QString, QString> params;
    };

    // pane names the log lines and owns the helper; window may be null (nothing is sent then).
    YVQPaneRequest(QObject *pane, YVQAppWinBase *window);
    ~YVQPaneRequest() override;

    YVQAppWinBase *window() const;

    // False when nothing went out and nothing will: no window, no address, or refused (Once).
    bool send(const YVQRequestSpec &request, const QString &module, const QMap<QString, QString> &params,
              Mode mode = Latest);
    // Whether the pane waits for an answer under the name (sent, or to be sent).
    bool isWaiting(const QString &id) const;
    // The question last asked under the name: the one an answer accepted now answers.
    Question question(const QString &id) const;
    // True when the reply answers what the pane now waits for; the pane stops waiting for it and
    // handles it. Logs "request got reply." then.
    bool accept(const QString &id, YVQReply *reply);
    // Stops waiting for every answer, or for the answer under the name; the pane's own requests
    // still out are withdrawn from the window.
    void forgetAll();
    void forget(const QString &id);

    // The reply's status is success; otherwise logs "rtnStatus is not successful.". A pane whose
    // read failed says so itself, each time, in its notice line (YVQNoticeLine), never in a box:
    // a window of many panes refused together shows no row of boxes.
    bool succeeded(const QString &id, YVQReply *reply) const;
    // "<pane class>: text" as a debug or warning line.
    void debug(const QString &text) const;
    void warning(const QString &text) const;

private slots:
    void requestEnded(const QString &id);

private:
    struct Queued
    {
        YVQRequestSpec request;
        QString module;
        QMap<QString, QString> params;
        quint64 number = 0;
    };
    bool sendNow(const Queued &queued);
    // Withdraws the pane's own request out under the name, if the window still has it.
    void withdrawOwn(const QString &id);
    const char *className() const;

    QObject *m_pane;
    QPointer<YVQAppWinBase> m_window;
    QSet<QString> m_waiting;
    QMap<QString, Queued> m_queued;
    QMap<QString, Question> m_asked;
    // The request objects the pane has out in the window, by name.
    QMap<QString, QPointer<QObject>> m_sent;
};

#endif
