/*
 * Restarts a one-shot timer at each text change and emits the text when it runs out.
 */
#include "YVQSearchEdit.h"

#include <QDebug>
#include <QTimer>

YVQSearchEdit::YVQSearchEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    if (!connect(m_timer, SIGNAL(timeout()), this, SLOT(update())))
        qDebug() << tr("failed to connect(timer, SIGNAL(timeout()), this, SLOT(update()))");
    // Set before textChanged is connected, so the prompt does not start the timer.
    setText(tr("Search text here..."));
    connect(this, &QLineEdit::textChanged, this, &YVQSearchEdit::textChangedEvent);
}

void YVQSearchEdit::keyPressEvent(QKeyEvent *event)
{
    QLineEdit::keyPressEvent(event);
}

void YVQSearchEdit::update()
{
    m_timer->stop();
    emit timeOut(text());
}

void YVQSearchEdit::textChangedEvent(const QString &)
{
    // Changes at 0 and 600 ms give one report, at 1600 ms.
    m_timer->start(TypingPauseMs);
}
