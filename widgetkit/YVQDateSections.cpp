#include "YVQDateSections_p.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>

YVQDateSections::YVQDateSections(QDateTimeEdit *edit, QLineEdit *line)
    : QObject(edit)
    , m_edit(edit)
    , m_line(line)
{
    line->installEventFilter(this);
}

bool YVQDateSections::eventFilter(QObject *watched, QEvent *event)
{
    // The press has placed the cursor; a drag that selected something keeps its selection.
    if (watched == m_line && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && !m_line->hasSelectedText() &&
        m_edit->currentSection() != QDateTimeEdit::NoSection)
        m_edit->setSelectedSection(m_edit->currentSection());
    return false;
}

void YVQDateSections::type(QKeyEvent *event, const std::function<void(QKeyEvent *)> &handle)
{
    const bool digit = !m_edit->isReadOnly() && event->text().size() == 1 && event->text().at(0).isDigit();
    if (!digit) {
        handle(event);
        return;
    }
    // A selection over more than one section (the whole text) is typed over from its first.
    if (m_line->hasSelectedText() &&
        m_line->selectedText() != m_edit->sectionText(m_edit->currentSection())) {
        m_line->setCursorPosition(m_line->selectionStart());
        m_edit->setSelectedSection(m_edit->currentSection());
    }
    const QString before = m_line->text();
    handle(event);
    if (m_line->text() != before || m_edit->currentSection() == QDateTimeEdit::NoSection)
        return;
    // Refused where the cursor stands: the section is typed over.
    m_edit->setSelectedSection(m_edit->currentSection());
    QKeyEvent again(event->type(), event->key(), event->modifiers(), event->text());
    handle(&again);
}
