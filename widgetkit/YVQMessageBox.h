#ifndef YVQMESSAGEBOX_H
#define YVQMESSAGEBOX_H

#include "yvqtgui_global.h"

#include <QMessageBox>

class YVQDtoRtn;

// The modal message box of the system. show() with a return record is how every window reports a
// failed request: the record's message as text, its error code, status, message and detailed
// message as detail text. Every box runs through YVQDialogSeam, so tests can answer it.
class YVQTGUI_EXPORT YVQMessageBox : public QMessageBox
{
    Q_OBJECT
public:
    explicit YVQMessageBox(QWidget *parent = nullptr);
    YVQMessageBox(QWidget *parent, const QString &title, const QString &text, const QString &detailedMessage,
                  QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                  QMessageBox::StandardButton defaultButton);
    YVQMessageBox(QWidget *parent, const YVQDtoRtn *rtn, QMessageBox::Icon icon,
                  QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);
    ~YVQMessageBox() override;

    // Build, run modally, return the standard button pressed.
    static int show(QWidget *parent, const QString &title, const QString &text,
                    const QString &detailedMessage, QMessageBox::Icon icon = QMessageBox::Warning,
                    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                    QMessageBox::StandardButton defaultButton = QMessageBox::Ok);
    static int show(QWidget *parent, const YVQDtoRtn *rtn, QMessageBox::Icon icon = QMessageBox::Warning,
                    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                    QMessageBox::StandardButton defaultButton = QMessageBox::Ok);

    // Standard boxes of each kind. Each shows its box with the buttons asked for (OK when none)
    // and returns the button pressed.
    static int critical(QWidget *parent, const QString &title, const QString &text,
                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static int information(QWidget *parent, const QString &title, const QString &text,
                           QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static int question(QWidget *parent, const QString &title, const QString &text,
                        QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static int warning(QWidget *parent, const QString &title, const QString &text,
                       QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                       QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    // True once a standard box has been shown, false again whenever a YVQMessageBox is built or
    // destroyed. Kept for callers that read it; it no longer holds any box back.
    static bool m_bShowed;

private:
    void initBox();
    // A request's status as the details show it: the protocol's words in the user's language.
    static QString statusText(const QString &status);
    static int standardBox(QMessageBox::Icon icon, QWidget *parent, const QString &title, const QString &text,
                           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);
};

#endif
