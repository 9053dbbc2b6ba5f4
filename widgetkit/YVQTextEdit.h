#ifndef YVQTEXTEDIT_H
#define YVQTEXTEDIT_H

#include "yvqtgui_global.h"

#include <QTextEdit>

// A multi-line edit where Tab moves the focus; it can hold its plain text to a number of UTF-8
// bytes.
class YVQTGUI_EXPORT YVQTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit YVQTextEdit(QWidget *parent = nullptr);
    YVQTextEdit(QWidget *parent, int byteLimit);

    bool isModify() const;
    int byteLimit() const;
    // The height the edit asks for, in lines of text (0: the size QTextEdit asks for, which is
    // tall enough that a form of several memos outgrows the screen). It may still grow.
    void setHintLines(int lines);
    QSize sizeHint() const override;

public slots:
    void textChangedSlot();

private slots:
    void sizeLimit();

private:
    int m_modify = 0;
    int m_byteLimit = -1;
    int m_hintLines = 0;
    bool m_cutting = false;
};

#endif
