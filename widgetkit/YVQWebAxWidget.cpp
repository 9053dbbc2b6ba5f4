/*
 * Fills a widget with a web engine view and passes URLs on to it. The spreadsheet getters return
 * pointers that nothing here sets, so callers must expect null.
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
    // Set before any page is loaded: no plugins, and pages from local files may not fetch remote
    // addresses.
    QWebEngineSettings *settings = m_view->settings();
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    QVBoxLayout *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

YVQWebAxWidget::~YVQWebAxWidget() = default;

void YVQWebAxWidget::load(const QString &url)
{
    // fromUserInput() completes what a person would type, such as a host name without a scheme.
    m_view->load(QUrl::fromUserInput(url));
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
