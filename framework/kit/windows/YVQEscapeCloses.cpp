/*
 * The shortcut belongs to the window and answers its key by calling close(), so the window's
 * closeEvent still decides.
 */
#include "YVQEscapeCloses.h"

#include <QWidget>

YVQEscapeCloses::YVQEscapeCloses(QWidget *window)
    : QShortcut(QKeySequence::Cancel, window)
{
    connect(this, &QShortcut::activated, window, &QWidget::close);
}
