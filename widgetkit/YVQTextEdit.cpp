#include "YVQTextEdit.h"

#include "YVQUtf8Limit.h"

#include <QTextCursor>
#include <QTextDocument>

YVQTextEdit::YVQTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
    setTabChangesFocus(true);
}

YVQTextEdit::YVQTextEdit(QWidget *parent, int byteLimit)
    : QTextEdit(parent)
    , m_byteLimit(byteLimit)
{
    setTabChangesFocus(true);
    connect(this, &QTextEdit::textChanged, this, &YVQTextEdit::sizeLimit);
}

bool YVQTextEdit::isModify() const
{
    return m_modify == 1;
}

int YVQTextEdit::byteLimit() const
{
    return m_byteLimit;
}

void YVQTextEdit::setHintLines(int lines)
{
    m_hintLines = lines;
    updateGeometry();
}

QSize YVQTextEdit::sizeHint() const
{
    QSize hint = QTextEdit::sizeHint();
    if (m_hintLines > 0) {
        const int margins = 2 * frameWidth() + 2 * int(document()->documentMargin());
        hint.setHeight(m_hintLines * fontMetrics().lineSpacing() + margins);
    }
    return hint;
}

void YVQTextEdit::textChangedSlot()
{
    m_modify = 1;
}

void YVQTextEdit::sizeLimit()
{
    if (m_cutting || m_byteLimit < 0)
        return;
    const QString text = toPlainText();
    if (YVQUtf8Limit::fits(text, m_byteLimit))
        return;
    m_cutting = true;
    // Plain text stays plain text: a cut text that looks like markup is not turned into rich text.
    setPlainText(YVQUtf8Limit::cut(text, m_byteLimit));
    moveCursor(QTextCursor::End);
    m_cutting = false;
    setFocus();
}
