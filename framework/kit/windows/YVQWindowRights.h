#ifndef YVQWINDOWRIGHTS_H
#define YVQWINDOWRIGHTS_H

#include "yvqtcore_global.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>

class QWidget;
class YVQAppWinBase;
class YVQReply;

// Which actions of a window code the user may use, asked of the server through one window (the
// request "YVQAppMainWin_GetActionList"). Main windows use it for their toolbar actions; a dialog
// of its own uses it for its buttons.
//
// It fails closed: nothing is granted before a successful answer, and nothing after a failed one
// or when the question could not be sent. A gated widget is hidden until its name is granted.
class YVQTCORE_EXPORT YVQWindowRights : public QObject
{
    Q_OBJECT
public:
    enum State {
        Unasked, // ask() not called
        Pending, // asked, no answer yet
        Granted, // the server answered with the granted names
        Refused  // the answer failed or the question could not be sent
    };

    explicit YVQWindowRights(YVQAppWinBase *window);
    ~YVQWindowRights() override;

    // Asks the server for the code's granted actions. False when nothing went out: the state is
    // then Refused, unless an earlier question is still out (its answer serves this one).
    bool ask(const QString &code);
    State state() const;
    // True only after a successful answer that names it; an empty name is never granted.
    bool isGranted(const QString &name) const;
    // Shows the widget only while the user holds the name; until the answer it stays hidden.
    void gate(QWidget *widget, const QString &name);

signals:
    // The answer has arrived (granted: the server answered with a list); gated widgets follow it.
    void answered(bool granted);

private slots:
    void reply(const QString &key, YVQReply *reply);

private:
    void applyGates();

    QPointer<YVQAppWinBase> m_window;
    State m_state = Unasked;
    QSet<QString> m_granted;
    QList<QPair<QPointer<QWidget>, QString>> m_gates;
};

#endif
