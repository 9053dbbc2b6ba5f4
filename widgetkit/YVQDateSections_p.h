#ifndef YVQDATESECTIONS_P_H
#define YVQDATESECTIONS_P_H

#include <QDateTime>
#include <QObject>

#include <functional>

class QDateTimeEdit;
class QKeyEvent;
class QLineEdit;

// Typing into a date or date-time edit as its user expects.
//
// A date typed from its start (into an edit showing no date, over the whole text, or from its
// year on) is taken as typed, whatever stands between its parts: the edit shows what is typed and
// holds the date it reads (YVQTypedDate: "2026-03-20", "2026/3/20", "20260320", the locale's
// "3/20/2026", a year or a year and a month over the date it held, a time after a date), or the
// date it held before while the text reads as none. Leaving the edit, Enter, Tab or any other key
// takes the date; a text that is no date is refused there: the edit keeps the date it held, says
// how one is typed and takes the focus back. Backspace takes back the last character, Escape the
// whole.
//
// Within a date, Qt's edit takes a digit only where the cursor has room for it: clicked into a
// date, the cursor stands within a full section and every digit typed is lost. So a click in the
// text chooses the section under it (its digits selected, as after Tab, and what is typed replaces
// them), and a digit the section cannot take where the cursor stands types the section over.
class YVQDateSections : public QObject
{
public:
    // Owned by the edit; watches the clicks on its line edit, and the edit leaving.
    YVQDateSections(QDateTimeEdit *edit, QLineEdit *line, bool withTime);

    // A key pressed in the edit, handed to the edit's own handling (`handle`) once or, for a digit
    // refused, again on its section; one typed into a date from its start is taken here.
    void type(QKeyEvent *event, const std::function<void(QKeyEvent *)> &handle);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether a digit typed now starts a date from its start.
    bool typesFromStart() const;
    bool blank() const;
    // What the text typed reads as within the edit's range; invalid where it reads as none.
    QDateTime typedValue() const;
    // The edit holds what the text typed reads, or what it held before, and shows the text.
    void show();
    // The text typed is taken (or refused) and the edit shows its date again.
    void finish();
    void setValue(const QDateTime &value);

    QDateTimeEdit *m_edit;
    QLineEdit *m_line;
    bool m_withTime;
    bool m_typing = false;
    QString m_typed;
    QDateTime m_before; // what the edit held when the typing began
    QDateTime m_base;   // what a year or a month typed alone goes over
};

#endif
