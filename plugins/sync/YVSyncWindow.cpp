/*
 * Gives the synchronisation windows their common size rule, Close button and message boxes, so
 * that they look and answer alike. The functions keep no state and work on the window or parent
 * passed in. The message functions all end in YVQMessageBox::show.
 */
#include "YVSyncWindow.h"

#include "YVQAppWinBase.h"
#include "YVQEscapeCloses.h"
#include "YVQReply.h"

#include "YVQMessageBox.h"
#include "YVQPushButton.h"

#include <QCoreApplication>
#include <QLayout>

namespace {
// The callers mark their literals with QT_TRANSLATE_NOOP because the translation tools cannot
// collect a text passed as a variable; both must name the same context.
QString windowText(const char *source)
{
    return QCoreApplication::translate("YVSyncWindow", source);
}
} // namespace

void YVSyncWindow::fitToContent(YVQAppWinBase *window, const QSize &least)
{
    QLayout *layout = window->layout();
    // Lays out again first, so that a widget just shown or hidden counts in the size hint.
    if (layout)
        layout->activate();
    QSize size = window->sizeHint().expandedTo(least);
    // Wrapped text may need more height at the final width: with a least size of 300 by 200 and
    // 230 needed at width 300, the window becomes 300 by 230.
    if (layout && layout->hasHeightForWidth())
        size.setHeight(qMax(size.height(), layout->totalHeightForWidth(size.width())));
    window->resize(size.width(), size.height());
}

YVQPushButton *YVSyncWindow::closeButton(YVQAppWinBase *window)
{
    auto *button = new YVQPushButton(window);
    button->setObjectName(QStringLiteral("close"));
    button->setText(windowText(QT_TRANSLATE_NOOP("YVSyncWindow", "Close")));
    // Goes through close(), so a window's closeEvent can still refuse.
    QObject::connect(button, &QPushButton::clicked, window, &QWidget::close);
    new YVQEscapeCloses(window);
    return button;
}

void YVSyncWindow::warn(QWidget *parent, const QString &message, const QString &detail)
{
    YVQMessageBox::show(parent, windowText(QT_TRANSLATE_NOOP("YVSyncWindow", "Warning")), message, detail,
                        QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok);
}

void YVSyncWindow::warn(QWidget *parent, const QString &message)
{
    warn(parent, message, message);
}

void YVSyncWindow::warn(QWidget *parent, YVQReply *reply)
{
    YVQMessageBox::show(parent, reply ? reply->rtn() : nullptr, QMessageBox::Warning, QMessageBox::Ok,
                        QMessageBox::Ok);
}

void YVSyncWindow::inform(QWidget *parent, const QString &message)
{
    YVQMessageBox::show(parent, windowText(QT_TRANSLATE_NOOP("YVSyncWindow", "Information")), message,
                        message, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok);
}

bool YVSyncWindow::confirm(QWidget *parent, const QString &message)
{
    // Only Yes counts as consent; any other result is a no.
    return YVQMessageBox::show(parent, windowText(QT_TRANSLATE_NOOP("YVSyncWindow", "Confirm")), message,
                               message, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}
