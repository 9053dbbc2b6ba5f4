#include "YVQLineEdit.h"

#include "YVQUtf8Limit.h"

YVQLineEdit::YVQLineEdit(QWidget *parent)
    : QLineEdit(parent)
{}

YVQLineEdit::YVQLineEdit(QWidget *parent, int byteLimit)
    : QLineEdit(parent)
    , m_byteLimit(byteLimit)
{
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
