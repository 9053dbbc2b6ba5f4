#include "YVQAppSubWinBase.h"

#include <QKeyEvent>

YVQAppSubWinBase::YVQAppSubWinBase(QWidget *parent, Qt::WindowFlags flags)
    : YVQAppWinBase(parent, flags)
{
    setType(YVQAppSubWinType);
}

YVQAppSubWinBase::~YVQAppSubWinBase() = default;

void YVQAppSubWinBase::keyPressEvent(QKeyEvent *event)
{
    // An input that has no use for Escape passes it on to here. A form embedded in another window
    // leaves it to that window.
    if (isWindow() && event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    YVQAppWinBase::keyPressEvent(event);
}
