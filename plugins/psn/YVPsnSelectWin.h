#ifndef YVPSNSELECTWIN_H
#define YVPSNSELECTWIN_H

#include "YVQPickerWin.h"
#include "psn_names.h"

// "Select Person": the organisation tree, the employees of the chosen unit and the card of the
// current one. OK (or a double click) hands back the employee's number and name and closes. The
// person chosen stays chosen until another employee becomes current: after moving to a unit
// without employees, OK still hands him back. showAllPeople false lists only the employees
// available to go on board. The card keeps its size and scrolls only where the screen is too
// small for the picker to show it whole.
class YVPsnSelectWin : public YVQPickerWin
{
    Q_OBJECT
    YV_NAMES(YVPsnSelectWin)
public:
    static YVQPickerSpec pickerSpec();

    YVPsnSelectWin(YVQAppWinBase *owner, QWidget *parent, QVariant showAllPeople);

signals:
    void sendPsnInfoSignal(QString empNo, QString empName);
    // Once, when the picker is made: which employees its list offers (before the tree's first
    // answer chooses a unit).
    void showPeopleTypeSignal(bool showAllPeople);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Opens wide enough to show the card whole beside the tree, within the screen.
    void widenForCard();
    bool m_widened = false;
};

#endif
