/*
 * Keeps what the user types within a byte limit while leaving texts set by code whole. The three
 * overridden input handlers run inside byUser(), and textChanged then leads to sizeLimit(), which
 * tells the two sources apart by m_userEdits and has YVQUtf8Limit do the cutting. An edit built
 * without a limit is not connected to sizeLimit() at all.
 */
#include "YVQTextEdit.h"

#include "YVQUtf8Limit.h"

#include <QTextCursor>
#include <QTextDocument>

#include <utility>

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
        // Frame and document margin count on both sides: 3 lines of 16 pixels with a frame of 1
        // and a margin of 4 give 48 + 2 + 8 = 58.
        const int margins = 2 * frameWidth() + 2 * int(document()->documentMargin());
        hint.setHeight(m_hintLines * fontMetrics().lineSpacing() + margins);
    }
    return hint;
}

void YVQTextEdit::textChangedSlot()
{
    m_modify = 1;
}

void YVQTextEdit::keyPressEvent(QKeyEvent *event)
{
    byUser([&] { QTextEdit::keyPressEvent(event); });
}

void YVQTextEdit::inputMethodEvent(QInputMethodEvent *event)
{
    byUser([&] { QTextEdit::inputMethodEvent(event); });
}

void YVQTextEdit::insertFromMimeData(const QMimeData *source)
{
    byUser([&] { QTextEdit::insertFromMimeData(source); });
}

template<class Edit> void YVQTextEdit::byUser(Edit edit)
{
    // A counter, not a flag: a paste by keyboard runs insertFromMimeData() inside keyPressEvent(),
    // and the inner call must not end the outer one.
    ++m_userEdits;
    edit();
    --m_userEdits;
}

void YVQTextEdit::sizeLimit()
{
    // The setPlainText() below emits textChanged again; m_cutting stops that second round.
    if (m_cutting || m_byteLimit < 0)
        return;
    const QString text = toPlainText();
    // Taken over on outside changes too, or the next user edit would be compared with an outdated
    // text.
    const QString before = std::exchange(m_shown, text);
    // Only what the user puts in is cut, never what the edit was given.
    if (m_userEdits == 0) {
        m_given = int(text.toUtf8().size());
        return;
    }
    qsizetype end = 0;
    const QString fitted = YVQUtf8Limit::fitEdit(before, text, qMax(m_byteLimit, m_given), &end);
    if (fitted == text)
        return;
    m_cutting = true;
    // Plain text stays plain text: a cut text that looks like markup is not turned into rich text.
    setPlainText(fitted);
    m_shown = fitted;
    QTextCursor cursor = textCursor();
    cursor.setPosition(int(end));
    setTextCursor(cursor);
    m_cutting = false;
    setFocus();
}
