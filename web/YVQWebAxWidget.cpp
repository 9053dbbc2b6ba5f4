/*
 * Wraps a web engine view that fills the widget and starts with scripts, plug-ins and local file
 * access off. An address passes through load(), which refuses local files until
 * setLocalFilesAllowed(true) has been called, and then goes to the view. The setters change the
 * view's own settings, so they act on the page engine directly.
 */
#include "YVQWebAxWidget.h"

#include <QDebug>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineSettings>
#include <QWebEngineView>

YVQWebAxWidget::YVQWebAxWidget(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_view(new QWebEngineView(this))
{
    QWebEngineSettings *settings = m_view->settings();
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

YVQWebAxWidget::~YVQWebAxWidget() = default;

bool YVQWebAxWidget::load(const QString &url)
{
    // fromUserInput() completes what a user types: "example.org" becomes an http address and
    // "/tmp/a.html" a file URL. The local file test therefore has to follow it, or plain paths
    // would slip past.
    const QUrl target = QUrl::fromUserInput(url);
    if (target.isLocalFile() && !m_localFilesAllowed) {
        qWarning("YVQWebAxWidget: the local file %s was not opened; local files are not allowed here.",
                 qUtf8Printable(target.toLocalFile()));
        return false;
    }
    m_view->load(target);
    // True means only that loading was started; whether the page arrives is known later, from the
    // view's signals.
    return true;
}

void YVQWebAxWidget::setJavaScriptEnabled(bool enabled)
{
    m_view->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, enabled);
}

void YVQWebAxWidget::setLocalFilesAllowed(bool allowed)
{
    // Two separate gates: the member decides whether load() opens a local file at all, the engine
    // setting whether a local page may reach other files. They are kept in step here.
    m_localFilesAllowed = allowed;
    m_view->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, allowed);
}

void YVQWebAxWidget::showExcel()
{
    qWarning("YVQWebAxWidget: an in-place spreadsheet is not available on this platform.");
}

QObject *YVQWebAxWidget::getExcelApplication() const
{
    return m_excelApplication;
}

QObject *YVQWebAxWidget::getExcelWorkBook() const
{
    return m_excelWorkBook;
}

QWebEngineView *YVQWebAxWidget::webView() const
{
    return m_view;
}

bool YVQWebAxWidget::translateKeyEvent(int message, int) const
{
    return message >= 256 && message <= 265;
}
