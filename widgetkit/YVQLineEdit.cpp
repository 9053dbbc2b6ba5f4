#include "YVQLineEdit.h"

#include "YVQUtf8Limit.h"

YVQLineEdit::YVQLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // A text put in from outside (a record loaded, a pick) shows its start, where a name begins,
    // not its end; what the user types (announced as edited just before the change) leaves the
    // cursor where he types.
    connect(this, &QLineEdit::textEdited, this, [this](const QString &text) { m_typed = text; });
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        const bool byUser = m_typed == text;
        m_typed.clear();
        if (!byUser && (!hasFocus() || isReadOnly()))
            setCursorPosition(0);
    });
}

YVQLineEdit::YVQLineEdit(QWidget *parent, int byteLimit)
    : YVQLineEdit(parent)
{
    m_byteLimit = byteLimit;
    connect(this, &QLineEdit::textChanged, this, &YVQLineEdit::sizeLimit);
}

bool YVQLineEdit::isLineEditModify() const
{
    return m_modify == 1;
}

int YVQLineEdit::byteLimit() const
{
    return m_byteLimit;
}

void YVQLineEdit::textChangedSlot()
{
    m_modify = 1;
}

void YVQLineEdit::sizeLimit(const QString &text)
{
    if (m_byteLimit < 0 || YVQUtf8Limit::fits(text, m_byteLimit))
        return;
    // Cutting is not an edit of its own: a user's change stays marked as a change.
    const bool modified = isModified();
    setText(YVQUtf8Limit::cut(text, m_byteLimit));
    setModified(modified);
    setFocus();
}
