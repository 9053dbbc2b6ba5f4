#ifndef YVSYNCWINDOW_H
#define YVSYNCWINDOW_H

#include <QSize>
#include <QString>

class QWidget;
class YVQAppWinBase;
class YVQReply;

// What the four synchronisation windows share: their size, taken from their content, and their
// message boxes (warnings titled "Warning" whose detail repeats the text, questions titled
// "Confirm" of which only Yes goes on, successes titled "Information").
namespace YVSyncWindow {

// Fixes the window to the size its content needs, at least the given one, centred on the screen.
void fitToContent(YVQAppWinBase *window, const QSize &least);

void warn(QWidget *parent, const QString &text, const QString &detail);
void warn(QWidget *parent, const QString &text);
// The server's return record of a failed reply.
void warn(QWidget *parent, YVQReply *reply);
void inform(QWidget *parent, const QString &text);
bool confirm(QWidget *parent, const QString &text);

} // namespace YVSyncWindow

#endif
