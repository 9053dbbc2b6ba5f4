#include "YVQLineEdit.h"

#include "YVQUtf8Limit.h"

#include <memory>

YVQLineEdit::YVQLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // A text put in from outside (a record loaded, a pick) shows its start, where a name begins,
    // not its end; what the user types (announced as edited just before the change) leaves the
    // cursor where he types.
    auto typed = std::make_shared<QString>();
    connect(this, &QLineEdit::textEdited, this, [typed](const QString &text) { *typed = text; });
    connect(this, &QLineEdit::textChanged, this, [this, typed](const QString &text) {
        const bool byUser = *typed == text;
        typed->clear();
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
