#ifndef YVPSNSELECTWIN_H
#define YVPSNSELECTWIN_H

#include "YVQPickerWin.h"

// "Select Person": the organisation tree, the employees of the chosen unit and the card of the
// current one. OK (or a double click) hands back the employee's number and name and closes; while
// the list has no current row, after moving to a unit without employees for instance, OK hands
// back nobody. showAllPeople false lists only the employees available to go on board. The card
// keeps its size and scrolls only where the screen is too small for the picker to show it whole.
class YVPsnSelectWin : public YVQPickerWin
{
    Q_OBJECT
public:
    static YVQPickerSpec pickerSpec();

    YVPsnSelectWin(YVQAppWinBase *owner, QWidget *parent, QVariant showAllPeople);

signals:
    void sendPsnInfoSignal(QString empNo, QString empName);
    // Once, when the picker is made: which employees its list offers (before the tree's first
    // answer chooses a unit).
    void showPeopleTypeSignal(bool showAllPeople);

public slots:
    // The person OK hands back (an empty number changes nothing).
    void setPsn(QString empNo, QString empName);
    // OK.
    void selected();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Opens wide enough to show the card whole beside the tree, within the screen.
    void widenForCard();
    bool m_widened = false;
    int m_widenings = 0;
};

#endif
