/*
 * Builds field labels; the two constructors that take a flag go on to markRequired.
 */
#include "YVQLabel.h"

YVQLabel::YVQLabel(QWidget *parent, Qt::WindowFlags f)
    : QLabel(parent, f)
{}

YVQLabel::YVQLabel(const QString &text, QWidget *parent, Qt::WindowFlags f)
    : QLabel(text, parent, f)
{}

YVQLabel::YVQLabel(bool required, QWidget *parent, Qt::WindowFlags f)
    : QLabel(parent, f)
    , m_required(required)
{
    markRequired();
}

YVQLabel::YVQLabel(bool required, const QString &text, QWidget *parent, Qt::WindowFlags f)
    : QLabel(text, parent, f)
    , m_required(required)
{
    markRequired();
}

void YVQLabel::markRequired()
{
    // The star is HTML, which QLabel's default automatic text format detects and draws in red.
    if (m_required)
        setText(text() + QStringLiteral("<font color=red>*</font>"));
}
