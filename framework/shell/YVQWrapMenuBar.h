#ifndef YVQWRAPMENUBAR_H
#define YVQWRAPMENUBAR_H

#include <QMenuBar>
#include <QPointer>

// The main window's menu bar, which takes a second row where one row is too narrow for its menus
// (the server's menus carry long titles), so every menu stays one click away instead of behind
// the bar's overflow button. The bar keeps every menu among its actions; the ones that do not fit
// the first row are hidden there and shown, opening the same menus, in the second row.
// Every menu of the bar has a mnemonic of its own: a title that names none gets the first letter
// no other menu has taken, from its words' initials, its other letters, its object name ("M_WOS")
// or the alphabet, in that order; a title without that letter takes it in brackets ("工单管理(&W)").
// Alt and the letter opens the menu in whichever row it stands.
// Assistive tools read every menu and entry of the bar also after its menus were made anew (a
// change of user, a new menu text), though the entries' actions outlive the menus they stood in.
// They read the second row's menus as the first row's: the second row is a menu bar beside the
// first in the window (a tool reads a menu bar's menus, not the widgets within it), laid over the
// room the first leaves it below its own row.
class YVQWrapMenuBar : public QMenuBar
{
    Q_OBJECT
public:
    explicit YVQWrapMenuBar(QWidget *parent = nullptr);
    ~YVQWrapMenuBar() override;

    int heightForWidth(int width) const override;
    // The second row; empty while one row holds every menu.
    QMenuBar *secondRow() const;
    // Lays the menus out in their rows now. Menus added or removed are otherwise laid out once,
    // after their run, when the event loop comes round.
    void wrap();

protected:
    bool event(QEvent *event) override;
    void actionEvent(QActionEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    // Puts the second row beside the bar in the bar's parent (in the bar while it has none), over
    // the room below the first row, shown while it holds menus and the bar is not hidden.
    void placeSecondRow();
    void wrapLater();
    void giveMnemonics();
    void reseatAccessibleEntries();
    // The right edge of the first-row menus when all stand in one row.
    QList<int> m_rights;
    QPointer<QMenuBar> m_second;
    bool m_wrapped = false;
    bool m_wrapping = false;
    bool m_pending = false;
};

#endif
