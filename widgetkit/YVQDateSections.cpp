#include "YVQDateSections_p.h"

#include "YVQMessageBox.h"
#include "YVQTypedDate_p.h"
#include "YVQWidgetClock.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {
// A date typed in whole is not longer than this ("2026-03-20 14:05:30" and room to spare).
constexpr int kMostTyped = 32;
} // namespace

YVQDateSections::YVQDateSections(QDateTimeEdit *edit, QLineEdit *line, bool withTime)
    : QObject(edit)
    , m_edit(edit)
    , m_line(line)
    , m_withTime(withTime)
{
    line->installEventFilter(this);
    edit->installEventFilter(this);
}

bool YVQDateSections::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving the edit, or clicking into it anew (its calendar's button too), takes what was typed
    // before the edit goes on; an edit being destroyed (no date edit any more) takes nothing.
    if (((watched == m_edit && event->type() == QEvent::FocusOut) || event->type() == QEvent::MouseButtonPress) &&
        qobject_cast<QDateTimeEdit *>(m_edit))
        finish();
    // The press has placed the cursor; a drag that selected something keeps its selection.
    if (watched == m_line && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && !m_line->hasSelectedText() &&
        m_edit->currentSection() != QDateTimeEdit::NoSection)
        m_edit->setSelectedSection(m_edit->currentSection());
    return false;
}

bool YVQDateSections::blank() const
{
    return !m_edit->specialValueText().isEmpty() && m_edit->dateTime() == m_edit->minimumDateTime();
}

bool YVQDateSections::typesFromStart() const
{
    if (blank())
        return true;
    if (m_line->hasSelectedText())
        return m_line->selectionStart() == 0;
    return m_line->cursorPosition() == 0;
}

void YVQDateSections::type(QKeyEvent *event, const std::function<void(QKeyEvent *)> &handle)
{
    const QString text = event->text();
    const bool typing = !m_edit->isReadOnly() && text.size() == 1 &&
                        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool digit = typing && text.at(0).isDigit();
    if (m_typing) {
        const QString separators = m_withTime ? QStringLiteral("-/. :") : QStringLiteral("-/.");
        if (event->key() == Qt::Key_Backspace) {
            m_typed.chop(1);
            if (m_typed.isEmpty()) {
                m_typing = false;
                setValue(m_before);
            } else {
                show();
            }
        } else if (event->key() == Qt::Key_Escape) {
            m_typing = false;
            setValue(m_before);
        } else if (digit || (typing && separators.contains(text))) {
            if (m_typed.size() < kMostTyped)
                m_typed += text;
            show();
        } else if (!typing || !text.at(0).isPrint()) {
            // Enter, Tab, an arrow: the date typed is taken first.
            finish();
            handle(event);
        }
        // Any other character is no part of a date: refused where it is typed.
        return;
    }
    if (digit && typesFromStart()) {
        m_before = m_edit->dateTime();
        m_base = blank() ? QDateTime(YVQWidgetClock::now().date(), QTime(0, 0)) : m_before;
        m_typing = true;
        m_typed = text;
        show();
        return;
    }
    if (!digit) {
        handle(event);
        return;
    }
    // A selection over more than one section is typed over from its first.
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

void YVQDateSections::setValue(const QDateTime &value)
{
    m_edit->setDateTime(value);
    // Shown as the edit shows it, whether or not it changed.
    m_line->setText(blank() ? m_edit->specialValueText()
                            : m_edit->locale().toString(m_edit->dateTime(), m_edit->displayFormat()));
}

QDateTime YVQDateSections::typedValue() const
{
    const QDateTime read = YVQTypedDate::read(m_typed, m_base, m_withTime, m_edit->locale());
    // Within the edit's range; its minimum stands for no date where it shows blank.
    if (!read.isValid() || read < m_edit->minimumDateTime() || read > m_edit->maximumDateTime() ||
        (read == m_edit->minimumDateTime() && !m_edit->specialValueText().isEmpty()))
        return QDateTime();
    return read;
}

void YVQDateSections::show()
{
    const QDateTime read = typedValue();
    m_edit->setDateTime(read.isValid() ? read : m_before);
    // Shown as typed, unread by the edit itself: its own reading would put a date of its making
    // in (a day past the month's end made its last).
    const QSignalBlocker quiet(m_line);
    m_line->setText(m_typed);
    m_line->setCursorPosition(int(m_typed.size()));
}

void YVQDateSections::finish()
{
    if (!m_typing)
        return;
    m_typing = false;
    const QDateTime read = typedValue();
    setValue(read.isValid() ? read : m_before);
    if (read.isValid())
        return;
    // Refused where it was typed: the edit keeps its date, says how one is typed (once the focus
    // has gone where it was going) and takes the focus back for the date to be typed again.
    const QDate example = YVQWidgetClock::now().date();
    const QString said =
        QCoreApplication::translate("YVQDateSections", "\"%1\" is not a date: type it as %2 or %3.")
            .arg(m_typed, YVQTypedDate::isoExample(example), YVQTypedDate::localeExample(example, m_edit->locale()));
    QMetaObject::invokeMethod(
        this,
        [this, said] {
            YVQMessageBox::show(m_edit, QCoreApplication::translate("YVQDateSections", "Warning"), said, said,
                                QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
            m_edit->setFocus(Qt::OtherFocusReason);
            m_edit->setSelectedSection(m_edit->sectionAt(0));
        },
        Qt::QueuedConnection);
}
