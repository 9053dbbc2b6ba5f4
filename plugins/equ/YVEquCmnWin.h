#ifndef YVEQUCMNWIN_H
#define YVEQUCMNWIN_H

#include "YVQPickerWin.h"
#include "equ_names.h"

#include <QVariant>

// The window "Select Equipment" other plug-ins borrow: one ship's code tree, the equipment under
// the chosen node and the chosen equipment's detail. "OK" (or a double click on a row) hands the
// equipment on show back with sendEquInfoSignal ({compNo, compName} through picked()) and closes.
class YVEquCmnWin : public YVQPickerWin
{
    Q_OBJECT
    YV_NAMES(YVEquCmnWin)
    Q_PROPERTY(QString pickedNo READ pickedNo)
public:
    // param: the ship number (empty: no ship is loaded).
    YVEquCmnWin(YVQAppWinBase *owner, QWidget *parent, const QVariant &param);
    static YVQPickerSpec pickerSpec(const QString &shipNo);

    QString pickedNo() const;

signals:
    void sendEquInfoSignal(QString compNo, QString compName);
    // The ship whose equipment is listed (given when the picker is made).
    void sendShipSignal(QString shipNo);

public slots:
    // Printing the picker does nothing.
    void printPage();
};

#endif
