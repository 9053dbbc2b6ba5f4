#ifndef YVSYNCWINDOW_H
#define YVSYNCWINDOW_H

#include <QSize>
#include <QString>

class QWidget;
class YVQAppWinBase;
class YVQPushButton;
class YVQReply;

// What the four synchronisation windows share: their size, taken from their content, their message
// boxes (warnings titled "Warning" whose detail repeats the text, questions titled "Confirm" of
// which only Yes goes on, successes titled "Information"), and the Close of the three one-button
// windows.
namespace YVSyncWindow {

// Fixes the window to the size its content needs, at least the given one, centred on the screen.
void fitToContent(YVQAppWinBase *window, const QSize &least);
// The window's button "Close" (named "close"), for the caller to lay out, and Escape: both close
// the window as the frame's close button does, so the window's close event may refuse.
YVQPushButton *closeButton(YVQAppWinBase *window);

void warn(QWidget *parent, const QString &text, const QString &detail);
void warn(QWidget *parent, const QString &text);
// The server's return record of a failed reply.
void warn(QWidget *parent, YVQReply *reply);
void inform(QWidget *parent, const QString &text);
bool confirm(QWidget *parent, const QString &text);

} // namespace YVSyncWindow

#endif
