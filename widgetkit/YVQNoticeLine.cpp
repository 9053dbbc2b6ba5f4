/*
 * Keeps a coloured label hidden until say() gets a text, and builds the wording for a failed read.
 * notReadText only returns its text; the caller passes it to say().
 */
#include "YVQNoticeLine.h"

#include <YVQDtoRtn.h>

YVQNoticeLine::YVQNoticeLine(QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("noticeLine"));
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setWordWrap(true);
    setMargin(4);
    // A pale warning colour that every skin leaves readable.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(255, 240, 200));
    colours.setColor(QPalette::WindowText, QColor(140, 30, 0));
    setPalette(colours);
    // The width hint is ignored, so a long message wraps within the pane instead of widening it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
    hide();
}

void YVQNoticeLine::say(const QString &text)
{
    setText(text);
    setVisible(!text.isEmpty());
}

void YVQNoticeLine::clear()
{
    QLabel::clear();
    hide();
}

QString YVQNoticeLine::notReadText(const YVQDtoRtn *rtn)
{
    // Message "Timeout" with detail "no answer" gives "Timeout (no answer)"; a detail equal to the
    // message is not repeated, and a null record gives the general sentence.
    QString reason = rtn ? rtn->message().trimmed() : QString();
    const QString more = rtn ? rtn->detailedMessage().trimmed() : QString();
    if (!more.isEmpty() && more != reason)
        reason = reason.isEmpty() ? more : reason + QStringLiteral(" (") + more + QLatin1Char(')');
    if (reason.isEmpty())
        return tr("Could not be read.");
    return tr("Could not be read: %1").arg(reason);
}
