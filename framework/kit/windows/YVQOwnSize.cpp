/*
 * Watches the form's own events and, when it is shown or its layout asks to be redone, makes the
 * current size hint its minimum size.
 */
#include "YVQOwnSize.h"

#include <QEvent>
#include <QWidget>

YVQOwnSize::YVQOwnSize(QWidget *form)
    : QObject(form)
{
    form->installEventFilter(this);
}

bool YVQOwnSize::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest) {
        auto *form = static_cast<QWidget *>(watched);
        const QSize own = form->sizeHint();
        // A new minimum size can cause another layout request; setting it only on a difference
        // keeps that from going round.
        if (form->minimumSize() != own)
            form->setMinimumSize(own);
    }
    return false;
}
