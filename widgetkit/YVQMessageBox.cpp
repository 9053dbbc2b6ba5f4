/*
 * Builds and runs modal message boxes by two routes. The show() functions build a YVQMessageBox,
 * whose text and details come from the caller or from a return record; the critical, information,
 * question and warning functions go through standardBox, which uses a bare QMessageBox. Both
 * routes switch the box to plain text before it runs and return what execMessageBox answers. They
 * share the static m_bShowed: the YVQMessageBox route clears it, standardBox sets it.
 */
#include "YVQMessageBox.h"

#include "YVQDialogSeam.h"

#include <YVQDtoRtn.h>

bool YVQMessageBox::m_bShowed = false;

namespace {

// What a box shows comes from the server, the store or another user more often than not: it is
// shown as it stands, never as markup, and no link in it opens anything.
void showAsPlainText(QMessageBox *box)
{
    box->setTextFormat(Qt::PlainText);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

} // namespace

QString YVQMessageBox::statusText(const QString &status)
{
    // The server answers in words of its protocol; the user reads them in his language.
    if (status.compare(QLatin1String("success"), Qt::CaseInsensitive) == 0)
        return tr("success", "a request's status");
    // The comparison ignores case, so "FAILED" and "Failed" both give the translated word.
    if (status.compare(QLatin1String("failed"), Qt::CaseInsensitive) == 0)
        return tr("failed", "a request's status");
    // A status other than these two, an empty one included, is shown unchanged.
    return status;
}

YVQMessageBox::YVQMessageBox(QWidget *parent)
    : QMessageBox(parent)
{
    initBox();
}

YVQMessageBox::YVQMessageBox(QWidget *parent, const QString &title, const QString &text,
                             const QString &detailedMessage, QMessageBox::Icon icon,
                             QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
    : QMessageBox(parent)
{
    initBox();
    setWindowTitle(title);
    setText(text);
    setDetailedText(tr("Message:") + text + QStringLiteral("\r\n") + tr("DetailedMessage:") +
                    detailedMessage);
    // The buttons must be in place before the default is chosen: QMessageBox ignores a default
    // button that it does not hold yet.
    setStandardButtons(buttons);
    setDefaultButton(defaultButton);
    setIcon(icon);
}

YVQMessageBox::YVQMessageBox(QWidget *parent, const YVQDtoRtn *rtn, QMessageBox::Icon icon,
                             QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
    : QMessageBox(parent)
{
    initBox();
    // The title is fixed here, whatever icon the caller picks.
    setWindowTitle(tr("Warning"));
    // A null record still gives a usable box with title, icon and buttons, but with no text and no
    // details.
    if (rtn) {
        setText(rtn->message());
        setDetailedText(tr("Error Code:") + rtn->errorCode() + QStringLiteral("\r\n") + tr("Status:") +
                        statusText(rtn->status()) + QStringLiteral("\r\n") + tr("Message:") + rtn->message() +
                        QStringLiteral("\r\n") + tr("DetailedMessage:") + rtn->detailedMessage());
    }
    setStandardButtons(buttons);
    setDefaultButton(defaultButton);
    setIcon(icon);
}

YVQMessageBox::~YVQMessageBox()
{
    m_bShowed = false;
}

void YVQMessageBox::initBox()
{
    m_bShowed = false;
    showAsPlainText(this);
    setWindowFlags(Qt::Dialog);
    setFixedSize(400, 100);
}

int YVQMessageBox::show(QWidget *parent, const QString &title, const QString &text,
                        const QString &detailedMessage, QMessageBox::Icon icon,
                        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    // The box lives on the stack, so its destructor runs as this function returns and leaves
    // m_bShowed false.
    YVQMessageBox box(parent, title, text, detailedMessage, icon, buttons, defaultButton);
    return YVQDialogSeam::execMessageBox(&box);
}

int YVQMessageBox::show(QWidget *parent, const YVQDtoRtn *rtn, QMessageBox::Icon icon,
                        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    YVQMessageBox box(parent, rtn, icon, buttons, defaultButton);
    return YVQDialogSeam::execMessageBox(&box);
}

int YVQMessageBox::standardBox(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                               const QString &text, QMessageBox::StandardButtons buttons,
                               QMessageBox::StandardButton defaultButton)
{
    // Being a plain QMessageBox, this box runs neither initBox nor the destructor above, so it
    // does not clear m_bShowed. An explicit NoButton becomes OK, so the box has a button to close
    // it with.
    QMessageBox box(icon, title, text, buttons == QMessageBox::NoButton ? QMessageBox::Ok : buttons, parent);
    showAsPlainText(&box);
    // With NoButton, the choice of default button is left to Qt.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    const int answer = YVQDialogSeam::execMessageBox(&box);
    // Set after the box has returned, so m_bShowed does not tell whether a standard box is open
    // right now.
    m_bShowed = true;
    return answer;
}

int YVQMessageBox::critical(QWidget *parent, const QString &title, const QString &text,
                            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return standardBox(QMessageBox::Critical, parent, title, text, buttons, defaultButton);
}

int YVQMessageBox::information(QWidget *parent, const QString &title, const QString &text,
                               QMessageBox::StandardButtons buttons,
                               QMessageBox::StandardButton defaultButton)
{
    return standardBox(QMessageBox::Information, parent, title, text, buttons, defaultButton);
}

// Without a buttons argument the user gets Yes and No; an explicit NoButton gives a single OK, as
// in the other kinds.
int YVQMessageBox::question(QWidget *parent, const QString &title, const QString &text,
                            QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return standardBox(QMessageBox::Question, parent, title, text, buttons, defaultButton);
}

int YVQMessageBox::warning(QWidget *parent, const QString &title, const QString &text,
                           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return standardBox(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
}
