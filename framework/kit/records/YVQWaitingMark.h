#ifndef YVQWAITINGMARK_H
#define YVQWAITINGMARK_H

#include "yvqtcore_global.h"

#include <QObject>
#include <QPointer>

class QTimer;
class QWidget;

// Marks what a pane shows (its rows, its tree, its fields) while the answer to a new question is
// out: what is on show answers the question before, so it is greyed until the new answer is in or
// the read fails. A quick answer makes no flash: the mark comes once the answer is later than
// DelayMs.
class YVQTCORE_EXPORT YVQWaitingMark : public QObject
{
    Q_OBJECT
public:
    static constexpr int DelayMs = 150;

    explicit YVQWaitingMark(QWidget *shown);

    // The question on show changed: the mark comes unless stop() comes first.
    void start();
    // The answer is in (or the read failed, or nothing is shown any more).
    void stop();
    // Whether what is on show is greyed as waiting now.
    bool isMarked() const;

private:
    QPointer<QWidget> m_shown;
    QTimer *m_timer;
    bool m_marked = false;
};

#endif
