#ifndef YVQLINEEDIT_H
#define YVQLINEEDIT_H

#include "yvqtgui_global.h"

#include <QLineEdit>

// A line edit that can hold what the user types to a number of UTF-8 bytes (a text set from outside,
// a stored value, stays whole however long), and shows the start of a text set while the user is
// not typing in it (a long name is read from its beginning). The framework reads
// Qt's own modified flag of a line edit; isLineEditModify() answers only for callers that connect
// textChanged to textChangedSlot themselves.
class YVQTGUI_EXPORT YVQLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit YVQLineEdit(QWidget *parent = nullptr);
    YVQLineEdit(QWidget *parent, int byteLimit);

    bool isLineEditModify() const;
    int byteLimit() const;
    // The width that shows the text whole, as QLineEdit sizes itself: the text, the line's own
    // margins and its text margins, within its frame.
    int widthShowing(const QString &text) const;

public slots:
    void textChangedSlot();

private slots:
    // Every change of the text: the byte limit on what the user typed, the start of a text set.
    void sizeLimit(const QString &text);

private:
    int m_byteLimit = -1;
    QString m_typed; // what the user typed last, until the change it makes arrives
    bool m_edited = false;
    QString m_shown; // the text before the change that arrives
    int m_given = 0; // the bytes of the text last set from outside: the user may type as many
    bool m_fitting = false;
    int m_modify = 0;
};

#endif
