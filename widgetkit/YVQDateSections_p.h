#ifndef YVQDATESECTIONS_P_H
#define YVQDATESECTIONS_P_H

#include <QObject>

#include <functional>

class QDateTimeEdit;
class QKeyEvent;
class QLineEdit;

// Typing into a date or date-time edit as its user expects. Qt's edit takes a digit only where the
// cursor has room for it: clicked into a date, the cursor stands within a full section and every
// digit typed is lost. So a click in the text chooses the section under it (its digits selected,
// as after Tab, and what is typed replaces them), and a digit the section cannot take where the
// cursor stands, or typed over a selection of several sections, types the section over.
class YVQDateSections : public QObject
{
public:
    // Owned by the edit; watches the clicks on its line edit.
    YVQDateSections(QDateTimeEdit *edit, QLineEdit *line);

    // A key pressed in the edit, handed to the edit's own handling (`handle`) once or, for a digit
    // refused, again on its section.
    void type(QKeyEvent *event, const std::function<void(QKeyEvent *)> &handle);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QDateTimeEdit *m_edit;
    QLineEdit *m_line;
};

#endif
