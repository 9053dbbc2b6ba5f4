#ifndef YVQTEXTEDIT_H
#define YVQTEXTEDIT_H

#include "yvqtgui_global.h"

#include <QTextEdit>

// A multi-line edit where Tab moves the focus; it can hold what the user types (keys, input methods,
// pastes and drops) to a number of UTF-8 bytes of plain text. A text set from outside, a stored
// value, stays whole however long.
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

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private slots:
    void sizeLimit();

private:
    // Runs an edit of the user's, then cuts what it put in past the limit.
    template<class Edit> void byUser(Edit edit);

    int m_modify = 0;
    int m_byteLimit = -1;
    int m_hintLines = 0;
    bool m_cutting = false;
    int m_userEdits = 0; // user edits under way
    QString m_shown;     // the text before the change that arrives
    int m_given = 0;     // the bytes of the text last set from outside: the user may type as many
};

#endif
