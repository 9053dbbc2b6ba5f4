#ifndef YVVYGLINESELECTLIST_H
#define YVVYGLINESELECTLIST_H

#include "YVQPickerWin.h"

// The shipping-line picker of the plan form: the company's lines with their ports and type; OK (or
// a double click) hands the current line back, and only then: moving the cursor picks nothing.
class YVVygLineSelectList : public YVQPickerWin
{
    Q_OBJECT
public:
    YVVygLineSelectList(YVQAppWinBase *owner, QWidget *parent);
    static YVQPickerSpec description();
    static YVQRecordFamily family();

signals:
    // The line under the cursor (six empty texts when the list has none): its number and name,
    // the start port's number and name, the arrive port's number and name.
    void selectedLineInfoSignal(QString lineNo, QString lineName, QString startPort, QString startPortName,
                                QString arrivePort, QString arrivePortName);
};

#endif
