#ifndef YVQNOTICELINE_H
#define YVQNOTICELINE_H

#include "yvqtgui_global.h"

#include <QLabel>

class YVQDtoRtn;

// A line inside a pane that says, in plain sight and without a box to close, why the pane shows
// nothing or what it shows is not up to date (a list the server would not answer). Hidden while it
// has nothing to say; its text is shown as it stands (the server's words are never markup).
class YVQTGUI_EXPORT YVQNoticeLine : public QLabel
{
    Q_OBJECT
public:
    explicit YVQNoticeLine(QWidget *parent = nullptr);

    // Shows the text (an empty text hides the line).
    void say(const QString &text);
    // Hides the line and forgets its text.
    void clear();

    // What a pane that could not be read says: the server's message and what it adds.
    static QString notReadText(const YVQDtoRtn *rtn);
};

#endif
