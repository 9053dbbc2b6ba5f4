#include "YVQLineEdit.h"

#include "YVQUtf8Limit.h"

#include <QStyle>
#include <QStyleOptionFrame>

#include <utility>

YVQLineEdit::YVQLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // A text put in from outside (a record loaded, a pick) shows its start, where a name begins,
    // not its end; what the user types (announced as edited just before the change) leaves the
    // cursor where he types.
    connect(this, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_typed = text;
        m_edited = true;
    });
    connect(this, &QLineEdit::textChanged, this, &YVQLineEdit::sizeLimit);
}

YVQLineEdit::YVQLineEdit(QWidget *parent, int byteLimit)
    : YVQLineEdit(parent)
{
    m_byteLimit = byteLimit;
}

bool YVQLineEdit::isLineEditModify() const
{
    return m_modify == 1;
}

int YVQLineEdit::byteLimit() const
{
    return m_byteLimit;
}

int YVQLineEdit::widthShowing(const QString &text) const
{
    QStyleOptionFrame option;
    option.initFrom(this);
    option.lineWidth = hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this) : 0;
    const QMargins margins = textMargins();
    const QSize size(fontMetrics().horizontalAdvance(text) + 4 + margins.left() + margins.right() + 1,
                     sizeHint().height());
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, size, this).width();
}

void YVQLineEdit::textChangedSlot()
{
    m_modify = 1;
}

void YVQLineEdit::sizeLimit(const QString &text)
{
    const bool byUser = std::exchange(m_edited, false) && m_typed == text;
    m_typed.clear();
    const QString before = std::exchange(m_shown, text);
    if (m_fitting)
        return;
    if (!byUser) {
        m_given = int(text.toUtf8().size());
        if (!hasFocus() || isReadOnly())
            setCursorPosition(0);
        return;
    }
    if (m_byteLimit < 0)
        return;
    // Only what the user put in is cut, never what the field was given. Cutting is not an edit of
    // its own: the user's change stays marked as a change.
    qsizetype end = 0;
    const QString fitted = YVQUtf8Limit::fitEdit(before, text, qMax(m_byteLimit, m_given), &end);
    if (fitted == text)
        return;
    const bool modified = isModified();
    m_fitting = true;
    setText(fitted);
    m_fitting = false;
    setModified(modified);
    setCursorPosition(int(end));
    setFocus();
}
